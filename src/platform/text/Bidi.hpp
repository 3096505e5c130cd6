// Bidi: the order in which one line of a right-to-left paragraph is seen.
// Arabic reads right to left while numbers and Latin words inside it read
// left to right, and neutral marks (spaces, "!", ":", "؟") take the side of
// the text around them, falling back to right to left. A small form of the
// Unicode bidirectional algorithm: one paragraph level (right to left), no
// explicit embeddings, which is all the game's catalogues use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dk::text {

// UTF-8 to code points and back; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// The embedding level of every code point of `line` (no '\n' in it) in a
// right-to-left paragraph: 1 for what reads right to left, 2 for runs that
// read left to right (numbers, Latin words).
std::vector<uint8_t> RightToLeftLevels(std::u32string_view line);

// Code points that carry no width and sit on the letter before them (harakat).
bool IsMark(char32_t c);

// `line` in visual order, left to right on the screen, given its levels:
// each mark stays after its letter so that it is drawn over it, and paired
// brackets in right-to-left runs are mirrored.
std::u32string VisualOrder(std::u32string_view line, const std::vector<uint8_t>& levels);

// `line` with each left-to-right run reversed, for a layout engine that
// shapes and lays out the whole line right to left but knows no bidi rules:
// its reversal turns those runs back to reading left to right.
std::u32string ForWholeLineRightToLeft(std::u32string_view line);
// The same for UTF-8 text of any number of lines ('\n').
std::string ForWholeLineRightToLeft(std::string_view utf8);

// Calls `fn` with each line of `text` (split at '\n') and joins what it gives.
std::u32string EachLine(std::u32string_view text, std::u32string (*fn)(std::u32string_view line));

}  // namespace dk::text
