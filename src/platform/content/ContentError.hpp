// ContentError: a scene or content file that cannot be loaded. The message
// names the file and the object path: "scenes/X.json: Canvas/Button: ...".
#pragma once

#include <stdexcept>
#include <string>

namespace dk {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dk
