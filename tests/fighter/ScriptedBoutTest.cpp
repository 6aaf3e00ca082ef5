// A whole scripted bout, headless: both intros, the round cast, the fight's start, then player 1
// walks, crouches, performs every move of the fixture character from real seat input (a press, a
// motion, a charge, two buttons together, a release) and jumps. Every move is announced on the event
// bus when it matches and plays one frame a step to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "fighter/FighterBout.h"

namespace arvex::test {
namespace {

using enum CommandInput;

class ScriptedBout : public FighterBout {
protected:
    // Frames, sampling player 1's running move after each.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.RunFrames(1);
            if (const MoveInstance* move = p1->currentMove.get()) played[move->name].push_back(move->currentFrame);
        }
    }
    // Held, then let go for a frame: a stick swung straight from back to forward never reads neutral,
    // so it would count as one long hold.
    void HoldDirection(InputType axis, float value, int frames) {
        HoldAxis(1, axis, value);
        Run(frames);
        Release(1, axis);
        Run(1);
    }
    void PressButtons(std::vector<CommandInput> buttons, int frames = 1) {
        for (CommandInput button : buttons) HoldButton(1, button);
        Run(frames);
        for (CommandInput button : buttons) Release(1, InputType::Button, button);
    }
    // Long enough for the running move to end and the command buffer to forget what came before.
    void Pause() { Run(60); }

    std::vector<std::string> MovesAnnounced() const {
        std::vector<std::string> names;
        for (const std::string& line : game.events()) {
            if (line.find("\"event\":\"OnMove\"") == std::string::npos) continue;
            const auto start = line.find("\"move\":\"") + 8;
            names.push_back(line.substr(start, line.find('"', start) - start));
        }
        return names;
    }

    std::map<std::string, std::vector<int>> played;
};

TEST_F(ScriptedBout, TheFixtureFighterWalksCrouchesPerformsEveryMoveAndJumps) {
    StartFight();
    const auto lines = game.events();
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("\"event\":\"OnRoundBegins\"") != std::string::npos;
    }));
    game.ClearEvents();

    HoldAxis(1, InputType::HorizontalAxis, 1);
    Run(kFramesUntilSeen + 5);
    EXPECT_GT(p1->Physics()->moveDirection, 0);  // toward player 2
    Release(1, InputType::HorizontalAxis);
    Run(kFramesUntilSeen);

    HoldAxis(1, InputType::VerticalAxis, -1);
    Run(kFramesUntilSeen + 5);
    EXPECT_EQ(p1->currentState, FighterState::Crouch);
    Release(1, InputType::VerticalAxis);
    Run(kFramesUntilSeen);
    EXPECT_EQ(p1->currentState, FighterState::Stand);
    Pause();

    PressButtons({Button1});
    Pause();
    HoldDirection(InputType::VerticalAxis, -1, 2);
    HoldDirection(InputType::HorizontalAxis, 1, 2);
    PressButtons({Button1});
    Pause();
    HoldDirection(InputType::HorizontalAxis, -1, 75);  // a charge back of more than a second
    HoldDirection(InputType::HorizontalAxis, 1, 2);
    PressButtons({Button2});
    Pause();
    PressButtons({Button1, Button2});
    Pause();
    PressButtons({Button4}, 5);  // acts on its release
    Pause();
    PressButtons({Button3});  // rising ends in the second stance, where only the jab is left
    Pause();

    EXPECT_EQ(MovesAnnounced(),
              (std::vector<std::string>{"jab", "fireball", "charge-rush", "grab", "release-kick", "rising"}));
    const std::map<std::string, int> totalFrames = {{"jab", 12},  {"fireball", 36}, {"charge-rush", 30},
                                                    {"grab", 24}, {"rising", 20},   {"release-kick", 18}};
    for (const auto& [name, frames] : totalFrames) {
        SCOPED_TRACE(name);
        std::vector<int> everyFrame(frames - 1);
        std::iota(everyFrame.begin(), everyFrame.end(), 1);  // its last frame ends it within the step
        EXPECT_EQ(played[name], everyFrame);
    }

    HoldAxis(1, InputType::VerticalAxis, 1);
    Run(kFramesUntilSeen);
    EXPECT_TRUE(p1->Physics()->isTakingOff);
}

}  // namespace
}  // namespace arvex::test
