// ParseNumber: std::from_chars for every standard library the game builds
// with. Some (the web toolchain's libc++) lack it for floating point; there
// strtold stands in, held to from_chars' rules (no leading space, '+' or hex).
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace dk {

// The stand-in, on every library (so that it is tested everywhere).
template <class T>
std::from_chars_result ParseFloatWithStrtold(const char* first, const char* last, T& out) {
  static_assert(std::is_floating_point_v<T>);
  if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  text = text.substr(0, text.find_first_of("xX"));  // from_chars reads no hex here
  char* end = nullptr;
  long double v = std::strtold(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (std::isfinite(v) && std::isinf(static_cast<T>(v)))
    return {stop, std::errc::result_out_of_range};
  out = static_cast<T>(v);
  return {stop, std::errc()};
}

// As std::from_chars (decimal): the number in [first, last) into `out`.
template <class T>
std::from_chars_result ParseNumber(const char* first, const char* last, T& out) {
#if defined(_LIBCPP_VERSION)
  if constexpr (std::is_floating_point_v<T>)
    return ParseFloatWithStrtold(first, last, out);
  else
#endif
    return std::from_chars(first, last, out);
}

}  // namespace dk
