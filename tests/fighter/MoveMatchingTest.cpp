// Matching buffered input to the fixture fighter's moves on the game clock: presses, sequences in
// and out of the buffer, charges, releases, leniency, cancel windows, and the move conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "fighter/MoveSetFixture.h"

namespace arvex::test {
namespace {

using enum CommandInput;

// One input event, `frames` frames (1/60 s each) after the one before.
struct Input {
    std::vector<CommandInput> pressed;
    // The wait comes before the event, so the default puts inputs 5/60 s, about 0.083 s, apart,
    // well inside the 0.3 s timing.
    int frames = 5;
    // True makes the event a release instead of a press; a move authored for one does not answer
    // the other.
    bool up = false;
    // How long the input was held, handed to the matcher as it stands: in the cases below 1.2 is
    // enough for the charge move and 0.8 is not.
    float charge = 0;
};
constexpr int kLongPause = 30;  // 0.5 s: past the fixture's 0.3 s execution timing

// Feeds input events straight to GetMove and advances time only through Frames, so each test
// decides which presses fall within the execution timing. Tests that need a running move put it in
// fighter->currentMove themselves.
class MoveMatching : public MoveSetFixture {
protected:
    void SetUp() override {
        MoveSetFixture::SetUp();
        Build();
        // Moves the clock past the execution timing before a test's first press. The listener
        // comes last, so movesFired holds only what the test itself raises.
        Frames(kLongPause);
        PlimArvex::OnMove.Subscribe(MoveHandler([this](const PlimMoveInfo* move, const PlimCharacterInfo*) {
            movesFired.push_back(move->moveName);
        }));
    }

    // The asset name of what the last event matched; "" for nothing.
    std::string Play(const std::vector<Input>& script) {
        // Overwritten by each event, so a match earlier in the script is lost and only the last
        // event decides the result.
        std::shared_ptr<MoveInstance> matched;
        for (const Input& input : script) {
            Frames(input.frames);
            // The running move goes along because its cancel windows limit what may match; it is
            // null when the fighter is idle. The match is only returned here, not made the current
            // move.
            matched = moveSet->GetMove(input.pressed, input.charge, fighter->currentMove.get(), input.up);
        }
        return matched ? matched->name : "";
    }

    // A single press with no charge, at the current clock time: call Frames first if it must be
    // later than the previous event. It returns the instance itself, so a test can check identity
    // as well as name.
    std::shared_ptr<MoveInstance> Press(std::vector<CommandInput> pressed, bool forceExecution = false) {
        return moveSet->GetMove(std::move(pressed), 0, fighter->currentMove.get(), false, forceExecution);
    }

    // An in-code variant of a fixture move, added to the fighter's list under its own asset name.
    PlimMoveInfo& AddVariant(const std::string& of, const std::string& name) {
        // Each variant has its own allocation, so the returned reference and the pointer in the
        // move list stay valid when a later call grows the vector.
        variants.push_back(std::make_unique<PlimMoveInfo>(Authored(of)));
        variants.back()->moveName = name;
        // Goes in at the front because tests take the jab from moves->back(). The list points at
        // the variant, so fields changed after this call still count in matching.
        moveSet->moves->insert(moveSet->moves->begin(), DataRef<PlimMoveInfo>("fighter/moves/" + name + ".json", variants.back().get()));
        return *variants.back();
    }

    std::vector<std::string> movesFired;
    std::vector<std::unique_ptr<PlimMoveInfo>> variants;
};

// A motion that fails falls back to what its last button matches alone. Down, Foward and Button1
// five frames apart give the fireball; with 30 frames before Button1 the motion has expired and
// the same button gives the jab. Button2 has no such fallback, so a failed charge matches nothing.
TEST_F(MoveMatching, CommandsMatchOnlyWithTheirWholeSequenceInsideTheExecutionTiming) {
    const struct {
        const char* name;
        std::vector<Input> script;
        const char* expected;
    } cases[] = {
        {"a press", {{{Button1}}}, "jab"},
        {"a motion then its button", {{{Down}}, {{Foward}}, {{Button1}}}, "fireball"},
        {"the button too late", {{{Down}}, {{Foward}}, {{Button1}, kLongPause}}, "jab"},
        {"the motion too slow", {{{Down}}, {{Foward}, kLongPause}, {{Button1}}}, "jab"},
        {"an extra input inside the motion", {{{Down}}, {{Back}}, {{Foward}}, {{Button1}}}, "jab"},
        {"the motion long before, other presses since", {{{Down}}, {{Foward}}, {{Button3}}, {{Button1}}}, "jab"},
        {"two buttons in execution order", {{{Button2, Button1}}}, "grab"},
        {"two buttons the other way round", {{{Button1, Button2}}}, "grab"},
        {"a press of a release move", {{{Button4}}}, ""},
        {"a release of a release move", {{{Button4}, 5, true}}, "release-kick"},
        {"a release of a press move", {{{Button1}, 5, true}}, ""},
        {"a long enough charge", {{{Back}, kLongPause, true, 1.2f}, {{Foward}}, {{Button2}}}, "charge-rush"},
        {"a short charge", {{{Back}, kLongPause, true, 0.8f}, {{Foward}}, {{Button2}}}, ""},
        // A release is buffered only into an empty buffer: here the charge is never recorded.
        {"a charge released inside a sequence", {{{Down}}, {{Back}, 5, true, 1.2f}, {{Foward}}, {{Button2}}}, ""},
    };
    for (const auto& c : cases) {
        // Clearing the buffer and pausing after each case keep one script's inputs from becoming
        // the start of the next one's sequence.
        moveSet->ClearLastButtonSequence();
        EXPECT_EQ(Play(c.script), c.expected) << c.name;
        Frames(kLongPause);
    }
}

TEST_F(MoveMatching, APressThatCompletesASequenceIsNotBuffered) {
    EXPECT_EQ(Play({{{Down}}, {{Foward}}}), "");
    // The time of the Foward press, which the buffer must still report after Button1 has completed
    // the fireball five frames later.
    const float foward = moveSet->lastTimePress();
    EXPECT_EQ(Play({{{Button1}}}), "fireball");
    EXPECT_EQ(moveSet->lastButtonSequence(), (std::vector<CommandInput>{Down, Foward}));
    EXPECT_EQ(moveSet->lastTimePress(), foward);

    // Nothing pressed changes nothing.
    Frames(3);
    EXPECT_EQ(Press({}), nullptr);
    EXPECT_EQ(moveSet->lastButtonSequence(), (std::vector<CommandInput>{Down, Foward}));
    EXPECT_EQ(moveSet->lastTimePress(), foward);

    // Past the timing the buffer starts again from the new press.
    EXPECT_EQ(Play({{{Button3}, kLongPause}}), "rising");
    EXPECT_EQ(moveSet->lastButtonSequence(), (std::vector<CommandInput>{Button3}));
    // The events that matched nothing, the empty press among them, raised no move event.
    EXPECT_EQ(movesFired, (std::vector<std::string>{"fireball", "rising"}));
}

TEST_F(MoveMatching, TwoInputsAreComparedAsASetAndTheLowerIsBuffered) {
    // Up is five frames old and still buffered, so the pair adds one entry behind it: Button1, the
    // lower of the two, whichever was given first.
    EXPECT_EQ(Play({{{Up}}, {{Button2, Button1}}}), "grab");
    EXPECT_EQ(moveSet->lastButtonSequence(), (std::vector<CommandInput>{Up, Button1}));
    // The authored move is shared by both fighters: it keeps its buttons as written.
    EXPECT_EQ(Authored("grab").buttonExecution, (std::vector<CommandInput>{Button2, Button1}));
}

// Leniency forgives extra inputs, not a wrong order. For Down, Foward the buffer Down, Back,
// Foward has one extra input and passes with an allowance of 1; Down, Back, Up, Foward has two and
// fails. Foward before Down fails even with 3 allowed.
TEST_F(MoveMatching, LeniencyFindsAMotionAmongExtraInputs) {
    PlimMoveInfo& lenient = AddVariant("fireball", "lenient-fireball");
    lenient.allowInputLeniency = true;
    // A button of its own, so that neither the strict fireball nor the jab can answer in the
    // variant's place.
    lenient.buttonExecution = {Button5};
    PlimMoveInfo& doubled = AddVariant("fireball", "double-down");
    doubled.allowInputLeniency = true;
    // A repeated input: under leniency one buffered Down satisfies both entries, even with no
    // extra inputs allowed.
    doubled.buttonSequence = {Down, Down};
    doubled.buttonExecution = {Button6};

    const struct {
        const char* name;
        int leniencyBuffer;
        std::vector<Input> script;
        const char* expected;
    } cases[] = {
        {"one extra input, one allowed", 1, {{{Down}}, {{Back}}, {{Foward}}, {{Button5}}}, "lenient-fireball"},
        {"one extra input, none allowed", 0, {{{Down}}, {{Back}}, {{Foward}}, {{Button5}}}, ""},
        {"two extra inputs, one allowed", 1, {{{Down}}, {{Back}}, {{Up}}, {{Foward}}, {{Button5}}}, ""},
        {"the motion out of order", 3, {{{Foward}}, {{Down}}, {{Button5}}}, ""},
        {"one Down serves both", 0, {{{Back}}, {{Down}}, {{Button6}}}, "double-down"},
    };
    for (const auto& c : cases) {
        lenient.leniencyBuffer = doubled.leniencyBuffer = c.leniencyBuffer;
        moveSet->ClearLastButtonSequence();
        EXPECT_EQ(Play(c.script), c.expected) << c.name;
        Frames(kLongPause);
    }
}

TEST_F(MoveMatching, ARunningMoveAcceptsTheNextOnlyInsideItsCancelWindow) {
    // The buffer time is taken off the start of the window only: 6 - 2 = 4, while the end stays at
    // 9. Hence frames 3 and 10 fail and 4 and 9 pass.
    config->executionBufferTime = 2;  // the jab's window [6, 9] opens from frame 4
    fighter->currentMove = PlimMoveSetScript::InstantiateMove(moveSet->moves->back());
    ASSERT_EQ(fighter->currentMove->name, "jab");
    const struct {
        int frame;
        ExecutionBufferType bufferType;
        bool matches;
    } cases[] = {
        {3, ExecutionBufferType::OnlyMoveLinks, false}, {4, ExecutionBufferType::OnlyMoveLinks, true},
        {9, ExecutionBufferType::OnlyMoveLinks, true},  {10, ExecutionBufferType::OnlyMoveLinks, false},
        {10, ExecutionBufferType::NoBuffer, false},     {10, ExecutionBufferType::AnyMove, true},
    };
    for (const auto& c : cases) {
        config->executionBufferType = c.bufferType;
        // The frame is set by hand, so the jab does not advance during the pause that follows.
        fighter->currentMove->currentFrame = c.frame;
        Frames(kLongPause);
        EXPECT_EQ(Press({Button1}) != nullptr, c.matches) << "frame " << c.frame << " " << EnumName(c.bufferType);
    }

    // Forced, a move starts outside every window and leaves a live buffer as it was.
    config->executionBufferType = ExecutionBufferType::OnlyMoveLinks;
    EXPECT_EQ(Play({{{Down}, kLongPause}}), "");
    // Three frames keep Down live but move the clock on, so a press that wrongly updated the
    // buffer's time would show.
    Frames(3);
    const auto buffer = moveSet->lastButtonSequence();
    const float lastPress = moveSet->lastTimePress();
    EXPECT_NE(Press({Button1}, true), nullptr);
    EXPECT_EQ(moveSet->lastButtonSequence(), buffer);
    EXPECT_EQ(moveSet->lastTimePress(), lastPress);
}

TEST_F(MoveMatching, TheStoredMoveComesBackItselfAndAirMovesAreLimited) {
    fighter->storedMove = PlimMoveSetScript::InstantiateMove(moveSet->moves->back());
    // The same instance is expected, not a fresh one of the same move, and no move event is raised
    // for it.
    EXPECT_EQ(Press({Button1}), fighter->storedMove);
    EXPECT_TRUE(movesFired.empty());
    // Must be cleared, or the presses below could be answered by the stored jab instead of by the
    // air limit.
    fighter->storedMove = nullptr;

    fighter->currentState = FighterState::ForwardJump;
    // Counts air moves already used: at 1 the jab is withheld, at 0 it is allowed. The event is
    // raised before the limit is applied, so movesFired lists the jab although nothing was
    // returned.
    moveSet->totalAirMoves = 1;
    EXPECT_EQ(Press({Button1}), nullptr);
    EXPECT_EQ(movesFired, (std::vector<std::string>{"jab"}));  // raised all the same
    moveSet->totalAirMoves = 0;
    EXPECT_NE(Press({Button1}), nullptr);
}

TEST_F(MoveMatching, TheSequenceDebugLineShowsBufferAndExecution) {
    CharacterDebugInfo debugInfo;
    debugInfo.buttonSequence = true;
    fighter->debugInfo = &debugInfo;
    // Button1 completes the fireball and is not buffered, which is why the line shows it under
    // Execution and not in the sequence.
    Play({{{Down}}, {{Foward}}, {{Button1}}});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Sequence: ( Down Foward ) | Execution: ( Button1 )"));
}

// Ranges are authored in percent and compared with values from 0 to 1: a distance of 0.5 passes an
// end of 50, which is inclusive, and fails one of 40. A jump arc beginning at 50 rejects 0.4 and
// accepts 0.6. A NaN distance fits no range.
TEST_F(MoveMatching, MoveStatesPassWhenOneEntryHoldsEverywhere) {
    using Setup = std::function<void(PossibleMoveStates&, PlimControlsScript&)>;
    const struct {
        const char* name;
        Setup setup;
        // Passed as the last argument of ValidateMoveStances: when true, a standing fighter passes
        // an entry written for another state.
        bool anyWhenStanding;
        bool expected;
    } cases[] = {
        {"a crouch entry while standing", [](auto& e, auto&) { e.possibleState = FighterState::Crouch; }, false, false},
        {"a crouch entry, any state when standing", [](auto& e, auto&) { e.possibleState = FighterState::Crouch; }, true, true},
        {"closer than the range ends", [](auto& e, auto& f) { e.proximityRangeEnds = 50; f.normalizedDistance = 0.5f; }, false, true},
        {"farther than the range ends", [](auto& e, auto& f) { e.proximityRangeEnds = 40; f.normalizedDistance = 0.5f; }, false, false},
        {"no distance at all", [](auto&, auto& f) { f.normalizedDistance = std::numeric_limits<float>::quiet_NaN(); }, false, false},
        {"resting without stand-by", [](auto& e, auto&) { e.standBy = false; }, false, false},
        {"walking without stand-by", [](auto& e, auto& f) { e.standBy = false; f.currentSubState = FighterSubState::MovingForward; }, false, true},
        {"walking back where it may not", [](auto& e, auto& f) { e.movingBack = false; f.currentSubState = FighterSubState::MovingBack; }, false, false},
        {"early in the jump", [](auto& e, auto& f) { e.possibleState = f.currentState = FighterState::ForwardJump; e.jumpArcBegins = 50; f.normalizedJumpArc = 0.4f; }, false, false},
        {"late in the jump", [](auto& e, auto& f) { e.possibleState = f.currentState = FighterState::ForwardJump; e.jumpArcBegins = 50; f.normalizedJumpArc = 0.6f; }, false, true},
        {"blocking", [](auto&, auto& f) { f.isBlocking = true; }, false, false},
        {"blocking where it may", [](auto& e, auto& f) { e.blocking = true; f.isBlocking = true; }, false, true},
        {"stunned", [](auto&, auto& f) { f.currentSubState = FighterSubState::Stunned; }, false, false},
        {"stunned on the ground", [](auto& e, auto& f) { e.possibleState = f.currentState = FighterState::Down; f.currentSubState = FighterSubState::Stunned; }, false, true},
    };
    for (const auto& c : cases) {
        // A new fighter and new conditions for each case, since the setups change both.
        StillFighter standing;
        PlayerConditions conditions;
        conditions.possibleMoveStates.resize(1);
        c.setup(conditions.possibleMoveStates[0], standing);
        EXPECT_EQ(moveSet->ValidateMoveStances(conditions, &standing, c.anyWhenStanding), c.expected) << c.name;
    }
    // With no entries there is nothing to check, so the fighter is not needed and may be null.
    EXPECT_TRUE(moveSet->ValidateMoveStances(PlayerConditions{}, nullptr));
}

TEST_F(MoveMatching, ConditionsOfAMoveKeepItFromMatching) {
    PlimMoveInfo& afterJab = AddVariant("rising", "after-jab");
    afterJab.buttonExecution = {Button7};
    // Matches only while the jab is the running move: the first press of Button7 finds none and
    // fails, the second succeeds.
    afterJab.previousMoves = {DataRef<PlimMoveInfo>("fighter/moves/jab.json", &Authored("jab"))};
    PlimMoveInfo& costly = AddVariant("rising", "costly");
    costly.buttonExecution = {Button8};
    costly.gaugeUsage = 50;
    PlimMoveInfo& fromIdle = AddVariant("rising", "from-idle");
    fromIdle.buttonExecution = {Button9};
    fromIdle.selfConditions.basicMoveLimitation = {BasicMoveId::Idle};

    // The new jab instance is not in its cancel window, and its links do not list these variants;
    // AnyMove lets them match while it runs, so only their own conditions decide.
    config->executionBufferType = ExecutionBufferType::AnyMove;
    EXPECT_EQ(Press({Button7}), nullptr);
    fighter->currentMove = PlimMoveSetScript::InstantiateMove(moveSet->moves->back());
    EXPECT_NE(Press({Button7}), nullptr);

    EXPECT_EQ(Press({Button8}), nullptr);
    character->currentGaugePoints = 50;
    EXPECT_NE(Press({Button8}), nullptr);
    config->gameGUI = GameGUI{};
    // Without a gauge in the GUI the cost is not checked: the move costing 50 matches with 0
    // points.
    config->gameGUI->hasGauge = false;
    character->currentGaugePoints = 0;
    EXPECT_NE(Press({Button8}), nullptr);

    fighter->currentBasicMove = BasicMoveId::Crouching;
    EXPECT_EQ(Press({Button9}), nullptr);
    fighter->currentBasicMove = BasicMoveId::Idle;
    EXPECT_NE(Press({Button9}), nullptr);
}

TEST_F(MoveMatching, CancelWindowsOfferFollowUpsAndDecideWhetherAMoveMayStart) {
    PlimMoveInfo& followUp = AddVariant("rising", "follow-up");
    // GetNextMove is given no input, so a follow-up it can offer must need no button.
    followUp.buttonExecution.clear();
    // A local copy, so that opening the window and adding a link leave the shared authored jab
    // alone.
    PlimMoveInfo jab = Authored("jab");
    jab.frameLinks[0].linkableMoves.push_back(DataRef<PlimMoveInfo>("fighter/moves/follow-up.json", &followUp));

    EXPECT_EQ(moveSet->GetNextMove(&jab), nullptr);  // not open
    jab.frameLinks[0].cancelable = true;
    ASSERT_NE(moveSet->GetNextMove(&jab), nullptr);
    EXPECT_EQ(moveSet->GetNextMove(&jab)->name, "follow-up");
    // The jab's own entry comes before the follow-up but needs a button, so it was passed over
    // above. With inputs ignored, the first entry wins.
    jab.frameLinks[0].ignoreInputs = true;
    EXPECT_EQ(moveSet->GetNextMove(&jab)->name, "jab");

    const PlimMoveInfo& rising = Authored("rising");
    EXPECT_TRUE(moveSet->ValidateMoveExecution(&rising));
    fighter->currentMove = std::make_shared<MoveInstance>(jab, "jab");
    EXPECT_TRUE(moveSet->ValidateMoveExecution(&Authored("jab")));
    // The follow-up in the list is a copy of rising under another name, and that does not make
    // rising itself linkable.
    EXPECT_FALSE(moveSet->ValidateMoveExecution(&rising));
    // Closed on the running instance, which is what ValidateMoveExecution consults; being listed
    // as a link is not enough once the window is shut.
    fighter->currentMove->frameLinks[0].cancelable = false;
    EXPECT_FALSE(moveSet->ValidateMoveExecution(&Authored("jab")));
}

TEST_F(MoveMatching, BlockAndParryButtonsFollowTheConfiguredButton) {
    config->blockOptions = BlockOptions{};
    config->blockOptions->blockType = BlockType::HoldButton3;
    config->blockOptions->parryType = ParryType::TapButton12;
    EXPECT_TRUE(PlimMoveSetScript::CompareBlockButtons(Button3));
    EXPECT_FALSE(PlimMoveSetScript::CompareBlockButtons(Button4));
    EXPECT_FALSE(PlimMoveSetScript::CompareBlockButtons(Back));
    EXPECT_TRUE(PlimMoveSetScript::CompareParryButtons(Button12));
    EXPECT_FALSE(PlimMoveSetScript::CompareParryButtons(Start));
    // HoldBack blocks with a direction, so Button1 does not count as a block button.
    config->blockOptions->blockType = BlockType::HoldBack;
    EXPECT_FALSE(PlimMoveSetScript::CompareBlockButtons(Button1));
}

}  // namespace
}  // namespace arvex::test
