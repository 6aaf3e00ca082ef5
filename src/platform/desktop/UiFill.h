#pragma once
// The part of an image's rectangle a fill shows, as a polygon over the unit square (0, 0) bottom
// left to (1, 1) top right, wound as a fan from its first point. Origins count per method:
//   Horizontal: 0 left, 1 right.            Vertical: 0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the edge whose middle it turns about).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep about the centre starts).
// Radial fills sweep clockwise unless told otherwise.
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Image.h"

namespace arvex::platform::desktop {

// Empty when nothing shows (amount 0 or less); an origin out of range counts as 0.
std::vector<glm::vec2> FillPolygon(Image::FillMethod method, int origin, bool clockwise, float amount);

}  // namespace arvex::platform::desktop
