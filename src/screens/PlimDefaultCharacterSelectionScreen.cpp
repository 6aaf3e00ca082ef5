/*
 * Runs the grid on which players pick characters: it fills the slots, turns input from the two
 * seats into cursor moves and choices, and shows the hovered name and portrait. A move passes from
 * DoFixedUpdate through MoveCursor and the directional methods to MoveOnGrid, which works out a
 * target slot, then to SetHoverIndex, which refreshes the display. The hover indexes and the
 * characters already chosen in PlimArvex are the shared state: they decide whose cursor may move
 * and which cursor widgets are visible.
 */
#include "screens/PlimDefaultCharacterSelectionScreen.h"

#include <algorithm>

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAssets.h"
#include "screens/MenuPress.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/ScreenPictures.h"

namespace arvex {
namespace {

bool InStoryMode() { return PlimArvex::gameMode == GameMode::StoryMode; }

}  // namespace

PlimDefaultCharacterSelectionScreen::PlimDefaultCharacterSelectionScreen() {
    using Self = PlimDefaultCharacterSelectionScreen;
    // The casts pick the overload without parameters; each of these names also has one taking a
    // player, so a bare member pointer would be ambiguous.
    RegisterOperation("MoveCursorLeft", static_cast<void (Self::*)()>(&Self::MoveCursorLeft));
    RegisterOperation("MoveCursorRight", static_cast<void (Self::*)()>(&Self::MoveCursorRight));
    RegisterOperation("MoveCursorUp", static_cast<void (Self::*)()>(&Self::MoveCursorUp));
    RegisterOperation("MoveCursorDown", static_cast<void (Self::*)()>(&Self::MoveCursorDown));
}

// Rows are counted from the selectable characters, not the authored slots, so spare slots past the
// last character add no row.
int PlimDefaultCharacterSelectionScreen::numberOfRows() { return GridCursor::RowsFor(SelectableCount(), charactersPerRow); }

void PlimDefaultCharacterSelectionScreen::OnShow() {
    const int count = SelectableCount();
    for (std::size_t slot = 0; slot < characters.size(); ++slot) {
        platform::Image* image = characters[slot].get();
        if (image == nullptr) continue;
        // Slots beyond the roster show the placeholder sprite if there is one and are switched off
        // otherwise. With 6 characters and 8 slots, slots 6 and 7 take that path. A null roster
        // entry leaves its slot active with the picture it already had.
        if (static_cast<int>(slot) < count) {
            image->gameObject()->SetActive(true);
            if (const PlimCharacterInfo* character = Selectables()[slot])
                ScreenPictures::ShowPicture(image, character->profilePictureSmall);
        } else if (noCharacterSprite) {
            image->gameObject()->SetActive(true);
            image->sprite = noCharacterSprite;
        } else {
            image->gameObject()->SetActive(false);
        }
    }
    PlimCharacterSelectionScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    if (InStoryMode()) {
        // Story mode keeps the second side unknown. No hover index is set in this branch, so the
        // cursor widgets are refreshed directly.
        ScreenPictures::ShowName(namePlayer2.get(), "???");
        if (platform::Image* portrait = portraitPlayer2.get()) portrait->gameObject()->SetActive(false);
        UpdateCursorHuds();
    } else {
        // Player 2 starts no further than the end of the first row: with 4 per row, index 6
        // becomes 3 and index 2 stays 2. Setting even an unchanged index matters, because that
        // call fills in the name, portrait and cursor position.
        SetHoverIndex(2, std::min(GetHoverIndex(2), charactersPerRow - 1));
        if (platform::Image* portrait = portraitPlayer2.get()) portrait->gameObject()->SetActive(true);
    }
}

void PlimDefaultCharacterSelectionScreen::DoFixedUpdate() {
    PlimCharacterSelectionScreen::DoFixedUpdate();
    const PlimArvexController* seat1 = PlimArvex::GetPlayer1Controller();
    const PlimArvexController* seat2 = PlimArvex::GetPlayer2Controller();
    const MenuPress first = ReadMenuPress(this, seat1);
    // Seat 1 does all the choosing here, so the calls name no player and the move goes to whoever
    // ChoosingPlayer returns. The early return keeps seat 2 from acting.
    if (InStoryMode() || PlimArvex::GetCPU(2)) {
        if (first.moved()) MoveCursor(seat1);
        if (first.confirm) TrySelectCharacter();
        else if (first.cancel) TryDeselectCharacter();
        return;
    }
    // Moving comes before confirming, so a press that does both in one update selects the slot
    // just reached. Confirm wins over cancel.
    if (first.moved()) MoveCursor(seat1, 1);
    if (first.confirm) TrySelectCharacter(hoverIndexPlayer1, 1);
    else if (first.cancel) TryDeselectCharacter(1);
    const MenuPress second = ReadMenuPress(this, seat2);
    if (second.moved()) MoveCursor(seat2, 2);
    if (second.confirm) TrySelectCharacter(hoverIndexPlayer2, 2);
    else if (second.cancel) TryDeselectCharacter(2);
}

void PlimDefaultCharacterSelectionScreen::SetHoverIndex(int player, int characterIndex) {
    if (closing) return;
    PlimCharacterSelectionScreen::SetHoverIndex(player, characterIndex);
    // The index must fit both the roster and the authored slots: with 10 characters and 8 slots,
    // index 8 leaves the name, portrait and cursors as they were. The widget flags below are
    // refreshed either way.
    if (characterIndex >= 0 && characterIndex < SelectableCount() &&
        characterIndex < static_cast<int>(characters.size())) {
        ShowHovered(player, characterIndex);
        PlaceCursor(hudPlayer1.get(), hoverIndexPlayer1);
        PlaceCursor(hudPlayer2.get(), hoverIndexPlayer2);
        // The shared cursor is shown only while both indexes are equal, so following player 2's
        // index is enough.
        PlaceCursor(hudBothPlayers.get(), hoverIndexPlayer2);
    }
    UpdateCursorHuds();
}

void PlimDefaultCharacterSelectionScreen::ShowHovered(int player, int characterIndex) {
    const PlimCharacterInfo* character = Selectables()[static_cast<std::size_t>(characterIndex)];
    if (character == nullptr || (player != 1 && player != 2)) return;
    platform::Text* name = player == 1 ? namePlayer1.get() : namePlayer2.get();
    platform::Image* portrait = player == 1 ? portraitPlayer1.get() : portraitPlayer2.get();
    ScreenPictures::ShowName(name, character->characterName);
    ScreenPictures::ShowPicture(portrait, character->profilePictureBig);
}

// A cursor whose index has no slot stays where it is: there is nothing to put it on.
void PlimDefaultCharacterSelectionScreen::PlaceCursor(platform::WidgetAnimator* cursor, int slot) {
    if (cursor == nullptr || slot < 0 || slot >= static_cast<int>(characters.size())) return;
    const platform::Image* image = characters[static_cast<std::size_t>(slot)].get();
    if (image == nullptr) return;
    auto* cursorRect = cursor->GetComponent<platform::RectTransform>();
    const auto* slotRect = image->GetComponent<platform::RectTransform>();
    // Anchored positions are used only when both objects have a RectTransform; otherwise the
    // transform position is copied.
    if (cursorRect && slotRect) cursorRect->SetAnchoredPosition(slotRect->anchoredPosition());
    else cursor->transform()->SetPosition(image->transform()->position());
}

void PlimDefaultCharacterSelectionScreen::OnCharacterSelectionAllowed(int characterIndex, int player) {
    PlimCharacterSelectionScreen::OnCharacterSelectionAllowed(characterIndex, player);
    // Choosing a character changes the selected flag without moving a cursor, so the widgets need
    // a refresh here.
    UpdateCursorHuds();
}

// Outside story mode either the two single cursors or the shared one is visible: hovers 3 and 3
// show the shared one, 3 and 5 the single ones. Story mode shows player 1's cursor alone, whatever
// the indexes.
void PlimDefaultCharacterSelectionScreen::UpdateCursorHuds() {
    const bool sameSlot = hoverIndexPlayer1 == hoverIndexPlayer2;
    const bool story = InStoryMode();
    const bool chosen1 = PlimArvex::GetPlayer1() != nullptr;
    const bool chosen2 = PlimArvex::GetPlayer2() != nullptr;
    const auto set = [](platform::WidgetAnimator* cursor, bool hidden, bool selected) {
        if (cursor == nullptr) return;
        cursor->SetBool("IsHidden", hidden);
        cursor->SetBool("IsSelected", selected);
    };
    set(hudPlayer1.get(), story ? false : sameSlot, chosen1);
    set(hudPlayer2.get(), story ? true : sameSlot, chosen2);
    set(hudBothPlayers.get(), story ? true : !sameSlot, chosen1 && chosen2);
}

// The axes are handled one after the other, so a diagonal press makes two moves, the vertical one
// starting from the index the horizontal one left.
void PlimDefaultCharacterSelectionScreen::MoveCursor(const PlimArvexController* seat, int player) {
    if (seat == nullptr) return;
    const float horizontal = seat->GetAxisRaw(seat->horizontalAxis);
    const float vertical = seat->GetAxisRaw(seat->verticalAxis);
    if (horizontal > 0) MoveCursorRight(player);
    else if (horizontal < 0) MoveCursorLeft(player);
    if (vertical > 0) MoveCursorUp(player);
    else if (vertical < 0) MoveCursorDown(player);
}

void PlimDefaultCharacterSelectionScreen::MoveCursor(const PlimArvexController* seat) {
    if (const int player = ChoosingPlayer(); player != 0) MoveCursor(seat, player);
}

void PlimDefaultCharacterSelectionScreen::MoveCursor(int player, int characterIndex) {
    const int before = GetHoverIndex(player);
    SetHoverIndex(player, characterIndex);
    // The index is read back because SetHoverIndex ignores requests while the screen is closing;
    // the sound plays only for a real change.
    if (GetHoverIndex(player) != before) PlimArvex::PlaySound(moveCursorSound);
}

// Player 1 chooses first. Zero means nobody is left to choose, which in story mode is as soon as
// player 1 has a character.
int PlimDefaultCharacterSelectionScreen::ChoosingPlayer() {
    if (!PlimArvex::GetPlayer1()) return 1;
    if (!PlimArvex::GetPlayer2() && !InStoryMode()) return 2;
    return 0;
}

void PlimDefaultCharacterSelectionScreen::MoveCursorLeft() { MoveCursorLeft(ChoosingPlayer()); }
void PlimDefaultCharacterSelectionScreen::MoveCursorRight() { MoveCursorRight(ChoosingPlayer()); }
void PlimDefaultCharacterSelectionScreen::MoveCursorUp() { MoveCursorUp(ChoosingPlayer()); }
void PlimDefaultCharacterSelectionScreen::MoveCursorDown() { MoveCursorDown(ChoosingPlayer()); }
void PlimDefaultCharacterSelectionScreen::MoveCursorLeft(int player) { MoveOnGrid(player, &GridCursor::Left, false); }
void PlimDefaultCharacterSelectionScreen::MoveCursorRight(int player) { MoveOnGrid(player, &GridCursor::Right, false); }
void PlimDefaultCharacterSelectionScreen::MoveCursorUp(int player) { MoveOnGrid(player, &GridCursor::Up, true); }
void PlimDefaultCharacterSelectionScreen::MoveCursorDown(int player) { MoveOnGrid(player, &GridCursor::Down, true); }

void PlimDefaultCharacterSelectionScreen::MoveOnGrid(int player, std::optional<int> (GridCursor::*move)() const,
                                                     bool needsRows) {
    // Rejects player 0 from ChoosingPlayer, which makes the parameterless moves harmless once
    // choosing is over, and holds the cursor of a player who has already chosen.
    if ((player != 1 && player != 2) || PlimArvex::GetPlayer(player) != nullptr || charactersPerRow <= 0) return;
    const int rows = numberOfRows();
    if (needsRows && rows <= 0) return;
    const GridCursor cursor{GetHoverIndex(player), charactersPerRow, rows};
    // An empty result means there is no target in that direction, so the cursor stays and no sound
    // plays.
    if (const std::optional<int> target = (cursor.*move)()) MoveCursor(player, *target);
}

void PlimDefaultCharacterSelectionScreen::VisitFields(platform::FieldVisitor& v) {
    PlimCharacterSelectionScreen::VisitFields(v);
    v("moveCursorSound", moveCursorSound);
    v("onLoadSound", onLoadSound);
    v("music", music);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v("charactersPerRow", charactersPerRow);
    v("namePlayer1", namePlayer1);
    v("namePlayer2", namePlayer2);
    v("portraitPlayer1", portraitPlayer1);
    v("portraitPlayer2", portraitPlayer2);
    v("characters", characters);
    v("hudPlayer1", hudPlayer1);
    v("hudPlayer2", hudPlayer2);
    v("hudBothPlayers", hudBothPlayers);
    v("noCharacterSprite", noCharacterSprite);
}

}  // namespace arvex
