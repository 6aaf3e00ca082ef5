/*
 * Plays the menus through the harness's scripted seats, running frames as it goes. Press and Push
 * look up the seat's input reference in the live configuration and hand it to Tap, which holds and
 * releases it. DecideBattle instead changes the fighter's life and the match timer directly.
 */
#include "support/game/MenuRoad.h"

#include "fighter/PlimControlsScript.h"

namespace arvex::test {
namespace {

const std::vector<InputReferences>& Inputs(int player) {
    return player == 1 ? PlimArvex::config->player1_Inputs : PlimArvex::config->player2_Inputs;
}

// The button counts only for Button inputs; an axis matches on type alone, so Push may pass any
// button. The result points at the configuration's own entry, because ScriptedInput looks inputs
// up by address.
const InputReferences* Find(int player, InputType type, CommandInput button) {
    for (const InputReferences& reference : Inputs(player))
        if (reference.inputType == type && (type != InputType::Button || reference.engineRelatedButton == button))
            return &reference;
    return nullptr;
}

}  // namespace

PlimArvexScreen* MenuRoad::Current() {
    PlimArvexScreen* screen = PlimArvex::currentScreen.get();
    return screen && !screen->gameObject()->pendingDestroy() ? screen : nullptr;
}

void MenuRoad::Press(int player, CommandInput button) {
    Tap(player, Find(player, InputType::Button, button), InputSample(true));
}

void MenuRoad::Push(int player, InputType axis, float value) {
    Tap(player, Find(player, axis, CommandInput::Foward), InputSample(value));
}

void MenuRoad::Tap(int player, const InputReferences* reference, InputSample sample) {
    // A seat without that input is left alone, and no frame runs.
    if (reference == nullptr) return;
    ScriptedInput& seat = game_.Script(player);
    seat.Hold(*reference, sample);
    game_.RunFrames(1);
    seat.Release(*reference);
    // Frames with the input released keep two taps in a row from reading as one long hold.
    game_.RunFrames(2);
}

bool MenuRoad::DecideBattle(bool player1Wins) {
    const auto fighting = [] {
        return PlimArvex::GetPlayer1ControlsScript() && PlimArvex::GetPlayer2ControlsScript() && PlimArvex::gameRunning &&
               !PlimArvex::config->lockInputs;
    };
    // Fighters may stand before the fight opens, so this also waits for the game to run and the
    // input lock to lift.
    for (int frame = 0; frame < 1200 && !fighting(); ++frame) game_.RunFrames(1);
    if (!fighting()) return false;
    PlimControlsScript* loser = player1Wins ? PlimArvex::GetPlayer2ControlsScript() : PlimArvex::GetPlayer1ControlsScript();
    // Life and timer change between frames, so the next step sees both at once.
    loser->myInfo->currentLifePoints = 1.0f;
    PlimArvex::timer = 0;
    for (int frame = 0; frame < 1200 && PlimArvex::gameRunning; ++frame) game_.RunFrames(1);
    return !PlimArvex::gameRunning;
}

}  // namespace arvex::test
