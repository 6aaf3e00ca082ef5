#pragma once
// What one canvas shows this frame, flat, back to front, after layout: the read-only walk the
// desktop draws. Rectangles are in canvas pixels, origin bottom-left, y up; multiply by
// `scaleFactor` for screen pixels (and flip y for a top-left origin). Colours already carry the
// canvas groups' and widget animators' alpha and tint, and the selectables' state tint.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace arvex::platform {

class Font;
class Sprite;
class Texture;

struct UiDrawItem {
    // Frame: the outline of `rect`, `kFrameWidth` canvas pixels wide inside it (the selection's
    // highlight).
    enum class Kind { Image, RawImage, Text, Frame };
    static constexpr float kFrameWidth = 3;
    Kind kind = Kind::Image;
    UiRect rect;
    Color color = Color::White();
    // Image: its sprite (null: a plain rectangle of the colour) and the sprite's texture; raw image:
    // its texture. Valid until the end of the frame.
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Text.
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0;  // canvas pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct UiDrawList {
    float scaleFactor = 1;
    glm::vec2 size{0, 0};  // the canvas area in canvas pixels
    int sortingOrder = 0;
    std::vector<UiDrawItem> items;
};

}  // namespace arvex::platform
