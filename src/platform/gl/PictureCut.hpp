// PictureCut: the album picture out of a whole frame, the same on every
// shell: the world rectangle of the dessert, mapped through the main camera
// onto the frame's pixels.
#pragma once

#include <string>

#include "platform/gl/Decoders.hpp"
#include "platform/render/PictureBox.hpp"

namespace dk::gl {

// The pixels of the world rectangle `area` out of `frame`, a whole frame
// drawn through the main camera (clamped to the frame); false with the
// reason when too little of it is on the frame.
bool CutWorldArea(const Image& frame, const Rect2& area, Image& out, std::string& error);

}  // namespace dk::gl
