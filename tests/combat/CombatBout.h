#pragma once
// Two copies of the small combat fighter (life 30), close enough to reach each other, fighting:
// intros played and the round announced, so scripted inputs count from the first frame.
#include <algorithm>
#include <string>
#include <vector>

#include "fighter/FighterBout.h"

namespace arvex::test {

class CombatBout : public FighterBout {
protected:
    void Fight(const std::string& configName = "combat/common/global.json") {
        Start(configName);
        for (int step = 0; step < 300 && !(p1->introPlayed() && p2->introPlayed()); ++step) game.RunFrames(1);
        for (int step = 0; step < 300 && config->lockInputs; ++step) game.RunFrames(1);
        ASSERT_FALSE(config->lockInputs);
        ASSERT_NE(p2->HitBoxes(), nullptr);
        ASSERT_FALSE(p2->HitBoxes()->hitBoxes.empty());
        game.ClearEvents();
    }

    // Runs frames until the condition holds, at most `limit`; false when it never did.
    template <class Condition>
    bool RunUntil(Condition&& condition, int limit = 120) {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            game.RunFrames(1);
        }
        return condition();
    }

    int CountEvents(const std::string& text) const {
        const std::vector<std::string> lines = game.events();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Player 2 on the right moves back to the right.
    void HoldBack(int player) { HoldAxis(player, InputType::HorizontalAxis, player == 2 ? 1.0f : -1.0f); }
    void HoldForward(int player) { HoldAxis(player, InputType::HorizontalAxis, player == 2 ? -1.0f : 1.0f); }

    static constexpr const char* kJab = "combat/common/moves/jab.json";
};

}  // namespace arvex::test
