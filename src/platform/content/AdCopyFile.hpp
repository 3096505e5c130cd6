// Reading the house panels' copy (content/ads.json) for the ad service.
#pragma once

#include <string>

#include "platform/services/AdCopy.hpp"

namespace dk {

// The copy in <contentDir>/ads.json. A missing file gives AdCopy::Blank()
// quietly (test content has none); a malformed file, or one with no usable
// house ad, logs a warning naming the file and gives Blank(); a malformed
// house ad is skipped with a warning. Never throws.
AdCopy LoadAdCopy(const std::string& contentDir);

}  // namespace dk
