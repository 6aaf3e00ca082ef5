#pragma once
// Building a battle from the selections in the configuration, and tearing it down again.

namespace arvex {

class BattleConstruction {
public:
    // Whether both selected characters can play: each has a record that loaded and a model that
    // loads. One that cannot is logged, naming its file.
    static bool FightersCanPlay();
    // The HUD, the "Game" object with the fight camera, the stage and both fighters, from a fresh
    // match record. A missing stage is logged and ends the construction with what stands.
    static void Build();
    // Tears a battle down: ends a pause, hides the HUD (requesting an interstitial), destroys "Game".
    static void EndGame();
};

}  // namespace arvex
