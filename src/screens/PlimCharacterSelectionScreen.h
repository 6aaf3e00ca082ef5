#pragma once
// The rules of character selection: two cursors over the selectable characters, a confirm stores a
// player's character in the configuration, a cancel takes it back or, with nothing chosen, leaves.
// When the characters the mode needs are chosen the screen moves on 0.8 s later (stage selection,
// or the story's opening); while it is leaving, nothing changes any more.
#include <vector>

#include "content/CharacterRecords.h"
#include "screens/PlimArvexScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimCharacterSelectionScreen : public PlimArvexScreen {
public:
    ScreenSound selectSound;
    ScreenSound cancelSound;
    int hoverIndexPlayer1 = 0;
    int hoverIndexPlayer2 = 0;
    bool closing = false;

    PlimCharacterSelectionScreen();

    void OnShow() override;
    void SelectOption(int option, int player) override;
    virtual void TrySelectCharacter(int characterIndex, int player);
    virtual std::vector<const PlimCharacterInfo*> GetSelectableCharacters();
    virtual void SetHoverIndex(int player, int characterIndex);
    // -1 for a player other than 1 or 2: no slot.
    virtual int GetHoverIndex(int player);
    virtual void GoToPreviousScreen();
    virtual void OnCharacterSelectionAllowed(int characterIndex, int player);
    virtual void GoToNextScreen();

    void TrySelectCharacter();
    void TrySelectCharacter(int characterIndex);
    void TryDeselectCharacter();
    void TryDeselectCharacter(int player);

    void OpenVersusModeScreen();
    void OpenNetworkGameScreen();
    void OpenMainMenu();
    void OpenStoryModeOpening();
    void OpenStageSelection();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    // The selectable list of this showing. It is asked for once: the unlock lookup behind it logs.
    const std::vector<const PlimCharacterInfo*>& Selectables();
    int SelectableCount() { return static_cast<int>(Selectables().size()); }

private:
    void Leave(void (PlimCharacterSelectionScreen::*target)());

    std::vector<const PlimCharacterInfo*> selectables_;
    bool listed_ = false;
};

}  // namespace arvex
