/*
 * Runs character selection through one entry point: select and deselect requests end in
 * OnCharacterSelectionAllowed, where an index of 0 or more chooses and a negative one takes back
 * or leaves. The chosen characters are stored through PlimArvex, while this class keeps the hover
 * slots, the list of this showing and the closing flag. Leave sets that flag and delays the
 * switch, which one of the Open methods then performs.
 */
#include "screens/PlimCharacterSelectionScreen.h"

#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"

namespace arvex {
namespace {

bool IsPlayer(int player) { return player == 1 || player == 2; }
bool InStoryMode() { return PlimArvex::gameMode == GameMode::StoryMode; }

}  // namespace

PlimCharacterSelectionScreen::PlimCharacterSelectionScreen() {
    // A slot's button passes its index (and a player); a confirm button takes the hovered slot; a
    // back button deselects (one player's).
    using Self = PlimCharacterSelectionScreen;
    // Each cast picks one overload; the operations share a name and differ in the number of
    // arguments.
    RegisterOperation("TrySelectCharacter", static_cast<void (Self::*)()>(&Self::TrySelectCharacter));
    RegisterOperation("TrySelectCharacter", static_cast<void (Self::*)(int)>(&Self::TrySelectCharacter));
    RegisterOperation("TrySelectCharacter", static_cast<void (Self::*)(int, int)>(&Self::TrySelectCharacter));
    RegisterOperation("TryDeselectCharacter", static_cast<void (Self::*)()>(&Self::TryDeselectCharacter));
    RegisterOperation("TryDeselectCharacter", static_cast<void (Self::*)(int)>(&Self::TryDeselectCharacter));
}

const std::vector<const PlimCharacterInfo*>& PlimCharacterSelectionScreen::Selectables() {
    // A separate flag marks the list as fetched, so an empty list is not asked for again.
    if (!listed_) {
        selectables_ = GetSelectableCharacters();
        listed_ = true;
    }
    return selectables_;
}

void PlimCharacterSelectionScreen::OnShow() {
    PlimArvexScreen::OnShow();
    // Earlier choices are dropped first, since OnCharacterSelectionAllowed refuses a player who
    // already has a character.
    PlimArvex::SetPlayer1(nullptr);
    PlimArvex::SetPlayer2(nullptr);
    SetHoverIndex(1, 0);
    // Player 2 starts on the last slot, 4 of five characters. With no characters the index is -1,
    // which SetHoverIndex ignores.
    SetHoverIndex(2, SelectableCount() - 1);
}

void PlimCharacterSelectionScreen::SelectOption(int option, int player) { OnCharacterSelectionAllowed(option, player); }

void PlimCharacterSelectionScreen::TrySelectCharacter(int characterIndex, int player) {
    OnCharacterSelectionAllowed(characterIndex, player);
}

std::vector<const PlimCharacterInfo*> PlimCharacterSelectionScreen::GetSelectableCharacters() {
    switch (PlimArvex::gameMode) {
        case GameMode::StoryMode: return PlimArvex::GetStoryModeSelectableCharacters();
        case GameMode::TrainingRoom: return PlimArvex::GetTrainingRoomSelectableCharacters();
        default: return PlimArvex::GetVersusModeSelectableCharacters();
    }
}

void PlimCharacterSelectionScreen::SetHoverIndex(int player, int characterIndex) {
    if (closing || characterIndex < 0 || characterIndex >= SelectableCount()) return;
    if (player == 1) hoverIndexPlayer1 = characterIndex;
    if (player == 2) hoverIndexPlayer2 = characterIndex;
}

int PlimCharacterSelectionScreen::GetHoverIndex(int player) {
    return player == 1 ? hoverIndexPlayer1 : player == 2 ? hoverIndexPlayer2 : -1;
}

void PlimCharacterSelectionScreen::GoToPreviousScreen() {
    // Versus mode returns to its own menu only if a screen is set for it; otherwise it goes to the
    // main menu like the remaining modes.
    if (PlimArvex::gameMode == GameMode::VersusMode && !PlimArvex::GetVersusModeScreen().empty())
        Leave(&PlimCharacterSelectionScreen::OpenVersusModeScreen);
    else if (PlimArvex::gameMode == GameMode::NetworkGame)
        Leave(&PlimCharacterSelectionScreen::OpenNetworkGameScreen);
    else
        Leave(&PlimCharacterSelectionScreen::OpenMainMenu);
}

void PlimCharacterSelectionScreen::OnCharacterSelectionAllowed(int characterIndex, int player) {
    if (closing) return;
    const int count = SelectableCount();
    // An index past the end is dropped here, so it can't be taken for a cancel, which is any
    // negative index.
    if (characterIndex >= count) return;
    if (characterIndex >= 0) {
        // A player with a character must take it back before choosing another one.
        if (!IsPlayer(player) || PlimArvex::GetPlayer(player) != nullptr) return;
        const PlimCharacterInfo* character = Selectables()[static_cast<std::size_t>(characterIndex)];
        SetHoverIndex(player, characterIndex);
        PlimArvex::PlaySound(selectSound);
        if (character) PlimArvex::PlaySound(character->selectionSound);
        PlimArvex::SetPlayer(player, character);
        // Tested after SetPlayer so that the choice just made counts. Story mode needs player 1
        // alone, the other modes need both.
        if (PlimArvex::GetPlayer1() && (PlimArvex::GetPlayer2() || InStoryMode())) GoToNextScreen();
        return;
    }
    // Leaving requires that neither player has a character. If only player 1 has chosen, a cancel
    // from player 2 does nothing.
    if (PlimArvex::GetPlayer1() || PlimArvex::GetPlayer2()) {
        if (!IsPlayer(player) || PlimArvex::GetPlayer(player) == nullptr) return;
        PlimArvex::PlaySound(cancelSound);
        PlimArvex::SetPlayer(player, nullptr);
    } else {
        GoToPreviousScreen();
    }
}

void PlimCharacterSelectionScreen::GoToNextScreen() {
    Leave(InStoryMode() ? &PlimCharacterSelectionScreen::OpenStoryModeOpening
                        : &PlimCharacterSelectionScreen::OpenStageSelection);
}

void PlimCharacterSelectionScreen::TrySelectCharacter() {
    if (!PlimArvex::GetPlayer1()) TrySelectCharacter(hoverIndexPlayer1, 1);
    else if (!PlimArvex::GetPlayer2()) TrySelectCharacter(hoverIndexPlayer2, 2);
}

void PlimCharacterSelectionScreen::TrySelectCharacter(int characterIndex) {
    // Fills player 1 first, then player 2. In story mode a further index is ignored once player 1
    // has chosen.
    if (!PlimArvex::GetPlayer1()) TrySelectCharacter(characterIndex, 1);
    else if (!PlimArvex::GetPlayer2() && !InStoryMode()) TrySelectCharacter(characterIndex, 2);
}

void PlimCharacterSelectionScreen::TryDeselectCharacter() {
    // Player 2's choice is taken back before player 1's, unless the mode is story or the CPU plays
    // that seat; then the cancel goes to player 1.
    const bool secondChooses = PlimArvex::GetPlayer2() && !InStoryMode() && !PlimArvex::GetCPU(2);
    TryDeselectCharacter(secondChooses ? 2 : 1);
}

// The index -1 leads into the cancel branch of OnCharacterSelectionAllowed.
void PlimCharacterSelectionScreen::TryDeselectCharacter(int player) { TrySelectCharacter(-1, player); }

void PlimCharacterSelectionScreen::Leave(void (PlimCharacterSelectionScreen::*target)()) {
    // Set before the delay starts, so that no choice, cancel or hover move gets through during the
    // 0.8 seconds and no second switch is queued by one.
    closing = true;
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, target), 0.8);
}

void PlimCharacterSelectionScreen::OpenVersusModeScreen() {
    // Set here as well, because the Open methods are public and can be called without Leave.
    closing = true;
    PlimArvex::SwitchScreen(ScreenSwitch::VersusMode);
}
void PlimCharacterSelectionScreen::OpenNetworkGameScreen() {
    closing = true;
    PlimArvex::SwitchScreen(ScreenSwitch::NetworkGame);
}
void PlimCharacterSelectionScreen::OpenMainMenu() {
    closing = true;
    PlimArvex::SwitchScreen(ScreenSwitch::MainMenu);
}
void PlimCharacterSelectionScreen::OpenStoryModeOpening() {
    closing = true;
    PlimArvex::SwitchScreen(ScreenSwitch::StoryModeOpening);
}
void PlimCharacterSelectionScreen::OpenStageSelection() {
    closing = true;
    PlimArvex::SwitchScreen(ScreenSwitch::StageSelection);
}

void PlimCharacterSelectionScreen::VisitFields(platform::FieldVisitor& v) {
    PlimArvexScreen::VisitFields(v);
    v("selectSound", selectSound);
    v("cancelSound", cancelSound);
}

}  // namespace arvex
