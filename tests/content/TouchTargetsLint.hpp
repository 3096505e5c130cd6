// The touch lint's rule, shared by the shipped-content test and its fixture
// test: everything a child can press or drag (a collider with a drag script
// or a toolkit button, a UI button) has its touch box over the centre of
// its picture and at least kMinTouchSide world units on its shorter side.
#pragma once

#include <string>
#include <vector>

namespace dk::test {

inline constexpr float kMinTouchSide = 0.7f;

// One line per fault in scene file `scene` of the content folder, naming
// the file, the object and both rectangles; objects listed in the lint's
// exceptions table are passed over.
std::vector<std::string> LintTouchTargets(const std::string& contentDir, const std::string& scene);

}  // namespace dk::test
