// ArabicShaper: Arabic text made ready for a font library that draws one
// glyph per code point, left to right (the web shell's). Each letter takes
// the form its neighbours ask for (isolated, initial, medial, final, as the
// Arabic Presentation Forms-B code points the label font maps), lam and alef
// become their ligature, and the line is put in visual order (Bidi).
#pragma once

#include <string>
#include <string_view>

namespace dk::text {

// `logical` (one line, no '\n') with its letters in their joined forms, in
// logical order still. Letters outside the basic Arabic alphabet, and marks,
// stay as they are; marks do not break a join.
std::u32string JoinArabic(std::u32string_view logical);

// One line shaped and in visual order: draw its code points left to right.
std::u32string ShapeRightToLeftLine(std::u32string_view logical);

// UTF-8 text of any number of lines ('\n'), each shaped and reordered.
std::string ShapeRightToLeft(std::string_view utf8);

}  // namespace dk::text
