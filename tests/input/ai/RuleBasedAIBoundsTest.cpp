// Absurd authored times in a CPU's instruction set, difficulty and moves: the frame lists it builds
// stay bounded and the sample battle plays on.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>

#include "fighter/PlimControlsScript.h"
#include "input/PlimArvexController.h"
#include "input/ai/RuleBasedAI.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

// Gives null when the seat's CPU controller is of another type, hence the ASSERT before its first
// use. The pointer is borrowed from the controller.
RuleBasedAI* Cpu(int player) { return dynamic_cast<RuleBasedAI*>(PlimArvex::GetController(player)->cpuController()); }

TEST(RuleBasedAIBounds, AbsurdAuthoredSecondsBuildBoundedFrameListsAndTheBattlePlaysOn) {
    constexpr float kAbsurd = 2e7f;  // seconds: some 230 days
    // Outlive the game, which keeps pointers to them.
    AIInfo sets[2];
    // A deque keeps its elements in place when it grows at the end. In a vector, a later
    // emplace_back could move the moves that DataRefs already point to.
    std::deque<PlimMoveInfo> moves;
    AIDifficultySettings difficulty;
    difficulty.overrideTimeBetweenActions = difficulty.overrideTimeBetweenDecisions = true;
    difficulty.timeBetweenActions = difficulty.timeBetweenDecisions = kAbsurd;

    GameHarness game(SourceDir() / "assets");
    game.Boot(LoadFirstSceneConfig("config/cpu-vs-cpu.json"));
    platform::Random::Seed(3);
    ASSERT_TRUE(game.RunUntilBattle());
    PlimArvex::SetAIDifficulty(&difficulty);
    for (int player : {1, 2}) {
        RuleBasedAI* cpu = Cpu(player);
        ASSERT_NE(cpu, nullptr);
        ASSERT_NE(cpu->GetAIInformation(), nullptr);
        AIInfo& set = sets[player - 1];
        // The absurd times go into a copy, which is handed back to the CPU below.
        set = *cpu->GetAIInformation();
        set.advancedOptions->movementDuration = kAbsurd;
        set.advancedOptions->timeBetweenActions = kAbsurd;
        PlimCharacterInfo& character = *PlimArvex::GetControlsScript(player)->myInfo;
        character.executionTiming = kAbsurd;
        for (MoveSetData& moveSet : character.moves)
            for (DataRef<PlimMoveInfo>& attack : moveSet.attackMoves)
                if (attack && attack->chargeMove) {
                    // The move is copied, changed and put back under its old name, so the
                    // character refers to the copy from here on.
                    PlimMoveInfo& charge = moves.emplace_back(*attack);
                    charge.chargeTiming = kAbsurd;
                    attack = DataRef<PlimMoveInfo>(attack.name(), &charge);
                }
        cpu->SetAIInformation(&set);
        // Comes after the changes above, because the frame lists checked next must be built from
        // the absurd times.
        cpu->HandleGameBegin(nullptr, nullptr, nullptr);

        EXPECT_EQ(cpu->idleSequence.size(), std::size_t{RuleBasedAI::kMaxSteps}) << "player " << player;
        // The timed part is capped at kMaxSteps; the two frames on top are not part of it.
        EXPECT_EQ(cpu->jumpBackSequence.size(), std::size_t{RuleBasedAI::kMaxSteps} + 2) << "player " << player;
        for (const auto& [move, frames] : cpu->simulatedInputs)
            EXPECT_LE(frames.size(), (move->buttonSequence.size() + 3) * RuleBasedAI::kMaxSteps) << move->moveName;
    }
    // Without a charge move the absurd chargeTiming would have gone untested.
    ASSERT_FALSE(moves.empty()) << "the sample characters have charge moves";

    game.RunFrames(900);
    EXPECT_EQ(game.log().Count(platform::LogLevel::Error), 0);
    for (int player : {1, 2}) EXPECT_LE(Cpu(player)->inputHistory.size(), std::size_t{8} * RuleBasedAI::kMaxSteps);
    // The difficulty is a local of this test while the setting is static, so the pointer is
    // cleared before the local goes away.
    PlimArvex::SetAIDifficulty(nullptr);
}

// Converting a float to an int that can't hold it is undefined in C++, so huge, infinite and NaN
// values need an answer before the cast. Fractions are cut off (2.9 gives 2), negatives and NaN
// give 0, and anything too large gives kMaxSteps.
TEST(RuleBasedAIBounds, AFrameCountIsAWholeNumberOfStepsWithinTheBound) {
    struct Case {
        float steps;
        int count;
    };
    const Case cases[] = {{0, 0},     {2.9f, 2},   {-3, 0},   {1e9f, RuleBasedAI::kMaxSteps},
                          {1e30f, RuleBasedAI::kMaxSteps}, {std::numeric_limits<float>::infinity(), RuleBasedAI::kMaxSteps},
                          {-std::numeric_limits<float>::infinity(), 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(RuleBasedAI::FrameCount(c.steps), c.count) << c.steps;
    // RepeatFrame applies the cap itself, so a caller passing a raw count of 1 << 30 doesn't get a
    // list of a billion frames.
    EXPECT_EQ(RuleBasedAI::RepeatFrame({}, 1 << 30).size(), std::size_t{RuleBasedAI::kMaxSteps});
}

}  // namespace
}  // namespace arvex::test
