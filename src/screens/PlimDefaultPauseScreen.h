#pragma once
// The pause menu as shown: sub-screens of which one is in front at a time (a main page, an options
// page), and a dialog asking whether to leave the battle. The menu switches them on and off and
// passes its step and the remote selection on to whichever is in front.
#include <vector>

#include "platform/Ref.h"
#include "screens/PlimPauseScreen.h"

namespace arvex {

class PlimDefaultPauseScreen : public PlimPauseScreen {
public:
    PlimDefaultPauseScreen();

    platform::Ref<PlimArvexScreen> backToMenuConfirmationDialog;
    std::vector<platform::Ref<PlimArvexScreen>> screens;
    int currentScreenIndex = 0;
    bool confirmationVisible = false;

    void SelectOption(int option, int player) override;
    void OnShow() override;
    void DoFixedUpdate() override;
    void OnHide() override;

    virtual void HideSubScreen(PlimArvexScreen* screen);
    virtual void GoToScreen(int index);
    virtual void HideBackToMenuConfirmationDialog(bool showCurrentScreen);
    virtual void ShowBackToMenuConfirmationDialog();
    virtual void ShowSubScreen(PlimArvexScreen* screen);
    virtual void HideBackToMenuConfirmationDialog();

    void VisitFields(platform::FieldVisitor& v) override;

private:
    // The sub-screen in front; null for an index outside `screens`.
    PlimArvexScreen* CurrentScreen() const;
    // Switches the interaction of every sub-screen that carries a canvas group; hides (or, when
    // `interactable`, leaves alone) those without one.
    void FreezeSubScreens(bool interactable);
};

}  // namespace arvex
