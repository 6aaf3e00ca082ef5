#pragma once
// The root of the retained UI: every screen and the battle HUD live under it, drawn in hierarchy
// order over the 3D scene. Canvas pixels have their origin at the bottom left, y up; the canvas
// covers the screen, its size the screen's divided by the scale factor of a scaler on the same
// object (1 without one). The canvas object's own transform is left where it is (at the origin).
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/UiDrawList.h"

namespace arvex::platform {

class Graphic;

ARVEX_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    float scaleFactor() const;
    glm::vec2 size() const;
    // A screen point (pixels, origin bottom-left, y up) in canvas pixels.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

    // Lays out every widget below.
    void UpdateLayout();
    // The top-most graphic at a canvas point that takes hits (active, enabled, a raycast target,
    // under no canvas group that lets hits through); null when none.
    Graphic* Raycast(glm::vec2 canvasPoint);
    // Lays out, then lists what to draw.
    UiDrawList BuildDrawList();

    // The canvas an object is drawn on: the nearest one at or above it; null when none.
    static Canvas* Of(const SceneObject& object);
    // Active, enabled canvases, back to front: by sorting order, then creation.
    static std::vector<Canvas*> InDrawOrder();

    void VisitFields(FieldVisitor& v) override {
        v("renderMode", renderMode);
        v("sortingOrder", sortingOrder);
    }

protected:
    // After the game's updates and animators, so what is drawn is laid out as it now stands.
    void LateUpdate() override { UpdateLayout(); }
};

}  // namespace arvex::platform
