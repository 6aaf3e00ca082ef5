#pragma once
// Lets an effect die away instead of vanishing: from its start, over `duration` seconds of game
// time, its object's scale and the alpha of every material under it fall from where they began to
// `endScale` and `endAlpha` of that, and stay there. Content puts it on sparks and impacts beside
// a `PlimDestroyScript` of the same time.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace arvex::platform {
class Renderer;
}

namespace arvex {

class PlimEffectFade : public platform::Component {
public:
    float duration = 0.2f;  // seconds; 0 or less fades at once
    float endScale = 1;     // fraction of the starting scale
    float endAlpha = 0;     // fraction of each material's starting alpha

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0;
    glm::vec3 startScale_{1, 1, 1};
    // Found once at the start: an effect's renderers are made with it.
    std::vector<platform::Ref<platform::Renderer>> renderers_;
    std::vector<float> startAlphas_;  // per material, in renderer order
};

}  // namespace arvex
