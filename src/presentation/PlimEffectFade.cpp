/*
 * Start records the scale and material alphas, and Update recomputes both from those records each
 * frame, so rounding never accumulates.
 */
#include "presentation/PlimEffectFade.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Renderer.h"

namespace arvex {

void PlimEffectFade::VisitFields(platform::FieldVisitor& v) {
    v("duration", duration);
    v("endScale", endScale);
    v("endAlpha", endAlpha);
}

void PlimEffectFade::Start() {
    startScale_ = transform()->localScale();
    for (platform::Renderer* renderer : gameObject()->GetComponentsInChildren<platform::Renderer>(true)) {
        renderers_.emplace_back(renderer);
        for (const platform::Material& material : renderer->materials) startAlphas_.push_back(material.color.a);
    }
}

void PlimEffectFade::Update() {
    elapsed_ += platform::Time::deltaTime();
    // Capped at 1 so the end values hold; a zero duration never reaches the division.
    const float t = duration > 0 ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    // With endScale 0.5, halfway through gives 0.75 of the starting scale.
    transform()->SetLocalScale(startScale_ * (1 + (endScale - 1) * t));
    // Walks the alphas in the order Start stored them; the bound below leaves materials beyond the
    // recorded count untouched.
    std::size_t i = 0;
    for (const platform::Ref<platform::Renderer>& renderer : renderers_) {
        if (!renderer) continue;
        for (platform::Material& material : renderer->materials)
            if (i < startAlphas_.size()) material.color.a = startAlphas_[i++] * (1 + (endAlpha - 1) * t);
    }
}

}  // namespace arvex
