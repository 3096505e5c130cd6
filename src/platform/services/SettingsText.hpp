// SettingsText: the settings file's text made parseable value by value. A
// JSON parser stops at the first value it cannot hold (a number beyond any
// type, text that is not UTF-8, a bad escape) and would lose the whole file
// for it; here such values become `null`, which reading then drops with the
// warning every other bad value gets, and such names a marked name that
// reading drops.
#pragma once

#include <string>
#include <string_view>

namespace dk {

// Rewrites, in place, the values a JSON parser would refuse. Text that is
// broken in its shape (unclosed, missing commas) is left for the parser to
// report. Linear in the size of the text.
void MendSettingsText(std::string& text);

// True for a name MendSettingsText put in place of one that was not text.
bool IsMendedName(std::string_view name);

}  // namespace dk
