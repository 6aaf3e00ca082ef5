#include "presentation/PlimCameraFade.h"

#include <cmath>
#include <utility>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace arvex {
namespace {
using platform::Color;

// An overlay marked for destruction still answers until the end of the frame; a fade handed to it
// would vanish with it, so it no longer counts as the overlay.
bool Usable(const PlimCameraFade* fade) { return fade != nullptr && !fade->gameObject()->pendingDestroy(); }
}  // namespace

PlimCameraFade* PlimCameraFade::InstanceProperty::get() const {
    if (PlimCameraFade* registered = m_Instance.get(); Usable(registered)) return registered;
    for (PlimCameraFade* present : platform::Scene::FindAll<PlimCameraFade>())
        if (Usable(present)) return present;
    // Awake registers it.
    return platform::Scene::CreateObject("CameraFade")->AddComponent<PlimCameraFade>();
}

PlimCameraFade::InstanceProperty& PlimCameraFade::InstanceProperty::operator=(PlimCameraFade* fade) {
    m_Instance = fade;
    return *this;
}

void PlimCameraFade::Awake() {
    if (Usable(m_Instance.get())) return;
    m_Instance = this;
    init();
}

void PlimCameraFade::init() {
    m_FadeTexture = std::make_unique<platform::Texture>(1, 1);
    m_BackgroundStyle.normalBackground = m_FadeTexture.get();
}

void PlimCameraFade::OnApplicationQuit() { m_Instance = nullptr; }

void PlimCameraFade::DoFixedUpdate() { m_FadeStep += platform::Time::fixedDeltaTime(); }

void PlimCameraFade::SetScreenOverlayColor(Color color) { instance->ApplyOverlayColor(color); }

void PlimCameraFade::ApplyOverlayColor(Color color) {
    m_CurrentScreenOverlayColor = color;
    if (!m_FadeTexture) return;  // a second overlay never registered, so it has no texture
    m_FadeTexture->SetPixel(0, 0, color);
    m_FadeTexture->Apply();
}

void PlimCameraFade::DestroyFadeObject() {
    if (m_Instance == this) m_Instance = nullptr;
    platform::Scene::Destroy(gameObject());
}

void PlimCameraFade::StartAlphaFade(Color color, bool fadeIn, float duration) { instance->Fade(color, fadeIn, duration); }

void PlimCameraFade::StartAlphaFade(Color color, bool fadeIn, float duration, float) {
    StartAlphaFade(color, fadeIn, duration);
}

void PlimCameraFade::StartAlphaFade(Color color, bool fadeIn, float duration, float, platform::BoundAction onFinish) {
    // A NaN duration would poison every channel: it counts as no duration.
    if (!(duration > 0)) {
        instance->Fade(color, fadeIn, duration);
        onFinish();
        return;
    }
    PlimCameraFade* fade = instance.get();
    fade->m_OnFadeFinish = std::move(onFinish);
    fade->Fade(color, fadeIn, duration);
}

void PlimCameraFade::Fade(Color color, bool fadeIn, float duration) {
    if (!(duration > 0)) {
        if (fadeIn) {
            ApplyOverlayColor(Color::Clear());
            DestroyFadeObject();
        } else {
            ApplyOverlayColor(color);
        }
        return;
    }
    const Color transparent{color.r, color.g, color.b, 0};
    m_TargetScreenOverlayColor = fadeIn ? transparent : color;
    ApplyOverlayColor(fadeIn ? color : transparent);
    m_DeltaColor = (m_TargetScreenOverlayColor - m_CurrentScreenOverlayColor) / duration;
}

void PlimCameraFade::OnGUI() {
    if (m_CurrentScreenOverlayColor != m_TargetScreenOverlayColor) {
        if (std::abs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a) < std::abs(m_DeltaColor.a) * m_FadeStep) {
            FinishFade();
        } else {
            ApplyOverlayColor(m_CurrentScreenOverlayColor + m_DeltaColor * m_FadeStep);
            if (m_CurrentScreenOverlayColor == m_TargetScreenOverlayColor) FinishFade();
        }
    }
    if (m_CurrentScreenOverlayColor.a > 0) {
        // The depth is shared by the whole pass: the overlay's must not reach what draws after it.
        const int previousDepth = platform::Gui::depth();
        platform::Gui::SetDepth(m_FadeGUIDepth);
        const float width = static_cast<float>(platform::Screen::width());
        const float height = static_cast<float>(platform::Screen::height());
        platform::Gui::Label({-10, -10, width + 10, height + 10}, m_FadeTexture.get(), m_BackgroundStyle);
        platform::Gui::SetDepth(previousDepth);
    }
    m_FadeStep = platform::Time::fixedDeltaTime();
}

void PlimCameraFade::FinishFade() {
    ApplyOverlayColor(m_TargetScreenOverlayColor);
    m_DeltaColor = Color::Clear();
    // The slot is emptied before the action runs: an action that starts the next fade with its own
    // completion (every screen switch does) must not have it wiped afterwards.
    if (m_OnFadeFinish) {
        platform::BoundAction onFinish = std::move(m_OnFadeFinish);
        m_OnFadeFinish = {};
        onFinish();
    }
    // Only an overlay left idle at transparent black goes; one the action sent on a new fade stays.
    const bool idleAndClear = m_CurrentScreenOverlayColor == Color::Clear() && m_TargetScreenOverlayColor == Color::Clear();
    if (idleAndClear && !gameObject()->pendingDestroy()) DestroyFadeObject();
}

}  // namespace arvex
