#pragma once
// The root of the retained UI: every screen and the battle HUD live under it, drawn in hierarchy
// order over the 3D scene. Canvas pixels have their origin at the bottom left, y up.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace arvex::platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override {
        static constexpr std::string_view modes[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
        v.Field("renderMode", renderMode, modes);
        v.Field("sortingOrder", sortingOrder);
    }
};

}  // namespace arvex::platform
