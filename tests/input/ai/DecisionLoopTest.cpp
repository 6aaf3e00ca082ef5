// The rule-based CPU's decisions read one at a time in the sample battle, its fight on: which
// reactions are possible, the frame queue and its facing, the jump delay, the block frames, rule
// compliance, the weighted draw, the idle wait, the four ways to score a move, the set a new round
// returns to, and the readings it takes of the fight. Weights are handed in as a finished reading
// would leave them, so no rule decides for the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "input/PlimArvexController.h"
#include "input/ai/AttackFilters.h"
#include "input/ai/RuleBasedAI.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using O = AIOutputNames;
using N = AIInputNames;
using C = CommandInput;
using Frame = RuleBasedAI::Frame;
using Sequence = RuleBasedAI::Sequence;

// Turns an enum member into the float form in which the evaluator holds its readings, so the two
// can be compared.
float Number(auto member) { return static_cast<float>(static_cast<int>(member)); }

// The horizontal value a queued step holds; nothing queued reads as 0.
float Horizontal(const PlimAbstractInputController::InputMap& step, const InputReferences* axis) {
    // Uses find because the step is const and an absent axis is a normal case, not an error.
    const auto found = step.find(axis);
    return found == step.end() ? 0.0f : found->second.axisRaw;
}

// Builds a sequence that holds the same buttons for the given number of steps. An empty frame
// repeated is a wait.
Sequence Repeat(const Frame& frame, int count) { return Sequence(static_cast<std::size_t>(count), frame); }
// Takes the first sequence by value, so the caller's copy stays as it was and can be joined again.
Sequence Join(Sequence a, const Sequence& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Boots the sample battle, waits until the fighters may act, and then gives seat 1's CPU a set of
// instructions with known tuning. Tests change that set or the fighters and call the CPU's steps
// directly, without running further frames.
class DecisionLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // Both seats are CPU players in this configuration, so seat 1 has a rule-based source to
        // examine.
        auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
        config->roundOptions->timer = 99;
        game.Boot(config);
        ASSERT_TRUE(game.RunUntilBattle());
        // Inputs stay locked for a while after the battle appears. The wait is bounded, so a fight
        // that never starts fails at the check below instead of hanging.
        for (int frame = 0; frame < 1200 && PlimArvex::config->lockInputs; ++frame) game.RunFrames(1);
        ASSERT_FALSE(PlimArvex::config->lockInputs) << "the fight is on";
        cpu = dynamic_cast<RuleBasedAI*>(PlimArvex::GetController(1)->cpuController());
        self = PlimArvex::GetControlsScript(1);
        opponent = PlimArvex::GetControlsScript(2);
        ASSERT_TRUE(cpu && cpu->aiInfo && self && opponent);

        // A set of the test's own on the sample's rules, with tuning the difficulty does not touch.
        tuned = *cpu->aiInfo;
        AIAdvancedOptions& options = *tuned.advancedOptions;
        // With both at 0, no candidate is dropped for being weak and attacks weigh nothing, so the
        // reactions a test hands in decide alone. Tests about either value set it themselves.
        options.aggressiveness = 0;
        options.ruleCompliance = 0;
        options.playRandomMoves = false;
        options.timeBetweenDecisions = 0.31f;  // 18 steps and a bit
        options.movementDuration = 0.11f;      // 6 steps and a bit
        PlimArvex::SetAIDifficulty(&plain);
        cpu->SetAIInformation(&tuned);
        // Comes before Settle, because the jump sequences built there take their delay from it:
        // 0.11 seconds are 6 whole steps.
        self->myInfo->executionTiming = 0.11f;
        Settle();
    }

    // Both fighters standing free, nothing locked, the sequences built afresh.
    void Settle() {
        // Undoes what the table of situations changes on either fighter, so that one case cannot
        // leak into the next.
        for (PlimControlsScript* fighter : {self, opponent}) {
            fighter->currentState = FighterState::Stand;
            fighter->currentSubState = FighterSubState::Resting;
            fighter->currentMove = nullptr;
            fighter->storedMove = nullptr;
            fighter->isBlocking = false;
            fighter->Physics()->isTakingOff = false;
            fighter->Physics()->currentAirJumps = 0;
        }
        PlimArvex::config->lockInputs = false;
        PlimArvex::config->lockMovements = false;
        // Back to the default parameters. A test that wants others must set them after calling
        // Settle.
        tuned.advancedOptions->reactionParameters = AIReactionParameters{};
        // Rebuilds the jump and block sequences from the current tuning and block type. Changing
        // either has no effect on them until this has run.
        cpu->HandleGameBegin(nullptr, nullptr, nullptr);
    }

    // Stands in for a finished evaluation: it publishes the weights and asks for one choice. It
    // neither advances the queue nor appends the chosen frames, so it can be called repeatedly.
    std::optional<RuleBasedAI::ReactionCandidate> Choose(const RuleBasedAI::Weights& weights) {
        cpu->reactionWeights = std::make_shared<const RuleBasedAI::Weights>(weights);
        return cpu->ChooseReaction(self, opponent, platform::Time::fixedDeltaTime());
    }

    // The movement duration of 0.11 seconds in whole steps: 0.11 * 60 = 6.6, cut to 6.
    static constexpr int kMoveFrames = 6;
    static constexpr int kJumpDelay = 7;  // the execution timing's 6 steps and one more, above the plinking delay's 3

    GameHarness game{SourceDir() / "assets"};
    AIDifficultySettings plain;
    // The CPU keeps a pointer to this object, not a copy, so changes a test makes to it are seen
    // at the next decision.
    AIInfo tuned;
    RuleBasedAI* cpu = nullptr;
    PlimControlsScript* self = nullptr;
    PlimControlsScript* opponent = nullptr;
};

// What the two fighters are doing when the CPU asks whether a reaction is possible.
struct Situation {
    // The defaults are the state Settle leaves, so a case names only what differs from two
    // fighters standing free.
    FighterState self = FighterState::Stand;
    FighterSubState selfSub = FighterSubState::Resting;
    FighterState opponent = FighterState::Stand;
    FighterSubState opponentSub = FighterSubState::Resting;
    bool moveStored = false;
    bool takingOff = false;
    bool outOfAirJumps = false;
    bool inputsLocked = false;
    bool movementsLocked = false;
    AIReactionParameters rp{};
};

// Starts from the default parameters and changes the one flag the member pointer selects, which
// keeps each case about a single rule.
AIReactionParameters With(bool AIReactionParameters::*flag, bool value) {
    AIReactionParameters rp;
    rp.*flag = value;
    return rp;
}

// Idle stays possible when the CPU is stunned or taking off, and a behaviour change when a move is
// stored or inputs are locked. The other reactions depend on the fighter's state, the locks and
// the set's reaction parameters.
TEST_F(DecisionLoop, WhichReactionsArePossible) {
    using T = AIReactionType;
    using S = FighterSubState;
    using R = AIReactionParameters;
    // A forward jump stands for being in the air in all the cases below.
    const FighterState air = FighterState::ForwardJump, down = FighterState::Down;
    const struct {
        const char* name;
        T type;
        Situation situation;
        bool possible;
    } cases[] = {
        {"standing free", T::MoveForward, {}, true},
        {"stunned, idle", T::Idle, {.selfSub = S::Stunned, .rp = With(&R::inputWhenStunned, false)}, true},
        {"stunned", T::Crouch, {.selfSub = S::Stunned, .rp = With(&R::inputWhenStunned, false)}, false},
        {"stunned, input allowed", T::Crouch, {.selfSub = S::Stunned}, true},
        {"a move stored", T::MoveBack, {.moveStored = true}, false},
        {"a move stored, jump", T::JumpStraight, {.moveStored = true}, false},
        {"a move stored, behaviour", T::ChangeBehavior, {.moveStored = true}, true},
        {"in the air, walk", T::MoveForward, {.self = air}, false},
        {"in the air, jump", T::JumpForward, {.self = air}, true},
        {"in the air, stand block", T::StandBlock, {.self = air}, false},
        {"standing, air block", T::JumpBlock, {}, false},
        {"in the air, air block", T::JumpBlock, {.self = air}, true},
        {"out of air jumps", T::JumpBack, {.outOfAirJumps = true}, false},
        {"taking off", T::MoveForward, {.takingOff = true}, false},
        {"taking off, idle", T::Idle, {.takingOff = true}, true},
        {"down", T::MoveForward, {.self = down}, false},
        {"inputs locked", T::MoveForward, {.inputsLocked = true}, false},
        {"inputs locked, behaviour", T::ChangeBehavior, {.inputsLocked = true}, true},
        {"movements locked", T::PlayMove, {.movementsLocked = true}, false},
        {"movements locked, walk", T::MoveForward, {.movementsLocked = true}, true},
        {"opponent stunned, block", T::StandBlock, {.opponentSub = S::Stunned}, false},
        {"opponent stunned, block anyway", T::CrouchBlock,
         {.opponentSub = S::Stunned, .rp = With(&R::stopBlockingWhenEnemyIsStunned, false)}, true},
        {"opponent down", T::PlayMove, {.opponent = down}, false},
        {"opponent down, attack anyway", T::PlayMove, {.opponent = down, .rp = With(&R::attackWhenEnemyIsDown, true)}, true},
        {"opponent blocking", T::PlayMove, {.opponentSub = S::Blocking, .rp = With(&R::attackWhenEnemyIsBlocking, false)}, false},
        {"blocking", T::PlayMove, {.selfSub = S::Blocking, .rp = With(&R::inputWhenBlocking, false)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        const Situation& at = c.situation;
        self->currentState = at.self;
        self->currentSubState = at.selfSub;
        opponent->currentState = at.opponent;
        opponent->currentSubState = at.opponentSub;
        // Only the presence of a stored move counts here, so an empty one will do.
        if (at.moveStored) self->storedMove = std::make_shared<MoveInstance>(PlimMoveInfo{}, "stored");
        self->Physics()->isTakingOff = at.takingOff;
        // The count of jumps made in the air equals the number allowed, which leaves none, even
        // though this fighter is standing.
        if (at.outOfAirJumps) self->Physics()->currentAirJumps = self->myInfo->physics.multiJumps;
        PlimArvex::config->lockInputs = at.inputsLocked;
        PlimArvex::config->lockMovements = at.movementsLocked;
        // Assigned after Settle, which would otherwise put the defaults back.
        tuned.advancedOptions->reactionParameters = at.rp;
        EXPECT_EQ(cpu->CanReact(c.type, self, opponent), c.possible);
    }
    // Without an opponent even Idle is refused, the reaction that the stunned and taking-off cases
    // still allow.
    EXPECT_FALSE(cpu->CanReact(AIReactionType::Idle, self, nullptr));
}

// A reaction chosen as the queue runs dry is current in that very step, its Foward toward the
// opponent wherever the opponent stands.
TEST_F(DecisionLoop, TheChosenFramesAreCurrentAtOnceAndFaceTheOpponent) {
    // The sign of the axis follows the side the opponent is on. At the same place it counts as
    // being on the right, so forward is 1.
    const struct {
        float selfX;
        float opponentX;
        float forward;
    } cases[] = {{-2, 2, 1}, {2, -2, -1}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selfX);
        self->transform()->SetPosition({c.selfX, 0, 0});
        opponent->transform()->SetPosition({c.opponentX, 0, 0});
        // Handing the set over again empties the queue. Frames left from the case before would
        // otherwise be played first, and the new reaction would not be chosen in the next step.
        cpu->SetAIInformation(&tuned);
        cpu->reactionWeights = std::make_shared<const RuleBasedAI::Weights>(RuleBasedAI::Weights{{O::MoveForward, 1}});
        cpu->DoFixedUpdate();
        // The front of the queue is the step before the current one, while ReadInput answers with
        // the current one. The walk must therefore show in the second and not yet in the first.
        EXPECT_EQ(Horizontal(cpu->inputHistory.front(), cpu->horizontalAxis), 0) << "nothing before it";
        EXPECT_EQ(cpu->ReadInput(cpu->horizontalAxis).axisRaw, c.forward);
        const std::size_t queued = cpu->inputHistory.size();
        cpu->DoFixedUpdate();
        // While frames remain, a step only removes one from the front. A new choice would have
        // made the queue longer.
        EXPECT_EQ(cpu->inputHistory.size(), queued - 1) << "one step handed out, nothing chosen yet";
        EXPECT_EQ(cpu->ReadInput(cpu->horizontalAxis).axisRaw, c.forward);
    }
}

// A directional jump presses the direction one step before Up and then waits out the delay. A
// straight jump is the single Up. After a walk the delay also comes first, so a backward jump then
// takes 7 + 2 + 7 = 16 steps.
TEST_F(DecisionLoop, JumpsAreTheirFramesAndWaitForAWalkToEnd) {
    const Sequence delay = Repeat({}, kJumpDelay);
    const struct {
        const char* output;
        bool afterAWalk;
        Sequence frames;
    } cases[] = {
        {O::JumpStraight, false, {{C::Up}}},
        {O::JumpBackward, false, Join({{C::Back}, {C::Up}}, delay)},
        {O::JumpForward, false, Join({{C::Foward}, {C::Up}}, delay)},
        {O::JumpStraight, true, Join(delay, {{C::Up}})},
        {O::JumpBackward, true, Join(delay, Join({{C::Back}, {C::Up}}, delay))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.output) + (c.afterAWalk ? " after a walk" : ""));
        // The last queued step is what the new reaction will follow. A horizontal value other than
        // 0 there means that a walk is still going on.
        cpu->inputHistory.back()[cpu->horizontalAxis] = InputSample(c.afterAWalk ? 1.0f : 0.0f);
        const auto chosen = Choose({{c.output, 1}});
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->name, c.output);
        // The whole sequence is compared, waits included, since a missing empty step would alter
        // the timing just as a wrong button would.
        EXPECT_EQ(chosen->sequence, c.frames);
    }
}

// Crouching adds Down to whatever the standing block presses. With block type None the frames are
// the same as for HoldBack, and with AutoBlock the standing block presses nothing at all.
TEST_F(DecisionLoop, BlockReactionsPressWhatTheBlockTypeAsksFor) {
    const struct {
        BlockType type;
        Frame stand;
        Frame crouch;
    } cases[] = {
        {BlockType::HoldBack, {C::Back}, {C::Down, C::Back}},
        {BlockType::HoldButton3, {C::Button3}, {C::Down, C::Button3}},
        {BlockType::None, {C::Back}, {C::Down, C::Back}},
        {BlockType::AutoBlock, {}, {C::Down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        PlimArvex::config->blockOptions->blockType = c.type;
        // The sequences are built here from the block type, so it has to be set first.
        cpu->HandleGameBegin(nullptr, nullptr, nullptr);
        EXPECT_EQ(cpu->standBlockSequence, Repeat(c.stand, kMoveFrames));
        // Blocking in the air uses the same frames as blocking on the ground; only CanReact tells
        // the two apart.
        EXPECT_EQ(cpu->jumpBlockSequence, Repeat(c.stand, kMoveFrames));
        EXPECT_EQ(cpu->crouchBlockSequence, Repeat(c.crouch, kMoveFrames));
    }
}

// Full compliance keeps only what matches the best candidate with frames; none keeps them all.
TEST_F(DecisionLoop, RuleComplianceDropsEveryWeakerCandidateBeforeTheDraw) {
    // Two candidates share the best weight, so full compliance still leaves a draw between them,
    // while the 0.3 and 0.1 fall away.
    const RuleBasedAI::Weights weights = {{O::MoveForward, 0.6f}, {O::Crouch, 0.6f}, {O::MoveBackward, 0.3f}, {O::Idle, 0.1f}};
    for (const float compliance : {1.0f, 0.0f}) {
        SCOPED_TRACE(compliance);
        tuned.advancedOptions->ruleCompliance = compliance;
        const auto chosen = Choose(weights);
        ASSERT_TRUE(chosen.has_value());
        if (compliance == 1) {
            EXPECT_FLOAT_EQ(chosen->weight, 0.6f);
            // The chosen candidate is taken out of the list, so one of the two best remains.
            ASSERT_EQ(cpu->candidates.size(), 1u) << "the other of the two best is left";
            EXPECT_FLOAT_EQ(cpu->candidates.front().weight, 0.6f);
        } else {
            // All four took part in the draw, and the chosen one has been removed.
            EXPECT_EQ(cpu->candidates.size(), 3u);
        }
    }
}

// The weights need not add up to 1: forward has 0.2 / (0.2 + 0.6) = 0.25 of the total. That is
// about 1000 of 4000 draws, and the tolerance of 0.03 allows 880 to 1120. The fixed seed makes the
// result repeatable.
TEST_F(DecisionLoop, TheDrawTakesEachCandidateInProportionToItsWeight) {
    platform::Random::Seed(11);
    constexpr int kDraws = 4000;
    int forward = 0;
    for (int i = 0; i < kDraws; ++i) forward += Choose({{O::MoveForward, 0.2f}, {O::MoveBackward, 0.6f}})->name == O::MoveForward;
    EXPECT_NEAR(forward / static_cast<double>(kDraws), 0.25, 0.03);
}

TEST_F(DecisionLoop, WithNothingToWeighItWaitsOneDecisionAndAStepAndWithoutAReadingItDecidesNothing) {
    // Candidates with a weight of 0 cannot be drawn, so the CPU falls back to Idle. It waits 0.31
    // * 60 = 18 whole steps plus one, all of them empty, and carries a weight of 1.
    const auto chosen = Choose({{O::MoveForward, 0}, {O::StandBlock, 0}});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, O::Idle);
    EXPECT_EQ(chosen->sequence, Repeat({}, 18 + 1));
    EXPECT_FLOAT_EQ(chosen->weight, 1);

    // No reading is different from a reading in which everything weighs 0: here no reaction comes
    // back at all, not even the idle wait.
    cpu->reactionWeights = nullptr;
    EXPECT_FALSE(cpu->ChooseReaction(self, opponent, platform::Time::fixedDeltaTime()).has_value());
}

// Two filters on, each output of a filter weighed alike, so every move scores the same: attack
// type 0.8 and distance 0.4.
TEST_F(DecisionLoop, AMoveScoresByTheSetsCalculationTimesItsAggressiveness) {
    AIReactionParameters& rp = tuned.advancedOptions->reactionParameters;
    rp = AIReactionParameters{};
    // Leaves only the attack type and distance filters on, so that just two numbers enter each
    // move's score.
    rp.enableGaugeFilter = rp.enableDamageFilter = rp.enableHitConfirmTypeFilter = rp.enableAttackSpeedFilter =
        rp.enableHitTypeFilter = false;
    RuleBasedAI::Weights weights;
    // Every output of a filter gets the same weight, so it does not matter which attack type or
    // preferred distance a move has.
    for (const char* output : attack_filters::kAttackType) weights[output] = 0.8f;
    for (const char* output : attack_filters::kDistance) weights[output] = 0.4f;
    cpu->reactionWeights = std::make_shared<const RuleBasedAI::Weights>(weights);
    tuned.advancedOptions->aggressiveness = 0.5f;

    using M = AttackDesirabilityCalculation;
    // From 0.8 and 0.4 the average is 0.6, the sum 1.2 is clamped to 1, the maximum is 0.8 and the
    // minimum 0.4. With an aggressiveness of 0.5 the final weights are 0.3, 0.5, 0.4 and 0.2.
    const struct {
        M method;
        bool ruleCompliant;
        float score;
    } cases[] = {{M::Average, true, 0.6f}, {M::ClampedSum, true, 1.0f}, {M::Max, true, 0.8f},
                 {M::Min, true, 0.4f},     {M::Average, false, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.method)) + (c.ruleCompliant ? "" : ", not compliant"));
        tuned.advancedOptions->attackDesirabilityCalculation = c.method;
        // AddAttackCandidates appends to the list, so leftovers from the case before would be
        // counted and checked again.
        cpu->candidates.clear();
        cpu->AddAttackCandidates(*self, *opponent, c.ruleCompliant);
        ASSERT_FALSE(cpu->candidates.empty());
        // When the rules are not followed, the moves share one score between them. With ten
        // candidates, for example, each would weigh 0.5 * 0.6 / 10 = 0.03.
        const float share = c.ruleCompliant ? 1.0f : static_cast<float>(cpu->candidates.size());
        for (const auto& candidate : cpu->candidates) EXPECT_FLOAT_EQ(candidate.weight, 0.5f * c.score / share) << candidate.name;
    }
}

// A behaviour change lasts the round; the next round returns to the set handed over, unless the
// configuration keeps behaviours.
TEST_F(DecisionLoop, AChangedBehaviourLastsUntilTheNextRound) {
    // A copy with its own address and name. The test compares addresses, so equal contents do not
    // blur which of the two sets is in use.
    AIInfo defensive = tuned;
    defensive.instructionsName = "Defensive";
    // The behaviour change looks up its target in the fighter's own list, so the defensive set has
    // to be registered there under Defensive.
    self->myInfo->aiInstructionsSet = {{DataRef<AIInfo>("defensive", &defensive), AIBehavior::Defensive}};
    // Round 1 does not bring the original set back, even without persistence. Later rounds do,
    // unless behaviours persist.
    const struct {
        int round;
        bool persistent;
        const AIInfo* after;
    } cases[] = {{2, false, &tuned}, {3, false, &tuned}, {1, false, &defensive}, {2, true, &defensive}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + (c.persistent ? " persistent" : ""));
        cpu->SetAIInformation(&tuned);
        const auto chosen = Choose({{O::ChangeBehaviour_Defensive, 1}});
        ASSERT_TRUE(chosen.has_value());
        // The change takes effect while the reaction is being chosen, so there is nothing to queue
        // and the CPU can choose again.
        EXPECT_TRUE(chosen->sequence.empty());
        ASSERT_EQ(cpu->aiInfo, &defensive);
        PlimArvex::config->aiOptions.persistentBehavior = c.persistent;
        cpu->HandleRoundBegins(c.round);
        EXPECT_EQ(cpu->aiInfo, c.after);
    }
}

// The readings about movement are seen from the CPU's side: toward the opponent is forward
// wherever it stands. A move's damage is read as a share of the opponent's life.
TEST_F(DecisionLoop, TheReadingMeasuresMovementTowardTheOpponentAndDamageAsAShareOfLife) {
    // Covers walking toward and away from the opponent on either side, and standing still. The
    // speed is the distance over the elapsed time: 1 unit in 0.5 seconds is 2, positive in both
    // directions.
    const struct {
        float selfFrom, selfTo, opponentX;
        HorizontalMovement movement;
        float speed;
    } cases[] = {{-3, -2, 3, HorizontalMovement::MovingForward, 2}, {3, 2, -3, HorizontalMovement::MovingForward, 2},
                 {-3, -4, 3, HorizontalMovement::MovingBack, 2},    {3, 4, -3, HorizontalMovement::MovingBack, 2},
                 {-3, -3, 3, HorizontalMovement::Still, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selfFrom) + " to " + std::to_string(c.selfTo));
        // Movement is measured against the positions remembered from the last reading. They are
        // written directly here, so no earlier reading is needed.
        cpu->previousSelfPosition = glm::vec3(c.selfFrom, 0, 0);
        cpu->previousOpponentPosition = glm::vec3(c.opponentX, 0, 0);
        self->transform()->SetPosition({c.selfTo, 0, 0});
        opponent->transform()->SetPosition({c.opponentX, 0, 0});
        cpu->EvaluateSituation(*self, *opponent, 0.5f);
        // The evaluation must have finished before its inputs are read, so each reading is
        // followed by this wait.
        cpu->evaluator->Wait();
        EXPECT_FLOAT_EQ(cpu->evaluator->GetInput(N::HorizontalMovement_Self), Number(c.movement));
        EXPECT_FLOAT_EQ(cpu->evaluator->GetInput(N::HorizontalMovementSpeed_Self), c.speed);
        // The opponent's remembered and current positions are the same, so the CPU's own movement
        // must not show up as the opponent's.
        EXPECT_FLOAT_EQ(cpu->evaluator->GetInput(N::HorizontalMovement_Opponent), Number(HorizontalMovement::Still));
    }

    PlimMoveInfo strike;
    strike.hits.resize(2);
    // The damage of all hits is added up before it is divided by the opponent's life points: (150
    // + 50) / 800 = 0.25.
    strike.hits[0].damageOnHit = 150;
    strike.hits[1].damageOnHit = 50;
    self->currentMove = std::make_shared<MoveInstance>(strike, "strike");
    opponent->myInfo->lifePoints = 800;
    cpu->EvaluateSituation(*self, *opponent, 0.5f);
    cpu->evaluator->Wait();
    EXPECT_FLOAT_EQ(cpu->evaluator->GetInput(N::Attacking_Damage_Self), 0.25f);
    EXPECT_FLOAT_EQ(cpu->evaluator->GetInput(N::Attacking_Self), Number(AIBoolean::TRUE));
}

}  // namespace
}  // namespace arvex::test
