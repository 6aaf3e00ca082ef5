#pragma once
// The one full-screen colour overlay. A fade moves its colour towards a target in the GUI passes,
// by the time the simulation steps have measured out since the previous pass, then runs its
// completion action there. The manager steps it while it is enabled.
#include <memory>

#include "platform/BoundAction.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Gui.h"
#include "platform/Ref.h"
#include "platform/Texture.h"

namespace arvex {

class PlimCameraFade : public platform::Component {
public:
    // The registered overlay; when there is none, the first one in the scene, else a new
    // "CameraFade" object, so every read may create the overlay.
    class InstanceProperty {
    public:
        PlimCameraFade* get() const;
        PlimCameraFade* operator->() const { return get(); }
        InstanceProperty& operator=(PlimCameraFade* fade);
    };
    static inline InstanceProperty instance;

    static void StartAlphaFade(platform::Color color, bool fadeIn, float duration);
    // `unused` is accepted and ignored (callers pass 0 or 2).
    static void StartAlphaFade(platform::Color color, bool fadeIn, float duration, float unused);
    static void StartAlphaFade(platform::Color color, bool fadeIn, float duration, float unused,
                               platform::BoundAction onFinish);
    static void SetScreenOverlayColor(platform::Color color);

    virtual void DoFixedUpdate();
    void DestroyFadeObject();
    void init();

    platform::Color currentColor() const { return m_CurrentScreenOverlayColor; }
    platform::Color targetColor() const { return m_TargetScreenOverlayColor; }
    const platform::Texture* fadeTexture() const { return m_FadeTexture.get(); }
    int fadeGUIDepth() const { return m_FadeGUIDepth; }

protected:
    virtual void FinishFade();

    void Awake() override;
    void OnGUI() override;
    void OnApplicationQuit() override;

private:
    static inline platform::Ref<PlimCameraFade> m_Instance;

    void ApplyOverlayColor(platform::Color color);
    void Fade(platform::Color color, bool fadeIn, float duration);

    platform::GuiStyle m_BackgroundStyle;
    std::unique_ptr<platform::Texture> m_FadeTexture;
    platform::Color m_CurrentScreenOverlayColor = platform::Color::Clear();
    platform::Color m_TargetScreenOverlayColor = platform::Color::Clear();
    platform::Color m_DeltaColor = platform::Color::Clear();
    int m_FadeGUIDepth = -1000;
    platform::BoundAction m_OnFadeFinish;
    float m_FadeStep = 0;
};

}  // namespace arvex
