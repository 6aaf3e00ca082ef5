// The sample game's battle as a player gets it: both characters on the Lantern Yard, their models
// built with every collider on a bone of the mannequin, standing on the stage's ground, and a
// walked-in jab of player 1 striking player 2; a combo called on the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "platform/ui/ScreenText.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

const InputReferences* Reference(const std::vector<InputReferences>& inputs, InputType type, CommandInput button) {
    for (const InputReferences& reference : inputs)
        if (reference.inputType == type && reference.engineRelatedButton == button) return &reference;
    return nullptr;
}

int Count(const std::vector<std::string>& lines, const std::string& event) {
    int count = 0;
    for (const std::string& line : lines) count += line.find("\"event\":\"" + event + "\"") != std::string::npos;
    return count;
}

class SampleGameBattle : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
        ASSERT_TRUE(config);
        config->p1CPUControl = false;  // scripted seats, so the bout is the same on every run
        config->p2CPUControl = false;
        game.Boot(config);
        game.Script(2);
        game.RunFrames(11 * 60);  // the loading-battle screen, intros, the round call and "Fight!"
    }

    const InputReferences& Input(InputType type, CommandInput button) {
        const InputReferences* reference = Reference(PlimArvex::config->player1_Inputs, type, button);
        EXPECT_NE(reference, nullptr);
        return *reference;
    }

    // Player 1 walks up to player 2 and stops.
    void WalkIn() {
        const InputReferences& walk = Input(InputType::HorizontalAxis, CommandInput::Foward);
        player1().Hold(walk, InputSample(1.0f));
        game.RunFrames(2 * 60);
        player1().Release(walk);
        game.ClearEvents();
    }

    void Press(CommandInput button, int framesAfter) {
        const InputReferences& reference = Input(InputType::Button, button);
        player1().Hold(reference, InputSample(true));
        game.RunFrames(1);
        player1().Release(reference);
        game.RunFrames(framesAfter);
    }

    // Crouching heavy punch launches; heavy kick inside its cancel window follows it into the air.
    void LaunchIntoJuggleKick(int framesAfter) {
        const InputReferences& vertical = Input(InputType::VerticalAxis, CommandInput::Up);
        player1().Hold(vertical, InputSample(-1.0f));
        game.RunFrames(6);
        Press(CommandInput::Button3, 20);
        player1().Release(vertical);
        Press(CommandInput::Button6, framesAfter);
    }

    ScriptedInput& player1() { return game.Script(1); }

    // The moves of the hits since the walk-in, in order.
    std::vector<std::string> StruckBy() const {
        std::vector<std::string> moves;
        const std::string key = "\"move\":\"";
        for (const std::string& line : game.events()) {
            if (line.find("\"event\":\"OnHit\"") == std::string::npos) continue;
            const auto from = line.find(key) + key.size();
            moves.push_back(line.substr(from, line.find('"', from) - from));
        }
        return moves;
    }

    void ExpectQuietLog() {
        for (const auto& entry : game.log().Entries())
            if (entry.level != platform::LogLevel::Info) ADD_FAILURE() << entry.text;
    }

    GameHarness game{SourceDir() / "assets"};
};

TEST_F(SampleGameBattle, FightersStandOnTheYardAndAWalkedInJabLands) {
    for (PlimControlsScript* fighter : {PlimArvex::p1ControlsScript.get(), PlimArvex::p2ControlsScript.get()}) {
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->HitBoxes(), nullptr);
        EXPECT_EQ(fighter->HitBoxes()->hitBoxes.size(), 16u);
        for (const HitBox& box : fighter->HitBoxes()->hitBoxes) EXPECT_TRUE(box.position);
        EXPECT_NEAR(fighter->transform()->position().y, 0, 0.02);
    }
    WalkIn();
    for (int jabs = 0; jabs < 4; ++jabs) Press(CommandInput::Button1, 24);
    EXPECT_GE(Count(game.events(), "OnHit"), 1);
    EXPECT_LT(PlimArvex::config->player2Character->currentLifePoints, PlimArvex::config->player2Character->lifePoints);
    ExpectQuietLog();
}

TEST_F(SampleGameBattle, TheUppercutLaunchesIntoTheJuggleKick) {
    WalkIn();
    LaunchIntoJuggleKick(40);
    EXPECT_EQ(StruckBy(), (std::vector<std::string>{"uppercut", "juggleKick"}));
    ExpectQuietLog();
}

// Light, medium and heavy punch, each pressed inside the cancel window the one before opens on contact.
TEST_F(SampleGameBattle, TheChainComboLandsEveryLink) {
    WalkIn();
    Press(CommandInput::Button1, 8);
    Press(CommandInput::Button2, 14);
    Press(CommandInput::Button3, 60);
    EXPECT_EQ(StruckBy(), (std::vector<std::string>{"jab", "straight", "hook"}));
    ExpectQuietLog();
}

// When the juggled fighter's stun runs out, the HUD calls the combo on player 1's side with that
// fighter's own count, and the announcer plays the largest combo line the count reaches.
TEST_F(SampleGameBattle, AJuggleIsCalledWithItsCountAndTheLargestLineItReaches) {
    auto* hud = dynamic_cast<PlimDefaultBattleGUI*>(PlimArvex::battleGUI.get());
    ASSERT_NE(hud, nullptr);
    std::vector<ComboAnnouncer>& lines = hud->announcer.options->combos;
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines.back().audio.name(), "audio/announcer/combo.wav");
    lines.back().hits = 2;  // the sample's lines start at three hits: 8, 5 and now 2
    WalkIn();
    auto& audio = dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
    audio.calls.clear();
    LaunchIntoJuggleKick(0);
    const std::string& alert = hud->player1GUI.alert.text->text;  // "First Hit!" comes first
    for (int frame = 0; frame < 180 && alert.find("combo") == std::string::npos; ++frame) game.RunFrames(1);
    EXPECT_EQ(alert, "2 hit combo!");
    std::vector<std::string> called;
    for (const auto& call : audio.calls)
        if (call.clip.find("combo") != std::string::npos) called.push_back(call.clip);
    EXPECT_EQ(called, std::vector<std::string>{"audio/announcer/combo.wav"});
    ExpectQuietLog();
}

// Light punch and light kick together grab; the grab connects into the toss.
TEST_F(SampleGameBattle, TheThrowConnectsIntoTheToss) {
    WalkIn();
    const InputReferences& punch = Input(InputType::Button, CommandInput::Button1);
    const InputReferences& kick = Input(InputType::Button, CommandInput::Button4);
    player1().Hold(punch, InputSample(true));
    player1().Hold(kick, InputSample(true));
    game.RunFrames(1);
    player1().Release(punch);
    player1().Release(kick);
    game.RunFrames(120);
    EXPECT_EQ(StruckBy(), (std::vector<std::string>{"throwHit"}));
    EXPECT_EQ(Count(game.events(), "OnLifePointsChange"), 1);
    ExpectQuietLog();
}

// Debug mode, as the options screen switches it on, shows each fighter's state, not a bare heading.
TEST_F(SampleGameBattle, DebugModeShowsEachFightersState) {
    PlimArvex::SetDebugMode(true);
    WalkIn();
    Press(CommandInput::Button1, 6);
    for (const auto& text : {PlimArvex::debugger1, PlimArvex::debugger2}) {
        ASSERT_TRUE(text->enabled);
        for (const char* line : {"-----Character Info-----\n", "\nLife Points: ", "\nState: Stand\n", "\nSub State: "})
            EXPECT_NE(text->text.find(line), std::string::npos) << line << " in\n" << text->text;
    }
    EXPECT_NE(PlimArvex::debugger1->text.find("\nMove: jab ("), std::string::npos) << PlimArvex::debugger1->text;
    EXPECT_NE(PlimArvex::debugger2->text.find("\nStun Time: "), std::string::npos) << PlimArvex::debugger2->text;
}

}  // namespace
}  // namespace arvex::test
