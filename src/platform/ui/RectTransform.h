#pragma once
// Where a widget sits inside its parent's rectangle. Canvas pixels, origin bottom-left, y up.
// Anchors are fractions of the parent rectangle; the pivot a fraction of the widget's own. The
// widget's size is the anchors' span of the parent plus `sizeDelta`; its pivot sits at the anchors'
// reference point plus `anchoredPosition`. Every setter lays the widget and its subtree out again at
// once, the canvas does it in a frame after its tree or size changed, and the world queries place
// the widget's chain first, so a screen just parented under the canvas reads where it will be drawn.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace arvex::platform {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 point) const { return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform : public Component {
public:
    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);

    // The lower-left and upper-right corners relative to the anchor corners. Setting one keeps the
    // other corner where it is.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The widget's rectangle around its own pivot (local coordinates).
    UiRect rect() const;
    // The rectangle in canvas pixels: the local corners through the transform (scale included).
    UiRect worldRect() const;
    // The pivot in canvas pixels (the transform's world position, laid out first).
    glm::vec3 worldPosition() const;

    // Places the transform from the rectangle values, then does the same for every widget below.
    void LayoutSubtree();
    // Lays out every widget below `parent` (through plain objects too).
    static void LayoutBelow(const Transform& parent);

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override { LayoutSubtree(); }

private:
    // Sets the transform's local position from the rectangle values (not on the canvas itself).
    void PlaceSelf();
    // Places every widget from the top-most one above down to this one.
    void PlaceChain() const;
    // The parent's rectangle in the parent's local coordinates: a parent widget's rect, the canvas
    // area for a widget right under the canvas; a plain parent passes on its own parent's.
    UiRect ParentRect() const;
    bool isCanvasRoot() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0, 0};
    glm::vec2 sizeDelta_{100, 100};
};

}  // namespace arvex::platform
