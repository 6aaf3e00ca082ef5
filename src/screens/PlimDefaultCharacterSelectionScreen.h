#pragma once
// Character selection as shown: a grid of small portraits, each player's name and big portrait
// under the cursor, cursor widgets for player 1, player 2 and both on one slot, and pad control.
// In story mode, and against the CPU, player 1 alone drives the screen.
#include <memory>
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetAnimator.h"
#include "screens/GridCursor.h"
#include "screens/PlimCharacterSelectionScreen.h"

namespace arvex {

class PlimArvexController;

class PlimDefaultCharacterSelectionScreen : public PlimCharacterSelectionScreen {
public:
    ScreenSound moveCursorSound;
    ScreenSound onLoadSound;
    ScreenSound music;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    int charactersPerRow = 4;
    platform::Ref<platform::Text> namePlayer1;
    platform::Ref<platform::Text> namePlayer2;
    platform::Ref<platform::Image> portraitPlayer1;
    platform::Ref<platform::Image> portraitPlayer2;
    std::vector<platform::Ref<platform::Image>> characters;
    platform::Ref<platform::WidgetAnimator> hudPlayer1;
    platform::Ref<platform::WidgetAnimator> hudPlayer2;
    platform::Ref<platform::WidgetAnimator> hudBothPlayers;
    std::shared_ptr<platform::Sprite> noCharacterSprite;

    PlimDefaultCharacterSelectionScreen();

    int numberOfRows();

    void OnShow() override;
    void DoFixedUpdate() override;
    void SetHoverIndex(int player, int characterIndex) override;
    void OnCharacterSelectionAllowed(int characterIndex, int player) override;

    void MoveCursor(const PlimArvexController* seat, int player);
    void MoveCursor(const PlimArvexController* seat);
    void MoveCursor(int player, int characterIndex);
    void MoveCursorLeft();
    void MoveCursorRight();
    void MoveCursorUp();
    void MoveCursorDown();
    void MoveCursorLeft(int player);
    void MoveCursorRight(int player);
    void MoveCursorUp(int player);
    void MoveCursorDown(int player);
    void UpdateCursorHuds();

    void VisitFields(platform::FieldVisitor& v) override;

private:
    // The player whose cursor the single-cursor moves steer; 0 when none may move.
    int ChoosingPlayer();
    // A grid move for a player still choosing; `needsRows` for the vertical ones.
    void MoveOnGrid(int player, std::optional<int> (GridCursor::*move)() const, bool needsRows);
    void ShowHovered(int player, int characterIndex);
    void PlaceCursor(platform::WidgetAnimator* cursor, int slot);
};

}  // namespace arvex
