// The rule-based CPU in the real game: two fuzzy CPUs fight the sample battle to its end, a seeded
// match repeats exactly with the worker thread on, broken sets fall back to the random CPU, and the
// manager hands each CPU the right set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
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

// Shortens the harness's lookup of one key's value in an event line.
std::string Field(const std::string& line, const std::string& key) { return GameHarness::EventField(line, key); }

// The cast yields null for a CPU controller of another type. Tests reach through it into the CPU's
// evaluator, candidates and current set.
RuleBasedAI* Cpu(int player) { return dynamic_cast<RuleBasedAI*>(PlimArvex::GetController(player)->cpuController()); }

// Loads a fresh config on each call, so a test may change it before Boot without affecting another
// game.
std::shared_ptr<PlimGlobalInfo> SampleCpuBattle() {
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    // A shorter round timer brings the battle to its end within the frame limit of the test that
    // waits for it.
    config->roundOptions->timer = 30;
    return config;
}

TEST(RuleBasedAI, TwoFuzzyCpusFightTheSampleBattleToItsEndBlockingMovingAndCastingSpecials) {
    GameHarness game(SourceDir() / "assets");
    game.Boot(SampleCpuBattle());
    // Seeded after Boot and before the battle is reached, so the fight draws from a known state.
    platform::Random::Seed(7);
    ASSERT_TRUE(game.RunUntilBattle());
    for (int player : {1, 2}) {
        ASSERT_NE(Cpu(player), nullptr);
        // A null evaluator means the instruction set wasn't built and the random CPU plays, which
        // would make the rest of this test meaningless.
        ASSERT_NE(Cpu(player)->evaluator, nullptr) << "player " << player << " plays the fuzzy CPU";
    }

    const std::set<std::string> specials = {"emberShot", "dashPunch", "chargeRush", "flipKick",
                                            "lunge",     "sparkToss", "emberFury",  "sparkStorm"};
    // Counts moves per character just for the failure message, to show what the fighters did
    // instead.
    std::map<std::string, int> moves;
    std::map<std::string, std::set<std::string>> seen;  // character -> what it was seen doing
    bool ended = false;
    // Caps the match at 12000 frames, so one that doesn't end fails the check on ended below
    // instead of hanging.
    for (int frame = 0; frame < 200 * 60 && !ended; ++frame) {
        // One frame at a time, because blocking and walking are read from the fighter's current
        // state and could begin and end unseen within a longer run.
        game.RunFrames(1);
        for (int player : {1, 2}) {
            const PlimControlsScript* fighter = PlimArvex::GetControlsScript(player);
            if (!fighter || !fighter->myInfo) continue;
            // Keyed by the character's name, the same key the event lines carry, so polled states
            // and specials from events land in one set.
            auto& did = seen[fighter->myInfo->characterName];
            if (fighter->isBlocking) did.insert("blocks");
            if (fighter->currentSubState == FighterSubState::MovingForward) did.insert("walks forward");
            if (fighter->currentSubState == FighterSubState::MovingBack) did.insert("walks back");
        }
        for (const std::string& line : game.events()) {
            if (Field(line, "event") == "OnMove") ++moves[Field(line, "character") + " " + Field(line, "move")];
            if (Field(line, "event") == "OnMove" && specials.contains(Field(line, "move"))) seen[Field(line, "character")].insert("special");
            ended |= Field(line, "event") == "OnGameEnds";
        }
        // Events pile up until they are cleared; without this, the next frame would count the same
        // moves again.
        game.ClearEvents();
    }
    ASSERT_TRUE(ended) << "no OnGameEnds";
    const std::set<std::string> everything = {"blocks", "walks forward", "walks back", "special"};
    for (const char* character : {"Brann", "Vela"}) {
        std::set<std::string> missing;
        // Both ranges must be sorted, which std::set guarantees. Indexing seen creates an empty
        // set for a character that was not observed, so everything is then reported missing.
        std::set_difference(everything.begin(), everything.end(), seen[character].begin(), seen[character].end(),
                            std::inserter(missing, missing.end()));
        // The message is evaluated just when the expectation fails, which is when missing has a
        // first element to dereference.
        EXPECT_TRUE(missing.empty()) << character << " never: " << *missing.begin() << " (" << ::testing::PrintToString(moves) << ")";
    }
    EXPECT_EQ(game.log().Count(platform::LogLevel::Error), 0);
}

// The worker thread ends whenever the machine lets it; its results are collected one frame after
// the reading all the same, so the seed alone decides the match.
TEST(RuleBasedAI, ASeededMatchRepeatsExactlyWithTheWorkerThread) {
    std::vector<std::string> runs[2];
    for (auto& events : runs) {
        GameHarness game(SourceDir() / "assets");
        auto config = SampleCpuBattle();
        // Guards the premise: with the worker switched off, equal runs would say nothing about
        // thread timing.
        ASSERT_TRUE(config->aiOptions.multiCoreSupport);
        game.Boot(config);
        // Both runs seed at the same point after Boot, so they consume the same random sequence
        // from there.
        platform::Random::Seed(11);
        game.RunFrames(1500);
        // No events were cleared along the way, so this holds the record of the whole run in
        // order.
        events = game.events();
    }
    // Two almost empty logs would be equal as well; more than five moves show that there was a
    // fight to compare.
    EXPECT_GT(std::count_if(runs[0].begin(), runs[0].end(), [](const std::string& line) { return Field(line, "event") == "OnMove"; }), 5);
    EXPECT_EQ(runs[0], runs[1]);
}

// A move no button casts (a throw's hit, a counter's strike, a tech) only follows from another
// one: the CPU never weighs it as an attack, since choosing it would press nothing.
TEST(RuleBasedAI, AttacksWeighedAreOnlyMovesAButtonCasts) {
    GameHarness game(SourceDir() / "assets");
    game.Boot(SampleCpuBattle());
    platform::Random::Seed(5);
    ASSERT_TRUE(game.RunUntilBattle());
    // Gathered from the move sets of the whole configuration, so new moves without a button are
    // covered without changing this test.
    std::set<std::string> unpressable;
    for (const auto& character : PlimArvex::config->characters)
        for (const MoveSetData& set : character->moves)
            for (const auto& move : set.attackMoves)
                if (move && move->buttonExecution.empty()) unpressable.insert(move->moveName);
    // Makes sure the list isn't empty, since the last loop would then pass without checking
    // anything.
    ASSERT_TRUE(unpressable.contains("throwHit"));
    std::set<std::string> weighed;
    for (int frame = 0; frame < 3000; ++frame) {
        game.RunFrames(1);
        // Candidates are sampled after each frame and merged over both players, so a move weighed
        // just briefly still shows up.
        for (int player : {1, 2})
            for (const auto& candidate : Cpu(player)->candidates) weighed.insert(candidate.name);
    }
    // A throw's opening move does have a button, so it must be weighed even though the hit that
    // follows from it must not.
    EXPECT_TRUE(weighed.contains("throwAttempt")) << ::testing::PrintToString(weighed);
    for (const std::string& name : unpressable) EXPECT_FALSE(weighed.contains(name)) << name;
}

// The smallest set the CPU accepts: options, a rules generator and the five definitions at their
// defaults. Each failing case starts from it and breaks one thing, so the logged reason can be
// traced to that change.
AIInfo BuildableSet(const char* name) {
    AIInfo info;
    info.instructionsName = name;
    info.advancedOptions.emplace();
    info.rulesGenerator.emplace();
    info.aiDefinitions = AIDefinitions{DamageDefinitions{}, DistanceDefinitions{}, DesirabilityDefinitions{}, HealthDefinitions{},
                                       SpeedDefinitions{}};
    return info;
}

TEST(RuleBasedAI, ASetThatCannotBeBuiltLeavesTheSeatToTheRandomCpu) {
    AIInfo noOptions = BuildableSet("No options");
    noOptions.advancedOptions.reset();
    AIInfo badRule = BuildableSet("Bad rule");
    badRule.rulesGenerator->autoMove = true;  // rests at the band Any: a label no variable has
    AIInfo unclassified = BuildableSet("Unclassified");
    AIRule rush;
    rush.ruleName = "Rush";
    rush.events.emplace_back().conditions.emplace_back().conditionType = AIConditionType::Distance;
    rush.reactions.emplace_back();  // idle
    rush.reactions.emplace_back().reactionType = AIReactionType::PlayMove;
    // The default rule in front puts Rush at index 1, and the idle reaction puts the attack at
    // index 1 of its reactions. The logged path aiRules[1].reactions[1] therefore proves that both
    // positions are reported, not just the first.
    unclassified.aiRules = {AIRule{}, rush};
    struct Case {
        const AIInfo* set;
        std::string logged;
    };
    // The cases point at the sets above, which outlive the game created for each case.
    const Case cases[] = {
        {&noOptions, "AI instruction set 'No options' cannot be used: no advancedOptions"},
        {&badRule, "AI instruction set 'Bad rule' cannot be used: rule \"Generated Rule: 1\": \"Any\" is not a label of "
                   "022_Distance_Self in \"IF 022_Distance_Self IS Any THEN 002_Idle IS Desirable\""},
        {&unclassified, "AI instruction set 'Unclassified' cannot be used: rule 'Rush' has no "
                        "aiRules[1].reactions[1].moveClassification"},
    };
    for (const Case& c : cases) {
        GameHarness game(SourceDir() / "assets");
        game.Boot(SampleCpuBattle());
        game.RunFrames(1);
        RuleBasedAI* cpu = Cpu(2);
        cpu->SetAIInformation(c.set);
        // Checked before another frame runs: the set is tried, and its failure logged, within
        // SetAIInformation.
        EXPECT_TRUE(game.log().Contains(platform::LogLevel::Error, c.logged)) << c.logged;
        EXPECT_EQ(cpu->evaluator, nullptr);
        // The random CPU decides once the fight is on.
        game.RunFrames(600);
        // A time above 0 shows that the CPU did press something, so the seat isn't left idle.
        EXPECT_GT(cpu->lastInputTime, 0) << c.set->instructionsName;
    }
}

TEST(RuleBasedAI, TheManagerHandsEachCpuTheSetItsDifficultyStartsWith) {
    GameHarness game(SourceDir() / "assets");
    game.Boot(SampleCpuBattle());
    const AIInfo first = BuildableSet("First");
    const AIInfo aggressive = BuildableSet("Aggressive");
    PlimCharacterInfo character;
    // Order matters: the first entry also serves as the fallback when no entry has the wanted
    // behavior.
    character.aiInstructionsSet = {{DataRef<AIInfo>("first", &first), AIBehavior::Any},
                                   {DataRef<AIInfo>("aggressive", &aggressive), AIBehavior::Aggressive}};
    AIDifficultySettings difficulty;
    PlimArvex::SetAIDifficulty(&difficulty);
    // Any takes the first entry, Aggressive finds its own match, and Defensive has none in the
    // list and so falls back to the first.
    for (const auto& [behavior, expected] : {std::pair{AIBehavior::Any, &first}, std::pair{AIBehavior::Aggressive, &aggressive},
                                             std::pair{AIBehavior::Defensive, &first}}) {
        // The game holds a pointer to this difficulty, so changing it here is enough for the next
        // hand-over to see the new behavior.
        difficulty.startupBehavior = behavior;
        PlimArvex::SetFuzzyAI(1, &character);
        EXPECT_EQ(Cpu(1)->GetAIInformation(), expected) << EnumName(behavior);
    }
    PlimArvex::SetAI(1, &character);
    EXPECT_EQ(Cpu(1)->GetAIInformation(), &first);  // always the first set

    // A human seat receives nothing, though its CPU source could take a set.
    PlimArvex::SetCPU(2, false);
    const AIInfo* before = Cpu(2)->GetAIInformation();
    PlimArvex::SetFuzzyAI(2, &character);
    EXPECT_EQ(Cpu(2)->GetAIInformation(), before);

    // A hand-over of no set is also what later rounds return to: never an earlier battle's set.
    PlimArvex::SetFuzzyAI(1, nullptr);
    // Starting round 2 runs the return to the remembered set; had the null hand-over not replaced
    // it, an earlier set would come back here.
    Cpu(1)->HandleRoundBegins(2);
    EXPECT_EQ(Cpu(1)->GetAIInformation(), nullptr);
}

// NaN compares false with everything, so a bare comparison of weights would not be a valid
// ordering, and sorting with it would be undefined behavior. CompareCandidates has to give NaN a
// fixed place at the end.
TEST(RuleBasedAI, CandidatesSortHighestFirstWithNaNWeightsLast) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<RuleBasedAI::ReactionCandidate> candidates;
    // Each candidate is named after its position, so the expected order reads as indices: 6 (1.4),
    // 2 and 5 (both 0.6), 0 (0.2), 4 (-0.4), then the NaNs 1 and 3.
    for (const float weight : {0.2f, nan, 0.6f, nan, -0.4f, 0.6f, 1.4f})
        candidates.push_back({std::to_string(candidates.size()), {}, weight});
    // A stable sort keeps equal weights in their original order, which is why 2 comes before 5 and
    // 1 before 3.
    std::stable_sort(candidates.begin(), candidates.end(), RuleBasedAI::CompareCandidates);
    std::vector<std::string> order;
    for (const auto& candidate : candidates) order.push_back(candidate.name);
    EXPECT_EQ(order, (std::vector<std::string>{"6", "2", "5", "0", "4", "1", "3"}));
    EXPECT_TRUE(RuleBasedAI::RepeatFrame({CommandInput::Up}, 0).empty());
    EXPECT_EQ(RuleBasedAI::RepeatFrame({CommandInput::Up}, 3).size(), 3u);
}

}  // namespace
}  // namespace arvex::test
