// PictureCut: the album picture, the same on every shell: only the
// dessert's objects drawn at twice the game area's size, and the world
// rectangle of the dessert cut out of that frame through the main camera.
#pragma once

#include <string>
#include <vector>

#include "platform/gl/Decoders.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/render/PictureBox.hpp"

namespace dk {
class Host;
}

namespace dk::gl {

class Framebuffer;
class Renderer;

// The pixels of the world rectangle `area` out of `frame`, a whole frame
// drawn through the main camera (clamped to the frame); false with the
// reason when too little of it is on the frame.
bool CutWorldArea(const Image& frame, const Rect2& area, Image& out, std::string& error);

// Draws only `subjects` into `fbo` (made the right size) with the shell's GL
// context current, and gives the PNG of `area`; false with the reason. The
// shell draws its whole frame again afterwards: the renderer's damage was
// this picture's.
bool TakeWorldPicture(Renderer& renderer, Framebuffer& fbo, Host& host,
                      const std::vector<ObjectRef>& subjects, const Rect2& area, std::string& png,
                      std::string& error);

}  // namespace dk::gl
