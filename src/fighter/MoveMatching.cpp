// Move matching of PlimMoveSetScript: buffered input against the commands of the stance's moves,
// and the conditions under which a move may start.
#include <algorithm>
#include <optional>

#include "content/EnumTraits.h"
#include "content/FrameWindows.h"
#include "fighter/CommandMatching.h"
#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimMoveSetScript.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace arvex {

namespace {

// Turns a press or release into a private copy of the move it starts. GetMove runs up to two
// passes over the stance's moves through TryMatchMove: first the moves with a button sequence,
// while the input window is open, then those without one. The press is buffered between the
// passes, so a sequence is tested against earlier inputs only. lastButtonSequence_, chargeValues
// and lastTimePress_ carry the input history from call to call. ValidateMoveExecution and
// GetNextMove serve moves chosen without input and read the cancelable flags that playback raises
// on the running move's links.
constexpr int kButtons = 12;

// 0 for Button1 ... 11 for Button12; none for directions and Start.
std::optional<int> ButtonIndex(CommandInput input) {
    // Relies on the twelve buttons being numbered without gaps. Button3 gives 2, while an input
    // numbered below Button1 gives a negative index and is refused by the range test.
    const int index = EnumNumber(input) - EnumNumber(CommandInput::Button1);
    if (index < 0 || index >= kButtons) return std::nullopt;
    return index;
}

// Whether `configured` is the member for this button, in a list whose buttons run from `firstButton`.
template <class Choice>
bool IsConfiguredButton(CommandInput input, Choice configured, Choice firstButton) {
    // Maps by offset, so the configured enum must list its button members in the same order as
    // CommandInput. Button3 has index 2 and matches only the member two places after
    // `firstButton`.
    const auto button = ButtonIndex(input);
    return button && EnumNumber(configured) == EnumNumber(firstButton) + *button;
}

bool IsJumping(FighterState state) {
    return state == FighterState::StraightJump || state == FighterState::ForwardJump || state == FighterState::BackJump;
}

// Percent bounds of a condition; a value that is not a number lies in no range.
bool InPercentRange(float value, int begins, int ends) {
    // Both ends are inclusive: bounds of 20 and 50 accept 0.2 and 0.5 and refuse 0.51.
    return value >= static_cast<float>(begins) / 100.0f && value <= static_cast<float>(ends) / 100.0f;
}

// Every test has to pass for the entry to hold. `anyWhenStanding` lets a standing fighter through
// whatever state the entry names, but the distance, sub-state, blocking and stun tests still apply
// to it.
bool PassesEntry(const PossibleMoveStates& entry, const PlimControlsScript& fighter, bool anyWhenStanding) {
    const FighterState state = fighter.currentState;
    const FighterSubState subState = fighter.currentSubState;
    if (state != entry.possibleState && !(anyWhenStanding && state == FighterState::Stand)) return false;
    if (!InPercentRange(fighter.normalizedDistance, entry.proximityRangeBegins, entry.proximityRangeEnds)) return false;
    if (state == FighterState::Stand) {
        if (subState == FighterSubState::Resting && !entry.standBy) return false;
        if (subState == FighterSubState::MovingBack && !entry.movingBack) return false;
        if (subState == FighterSubState::MovingForward && !entry.movingForward) return false;
    } else if (IsJumping(state) && !InPercentRange(fighter.normalizedJumpArc, entry.jumpArcBegins, entry.jumpArcEnds)) {
        return false;
    }
    // Blocking counts by sub-state or by flag, and either one rules out an entry that does not
    // allow it.
    if (!entry.blocking && (subState == FighterSubState::Blocking || fighter.isBlocking)) return false;
    // An entry for the Down state accepts a stunned fighter even without its `stunned` flag.
    if (!entry.stunned && entry.possibleState != FighterState::Down && subState == FighterSubState::Stunned) return false;
    return true;
}

// A move with previous moves may only follow one of them.
bool FollowsPreviousMove(const PlimMoveInfo& move, const MoveInstance* currentMove) {
    // Moves are compared by moveName and not by address, because the running move is a copy of the
    // authored one.
    if (move.previousMoves.empty()) return true;
    if (!currentMove) return false;
    return std::any_of(move.previousMoves.begin(), move.previousMoves.end(), [&](const DataRef<PlimMoveInfo>& previous) {
        return previous && previous->moveName == currentMove->moveName;
    });
}

// Empty references in the list are skipped, so an unset entry never matches.
bool ListsMove(const FrameLink& link, const std::string& moveName) {
    return std::any_of(link.linkableMoves.begin(), link.linkableMoves.end(),
                       [&](const DataRef<PlimMoveInfo>& linked) { return linked && linked->moveName == moveName; });
}

}  // namespace

// `pressed` is taken by value, so the sorting done while matching never reaches the caller. The
// first move in list order that passes wins, which makes the order of `moves` a priority. Returns
// null when nothing fits.
std::shared_ptr<MoveInstance> PlimMoveSetScript::GetMove(std::vector<CommandInput> pressed, float chargeTime,
                                                         const MoveInstance* currentMove, bool inputUp,
                                                         bool forceExecution) {
    if (pressed.empty() || !moves || !controlsScript || !controlsScript->myInfo) return nullptr;
    const float now = platform::Time::time();
    // The window runs from the last buffered press, so each buffered press extends it. A pause
    // longer than executionTiming drops the whole history.
    if (now - lastTimePress_ <= controlsScript->myInfo->executionTiming) {
        LogButtonSequence(pressed);
        // A press that completes a sequence is neither buffered nor restarts the window.
        for (const auto& move : *moves)
            if (auto matched = TryMatchMove(move, currentMove, pressed, inputUp, true, false)) return matched;
    } else {
        ClearLastButtonSequence();
    }

    if (!forceExecution) {
        lastTimePress_ = now;
        // `pressed` may have been sorted by the sequence pass: of two inputs, the lower is buffered.
        if (!inputUp || lastButtonSequence_.empty()) {
            // One input is buffered per call, even for a chord. A release is buffered only when
            // the buffer is empty, so letting go of buttons does not break up a sequence in
            // progress.
            lastButtonSequence_.push_back(pressed[0]);
            if (chargeTime > 0) chargeValues[pressed[0]] = chargeTime;
        }
    }
    for (const auto& move : *moves)
        if (auto matched = TryMatchMove(move, currentMove, pressed, inputUp, false, forceExecution)) return matched;
    return nullptr;
}

std::shared_ptr<MoveInstance> PlimMoveSetScript::TryMatchMove(const DataRef<PlimMoveInfo>& move,
                                                              const MoveInstance* currentMove,
                                                              std::vector<CommandInput>& pressed, bool inputUp,
                                                              bool fromSequence, bool forceExecution) {
    // `move` is dereferenced unchecked, so the stance's list must hold no empty references.
    const PlimMoveInfo& candidate = *move;
    // Executions compare as sets of inputs; the authored move is shared and stays as written.
    const bool pressFits = (inputUp ? candidate.onReleaseExecution : candidate.onPressExecution) &&
                           fromSequence != candidate.buttonSequence.empty() &&
                           std::is_permutation(pressed.begin(), pressed.end(), candidate.buttonExecution.begin(),
                                               candidate.buttonExecution.end());
    // Most moves of a stance fail on these, which cost next to nothing, while the gates below walk
    // conditions and cancel lists. A passed gate only sorts `pressed`, so once it is in order the
    // gates can be skipped for a move that cannot match.
    if (!pressFits && std::is_sorted(pressed.begin(), pressed.end())) return nullptr;

    if (!HasEnoughGauge(static_cast<float>(candidate.gaugeUsage))) return nullptr;
    if (!FollowsPreviousMove(candidate, currentMove)) return nullptr;
    // The bool argument picks the overload that reads link flags: an open link with
    // ignorePlayerConditions lets its moves skip the stance and basic move conditions. Gauge and
    // previous moves were already checked and cannot be skipped.
    const bool conditionsIgnored = currentMove && SearchMove(candidate.moveName, currentMove->frameLinks, true);
    if (!conditionsIgnored && !PassesPlayerConditions(candidate)) return nullptr;

    std::sort(pressed.begin(), pressed.end());
    if (fromSequence && !MatchesSequence(candidate)) return nullptr;
    if (!pressFits) return nullptr;

    // A stored move of the same name is handed back as it is: no new copy, no FireMove, and no
    // test of the cancel window or the air limit.
    if (const auto& stored = controlsScript->storedMove; stored && stored->moveName == candidate.moveName) return stored;
    // Here the int argument picks the overload that reads the frame window. A running move can be
    // cancelled only into moves its links list around the current frame, unless the call is forced
    // or the buffer type is AnyMove.
    if (currentMove && !forceExecution && FighterConfig().executionBufferType != ExecutionBufferType::AnyMove &&
        !SearchMove(candidate.moveName, currentMove->frameLinks, currentMove->currentFrame.get()))
        return nullptr;

    auto copy = InstantiateMove(move);
    PlimArvex::FireMove(copy.get(), controlsScript->myInfo);
    // StartMove counts each move begun in the air. With possibleAirMoves at 1, the first finds a
    // total of 0 and passes, and the next finds 1 and gets null.
    if (IsJumping(controlsScript->currentState) && totalAirMoves >= controlsScript->myInfo->possibleAirMoves) return nullptr;
    return copy;
}

// Needs the charge of the first input, where the move asks for one, and then the inputs at the end
// of the buffer.
bool PlimMoveSetScript::MatchesSequence(const PlimMoveInfo& move) const {
    const std::vector<CommandInput>& sequence = move.buttonSequence;
    if (sequence.empty()) return false;
    // Written as "held at least", so a charge that is not a number never passes.
    if (move.chargeMove && !(chargeValues.at(sequence.front()) >= move.chargeTiming)) return false;
    // The sizes become int because the subtraction below may go under zero, which an unsigned size
    // would wrap into a huge number.
    const int buffered = static_cast<int>(lastButtonSequence_.size());
    const int length = static_cast<int>(sequence.size());
    if (buffered < length) return false;
    if (move.allowInputLeniency) {
        // With 8 buffered inputs, a length of 3 and a leniency of 2, start is 3 and the last five
        // inputs are searched. With 4 buffered it would be -1, and the clamp makes it 0, the whole
        // buffer.
        const int start = std::clamp(buffered - length - move.leniencyBuffer, 0, buffered);
        const std::vector<CommandInput> window(lastButtonSequence_.begin() + start, lastButtonSequence_.end());
        const auto candidate = MatchInOrder(sequence, window);
        return candidate && *candidate == sequence;
    }
    // Without leniency the newest inputs must be the sequence exactly: after A, C, B the sequence
    // A, B fails, because C, B is compared. The length test above keeps this iterator inside the
    // buffer.
    return std::equal(sequence.begin(), sequence.end(), lastButtonSequence_.end() - length);
}

// Both fighters must satisfy the move. Without an opponent it passes only if its opponent
// conditions are empty.
bool PlimMoveSetScript::PassesPlayerConditions(const PlimMoveInfo& move) const {
    const PlimControlsScript* self = controlsScript.get();
    const PlimControlsScript* opponent = self->opControlsScript.get();
    return ValidateMoveStances(move.selfConditions, self, false) &&
           ValidateMoveStances(move.opponentConditions, opponent, false) && ValidadeBasicMove(move.selfConditions, self) &&
           ValidadeBasicMove(move.opponentConditions, opponent);
}

void PlimMoveSetScript::LogButtonSequence(const std::vector<CommandInput>& pressed) const {
    const CharacterDebugInfo* debugInfo = controlsScript->debugInfo;
    if (!debugInfo || !debugInfo->buttonSequence) return;
    std::string text = "Sequence: ( ";
    for (CommandInput input : lastButtonSequence_) text += std::string(EnumName(input)) + " ";
    text += ") | Execution: ( ";
    for (CommandInput input : pressed) text += std::string(EnumName(input)) + " ";
    platform::Log::Info(text + ")");
}

// Charges are set to 0 and their keys stay, because MatchesSequence reads them with `at`, which
// throws for a missing key.
void PlimMoveSetScript::ClearLastButtonSequence() {
    lastButtonSequence_.clear();
    for (auto& [input, charge] : chargeValues) charge = 0;
}

// ---- Conditions ----

bool PlimMoveSetScript::ValidateMoveStances(const PlayerConditions& conditions, const PlimControlsScript* fighter,
                                            bool anyWhenStanding) const {
    // An empty list means no restriction and passes even without a fighter. Otherwise one fitting
    // entry is enough.
    if (conditions.possibleMoveStates.empty()) return true;
    if (!fighter) return false;
    return std::any_of(conditions.possibleMoveStates.begin(), conditions.possibleMoveStates.end(),
                       [&](const PossibleMoveStates& entry) { return PassesEntry(entry, *fighter, anyWhenStanding); });
}

bool PlimMoveSetScript::ValidadeBasicMove(const PlayerConditions& conditions, const PlimControlsScript* fighter) const {
    const auto& limitation = conditions.basicMoveLimitation;
    if (limitation.empty()) return true;
    return fighter && std::find(limitation.begin(), limitation.end(), fighter->currentBasicMove) != limitation.end();
}

// Unlike TryMatchMove, this accepts a standing fighter for any self state and asks whether a link
// is open now, without the early buffer frames. A running move without links blocks every other
// move.
bool PlimMoveSetScript::ValidateMoveExecution(const PlimMoveInfo* move) const {
    if (!move || !controlsScript) return false;
    const PlimControlsScript* self = controlsScript.get();
    const PlimControlsScript* opponent = self->opControlsScript.get();
    if (!ValidateMoveStances(move->selfConditions, self, true) || !ValidateMoveStances(move->opponentConditions, opponent, false) ||
        !ValidadeBasicMove(move->selfConditions, self) || !ValidadeBasicMove(move->opponentConditions, opponent) ||
        !HasEnoughGauge(static_cast<float>(move->gaugeUsage)))
        return false;
    const MoveInstance* currentMove = self->currentMove.get();
    if (!FollowsPreviousMove(*move, currentMove)) return false;
    if (!currentMove) return true;
    return !currentMove->frameLinks.empty() && SearchMove(move->moveName, currentMove->frameLinks, false);
}

// Only links open at this moment count, in authored order. A link that ignores inputs yields its
// first move at once; other links yield the first move that needs no button.
std::shared_ptr<MoveInstance> PlimMoveSetScript::GetNextMove(const PlimMoveInfo* move) const {
    if (!move) return nullptr;
    for (const FrameLink& link : move->frameLinks) {
        if (link.linkableMoves.empty() || !link.cancelable) continue;
        if (link.ignoreInputs) return InstantiateMove(link.linkableMoves.front());
        for (const auto& linked : link.linkableMoves)
            if (linked && linked->buttonExecution.empty()) return InstantiateMove(linked);
    }
    return nullptr;
}

// The caller owns the copy, so playback can write to it without touching the authored move.
std::shared_ptr<MoveInstance> PlimMoveSetScript::InstantiateMove(const DataRef<PlimMoveInfo>& move) {
    if (!move) return nullptr;
    return std::make_shared<MoveInstance>(*move, MoveAssetName(move));
}

// Copies only the move record of the running instance and passes the asset name on, since the copy
// has no reference to derive it from.
std::shared_ptr<MoveInstance> PlimMoveSetScript::InstantiateMove(const MoveInstance* move) {
    if (!move) return nullptr;
    return std::make_shared<MoveInstance>(*move, move->name);
}

// With the gauge switched off every cost is affordable. With it on, a cost equal to the current
// points still passes.
bool PlimMoveSetScript::HasEnoughGauge(float gaugeUsage) const {
    if (!OptionsOrDefault(FighterConfig().gameGUI).hasGauge) return true;
    const PlimCharacterInfo* character = controlsScript ? controlsScript->myInfo : nullptr;
    return character && gaugeUsage <= character->currentGaugePoints.get();
}

bool PlimMoveSetScript::SearchMove(const std::string& moveName, const MoveList& list) {
    return std::any_of(list.begin(), list.end(), [&](const DataRef<PlimMoveInfo>& move) { return move && move->moveName == moveName; });
}

// The buffer opens the window early only: with a begin of 10 and a buffer of 3 it starts from 7,
// and its end does not move.
bool PlimMoveSetScript::SearchMove(const std::string& moveName, const std::vector<FrameLink>& links, int frame) {
    const int buffer = FighterConfig().executionBufferTime;
    return std::any_of(links.begin(), links.end(), [&](const FrameLink& link) {
        return InCancelWindow(frame, link.activeFramesBegins - buffer, link.activeFramesEnds) && ListsMove(link, moveName);
    });
}

// Reads the cancelable flags that StepCancelWindows set on its last step, so the answer already
// includes hit, block and parry confirms.
bool PlimMoveSetScript::SearchMove(const std::string& moveName, const std::vector<FrameLink>& links,
                                   bool onlyIgnoringConditions) {
    return std::any_of(links.begin(), links.end(), [&](const FrameLink& link) {
        return link.cancelable && (!onlyIgnoringConditions || link.ignorePlayerConditions) && ListsMove(link, moveName);
    });
}

bool PlimMoveSetScript::CompareBlockButtons(CommandInput input) {
    return IsConfiguredButton(input, FighterBlockOptions().blockType, BlockType::HoldButton1);
}

bool PlimMoveSetScript::CompareParryButtons(CommandInput input) {
    return IsConfiguredButton(input, FighterBlockOptions().parryType, ParryType::TapButton1);
}

}  // namespace arvex
