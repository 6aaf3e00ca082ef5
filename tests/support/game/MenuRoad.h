#pragma once
// A player going through the sample game's screens headless: presses and pushes on a seat as the
// pad gives them, waits for a screen to be on show, and settles a battle the way the test wants.
#include <string>

#include "match/PlimArvex.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "screens/PlimArvexScreen.h"
#include "support/game/GameHarness.h"

namespace arvex::test {

class MenuRoad {
public:
    explicit MenuRoad(GameHarness& game) : game_(game) {}

    // The screen on show (none while it is being replaced).
    static PlimArvexScreen* Current();

    // Runs frames until a screen of that class other than `previous` is on show; null when none
    // came within `maxFrames`. `previous` is a weak handle rather than an address, since a screen
    // made after it was destroyed may be given its address.
    template <class Screen>
    Screen* WaitFor(int maxFrames = 900, const platform::Ref<PlimArvexScreen>& previous = nullptr) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            auto* screen = dynamic_cast<Screen*>(Current());
            if (screen != nullptr && screen != previous.get()) return screen;
            game_.RunFrames(1);
        }
        return nullptr;
    }

    // A button of the seat pressed for one step and let go.
    void Press(int player, CommandInput button);
    // The seat's axis pushed to `value` for one step and let go (down and left are negative).
    void Push(int player, InputType axis, float value);
    // Runs the battle to its fight, then ends it at once by time over with the loser nearly out;
    // false when no fight started or the battle did not end.
    bool DecideBattle(bool player1Wins);

private:
    void Tap(int player, const InputReferences* reference, InputSample sample);

    GameHarness& game_;
};

}  // namespace arvex::test
