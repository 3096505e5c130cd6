/*
 * Keeps the latest lines in a bounded window and numbers them by a running total. The free Log
 * functions go through WriteCurrent to the current context's log, where Write stores the line,
 * echoes it if asked and then calls the listener.
 */
#include "platform/base/Log.hpp"

#include <cassert>
#include <cstdio>

#include "platform/base/Context.hpp"

namespace dk {

namespace {
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "[debug] ";
    case LogLevel::Info:
      return "";
    case LogLevel::Warn:
      return "[warn] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

Log& Log::Current() {
  Context* c = CurrentContext();
  assert(c && c->log && "Log::Current() outside a host");
  return *c->log;
}

void Log::Write(LogLevel level, std::string text) {
  // Only texts already asked for through Count have a tally. This has to come before text is moved
  // into the entry.
  if (!tallies_.empty())
    if (auto it = tallies_.find(std::string_view(text)); it != tallies_.end()) ++it->second;
  if (entries_.size() == kMaxLines) entries_.pop_front();
  entries_.push_back({frame, level, std::move(text)});
  ++written_;
  const LogEntry& e = entries_.back();
  if (echo && level >= echoLevel) {
    std::FILE* out = level >= LogLevel::Warn ? stderr : stdout;
    std::fprintf(out, "%s%s\n", Prefix(level), e.text.c_str());
  }
  if (onWrite) onWrite(e);
}

// Takes a running number, not an index: after 5 writes with 3 lines kept, 2 to 4 are found and the
// rest give nullptr.
const LogEntry* Log::Line(uint64_t n) const {
  uint64_t first = written_ - entries_.size();
  return n >= first && n < written_ ? &entries_[size_t(n - first)] : nullptr;
}

bool Log::Contains(std::string_view text) const {
  return FindFrom(text, 0) >= 0;
}

bool Log::ContainsSubstring(std::string_view text) const {
  for (auto& e : entries_)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

// The first call for a text scans the kept lines; later calls read the tally that Write keeps up,
// which still includes lines dropped since.
int Log::Count(std::string_view text) const {
  auto it = tallies_.find(text);
  if (it == tallies_.end()) {
    int n = 0;
    for (auto& e : entries_) n += e.text == text;
    it = tallies_.emplace(std::string(text), n).first;
  }
  return it->second;
}

int Log::FindFrom(std::string_view text, size_t from) const {
  for (size_t i = from; i < entries_.size(); ++i)
    if (entries_[i].text == text) return int(i);
  return -1;
}

// The running total is kept, so old line numbers are not used again.
void Log::Clear() {
  entries_.clear();
  tallies_.clear();
}

namespace {
void WriteCurrent(LogLevel level, std::string text) {
  Context* c = CurrentContext();
  assert(c && c->log && "a log line outside a host");
  // A release build still shows the line rather than crash on it.
  if (!c || !c->log) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    return;
  }
  c->log->Write(level, std::move(text));
}
}  // namespace

void LogDebug(std::string text) {
  WriteCurrent(LogLevel::Debug, std::move(text));
}
void LogInfo(std::string text) {
  WriteCurrent(LogLevel::Info, std::move(text));
}
void LogWarn(std::string text) {
  WriteCurrent(LogLevel::Warn, std::move(text));
}
void LogError(std::string text) {
  WriteCurrent(LogLevel::Error, std::move(text));
}

}  // namespace dk
