/*
 * Runs the pause menu by keeping one sub-screen active at a time and laying a confirmation dialog
 * over it. currentScreenIndex names the sub-screen in front, and confirmationVisible decides
 * whether that sub-screen or the dialog gets the fixed step. OnShow puts both into a known state
 * before opening the first sub-screen, and OnHide closes the dialog and the current sub-screen
 * before the base class finishes. Activation and the OnShow/OnHide calls of the children go
 * through ShowSubScreen and HideSubScreen, which accept null.
 */
#include "screens/PlimDefaultPauseScreen.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace arvex {

PlimDefaultPauseScreen::PlimDefaultPauseScreen() {
    RegisterOperation("GoToScreen", &PlimDefaultPauseScreen::GoToScreen);
    RegisterOperation("ShowBackToMenuConfirmationDialog", &PlimDefaultPauseScreen::ShowBackToMenuConfirmationDialog);
    RegisterOperation("HideBackToMenuConfirmationDialog",
                      static_cast<void (PlimDefaultPauseScreen::*)()>(&PlimDefaultPauseScreen::HideBackToMenuConfirmationDialog));
}

PlimArvexScreen* PlimDefaultPauseScreen::CurrentScreen() const {
    if (currentScreenIndex < 0 || static_cast<std::size_t>(currentScreenIndex) >= screens.size()) return nullptr;
    return screens[static_cast<std::size_t>(currentScreenIndex)].get();
}

void PlimDefaultPauseScreen::HideSubScreen(PlimArvexScreen* screen) {
    if (screen == nullptr) return;
    // The sub-screen gets OnHide while its object is still active; ShowSubScreen mirrors this by
    // activating first and calling OnShow second.
    screen->OnHide();
    screen->gameObject()->SetActive(false);
}

void PlimDefaultPauseScreen::ShowSubScreen(PlimArvexScreen* screen) {
    if (screen == nullptr) return;
    screen->gameObject()->SetActive(true);
    screen->OnShow();
}

// Walks the whole list, so sub-screens already hidden get OnHide again. With three sub-screens and
// index 1, 0 and 2 are hidden and 1 is shown; an index outside the list hides them all, and
// CurrentScreen then gives null.
void PlimDefaultPauseScreen::GoToScreen(int index) {
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (static_cast<int>(i) == index) ShowSubScreen(screens[i].get());
        else HideSubScreen(screens[i].get());
    }
    currentScreenIndex = index;
}

void PlimDefaultPauseScreen::FreezeSubScreens(bool interactable) {
    for (const auto& screen : screens) {
        if (!screen) continue;
        if (auto* group = screen->GetComponent<platform::CanvasGroup>()) group->interactable = interactable;
        else if (!interactable) HideSubScreen(screen.get());
    }
}

void PlimDefaultPauseScreen::ShowBackToMenuConfirmationDialog() {
    if (!backToMenuConfirmationDialog) return;
    FreezeSubScreens(false);
    ShowSubScreen(backToMenuConfirmationDialog.get());
    confirmationVisible = true;
}

void PlimDefaultPauseScreen::HideBackToMenuConfirmationDialog() { HideBackToMenuConfirmationDialog(true); }

void PlimDefaultPauseScreen::HideBackToMenuConfirmationDialog(bool showCurrentScreen) {
    if (!backToMenuConfirmationDialog) return;
    FreezeSubScreens(true);
    HideSubScreen(backToMenuConfirmationDialog.get());
    confirmationVisible = false;
    // With no sub-screen at that index there is nothing to bring back.
    if (showCurrentScreen) ShowSubScreen(CurrentScreen());
}

void PlimDefaultPauseScreen::OnShow() {
    PlimPauseScreen::OnShow();
    // Cleared here too, because the hide call below returns early when no dialog is set.
    confirmationVisible = false;
    HideBackToMenuConfirmationDialog(false);
    if (!screens.empty()) GoToScreen(0);
}

void PlimDefaultPauseScreen::OnHide() {
    confirmationVisible = false;
    HideBackToMenuConfirmationDialog(false);
    HideSubScreen(CurrentScreen());
    PlimPauseScreen::OnHide();
}

void PlimDefaultPauseScreen::DoFixedUpdate() {
    PlimPauseScreen::DoFixedUpdate();
    // While the dialog is up, the sub-screen behind it is not stepped.
    if (confirmationVisible) {
        if (PlimArvexScreen* dialog = backToMenuConfirmationDialog.get()) dialog->DoFixedUpdate();
    } else if (PlimArvexScreen* screen = CurrentScreen()) {
        screen->DoFixedUpdate();
    }
}

void PlimDefaultPauseScreen::SelectOption(int option, int player) {
    if (PlimArvexScreen* screen = CurrentScreen()) screen->SelectOption(option, player);
}

// The current index and the confirmation flag are not visited; OnShow resets the flag, and the
// index too when there are sub-screens.
void PlimDefaultPauseScreen::VisitFields(platform::FieldVisitor& v) {
    PlimPauseScreen::VisitFields(v);
    v("backToMenuConfirmationDialog", backToMenuConfirmationDialog);
    v("screens", screens);
}

}  // namespace arvex
