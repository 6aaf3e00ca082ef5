// A reading of the fight for the rule-based opponent: twenty values about each fighter set as the
// inputs of its evaluator, and the reactions that are possible now requested as outputs.
#include <cmath>
#include <limits>

#include "fighter/PlimControlsScript.h"
#include "input/ai/AttackFilters.h"
#include "input/ai/FighterReadings.h"
#include "input/ai/RuleBasedAI.h"
#include "match/PlimArvex.h"

namespace arvex {
namespace {

using O = AIOutputNames;
using namespace fighter_readings;

// Lies in no label of any variable.
constexpr float kNoValue = std::numeric_limits<float>::lowest();

// The rules see enumerations as their numeric values, so renumbering one of them changes what the
// readings mean to the labels.
float Number(auto value) { return static_cast<float>(static_cast<int>(value)); }

// A move's preferable band sits at the anchor of the distance label of that name, so a rule on
// "Attacking_PreferableDistance IS Close" fires for moves made for close range.
float BandAnchor(DistanceBand band, const DistanceDefinitions& d) {
    // A move without one of these bands gets the value that lies in no label, so no distance label
    // matches it.
    switch (band) {
        case DistanceBand::VeryClose: return d.veryClose;
        case DistanceBand::Close: return d.close;
        case DistanceBand::Mid: return d.mid;
        case DistanceBand::Far: return d.far;
        case DistanceBand::VeryFar: return d.veryFar;
        default: return kNoValue;
    }
}

// Where a fighter holds its guard: Air (0) while airborne, Low (2) crouching, High (1) standing;
// not blocking lies in no label, so "Blocking_X IS High" means a standing guard.
float BlockPosition(const PlimControlsScript& fighter) {
    if (!fighter.isBlocking) return kNoValue;
    if (Airborne(fighter.currentState)) return Number(BlockingPosition::Air);
    return Number(fighter.currentState == FighterState::Crouch ? BlockingPosition::Low : BlockingPosition::High);
}

// Builds one fighter's values, indexed by AISituation. Both fighters need their myInfo, and
// velocityX must already be oriented, since its sign decides between forward and back. An entry
// that is not set stays 0, which can be a real value, so a situation that does not apply must be
// given kNoValue explicitly.
std::array<float, kAISituationCount> Readings(const PlimControlsScript& f, const PlimControlsScript& other, float velocityX,
                                              const DistanceDefinitions& distances) {
    using S = AISituation;
    std::array<float, kAISituationCount> values{};
    const auto set = [&values](S situation, float value) { values[static_cast<std::size_t>(situation)] = value; };
    const PlimCharacterInfo& info = *f.myInfo;
    set(S::Attacking, Number(f.currentMove ? AIBoolean::TRUE : AIBoolean::FALSE));
    if (const MoveInstance* m = f.currentMove.get()) {
        // The two speed classifications are shifted down by one, so the enumerator with value 1
        // reads as 0. Damage is a share of the other fighter's full life, while gauge usage is a
        // share of this fighter's own maximum.
        const MoveClassification& mc = m->moveClassification;
        set(S::Attacking_AttackType, Number(mc.attackType));
        set(S::Attacking_Damage, Fraction(TotalDamage(*m), static_cast<float>(other.myInfo->lifePoints)));
        set(S::Attacking_GaugeUsage, Fraction(static_cast<float>(m->gaugeUsage), static_cast<float>(info.maxGaugePoints)));
        set(S::Attacking_HitConfirmType, Number(mc.hitConfirmType));
        set(S::Attacking_StartupSpeed, Number(mc.startupSpeed) - 1);
        set(S::Attacking_RecoverySpeed, Number(mc.recoverySpeed) - 1);
        set(S::Attacking_HitType, Number(mc.hitType));
        set(S::Attacking_FrameData, Number(m->currentFrameData.get()));
        set(S::Attacking_PreferableDistance, BandAnchor(mc.preferableDistance, distances));
    } else {
        // Without a move, zeros here would look like genuine classifications and could fire rules
        // about attacks that are not happening.
        for (S situation : {S::Attacking_AttackType, S::Attacking_Damage, S::Attacking_GaugeUsage, S::Attacking_HitConfirmType,
                            S::Attacking_StartupSpeed, S::Attacking_RecoverySpeed, S::Attacking_HitType,
                            S::Attacking_FrameData, S::Attacking_PreferableDistance})
            set(situation, kNoValue);
    }
    set(S::Blocking, BlockPosition(f));
    set(S::Distance, f.normalizedDistance);
    set(S::Down, Number(f.currentState == FighterState::Down ? AIBoolean::TRUE : AIBoolean::FALSE));
    set(S::Gauge, Fraction(info.currentGaugePoints, static_cast<float>(info.maxGaugePoints)));
    set(S::Health, Fraction(info.currentLifePoints, static_cast<float>(info.lifePoints)));
    // Tiny velocities count as standing still, so rounding in the positions does not read as
    // movement. Direction and speed are separate inputs: a velocity of -3 becomes MovingBack with
    // a speed of 3.
    if (std::fabs(velocityX) < 1e-5f) {
        set(S::HorizontalMovement, Number(HorizontalMovement::Still));
        set(S::HorizontalMovementSpeed, 0);
    } else if (velocityX > 0) {
        set(S::HorizontalMovement, Number(HorizontalMovement::MovingForward));
        set(S::HorizontalMovementSpeed, velocityX);
    } else {
        set(S::HorizontalMovement, Number(HorizontalMovement::MovingBack));
        set(S::HorizontalMovementSpeed, -velocityX);
    }
    set(S::JumpArc, f.normalizedJumpArc);
    set(S::Stunned, Number(f.currentSubState == FighterSubState::Stunned ? AIBoolean::TRUE : AIBoolean::FALSE));
    // Crouching is tested first, then airborne states; every other state reads as Standing.
    const VerticalMovement vertical = f.currentState == FighterState::Crouch ? VerticalMovement::Crouching
                                      : Airborne(f.currentState)             ? VerticalMovement::Jumping
                                                                             : VerticalMovement::Standing;
    set(S::VerticalMovement, Number(vertical));
    return values;
}

// Pairs an output name with the type CanReact needs to decide whether to request it.
struct RequestedReaction {
    const char* output;
    AIReactionType type;
};

// Holds the same ten reactions as the table the choice walks through. A reaction missing here
// would not be requested, and ChooseReaction skips outputs that the weights do not contain.
constexpr RequestedReaction kRequestOrder[] = {
    {O::Crouch, AIReactionType::Crouch},           {O::CrouchBlock, AIReactionType::CrouchBlock},
    {O::Idle, AIReactionType::Idle},               {O::JumpBackward, AIReactionType::JumpBack},
    {O::JumpBlock, AIReactionType::JumpBlock},     {O::JumpForward, AIReactionType::JumpForward},
    {O::JumpStraight, AIReactionType::JumpStraight}, {O::MoveBackward, AIReactionType::MoveBack},
    {O::MoveForward, AIReactionType::MoveForward}, {O::StandBlock, AIReactionType::StandBlock},
};

}  // namespace

// Takes one reading: measures velocities, fills the evaluator's inputs for both fighters, then
// starts the evaluation of the reactions possible now. The elapsed time since the previous reading
// must be greater than zero because it divides the displacement, and the installed set must have
// its distance definitions.
void RuleBasedAI::EvaluateSituation(const PlimControlsScript& self, const PlimControlsScript& opponent, float elapsed) {
    if (!self.myInfo || !opponent.myInfo || !evaluator) return;
    const glm::vec3 p = self.transform()->position();
    const glm::vec3 q = opponent.transform()->position();
    // On the first reading the previous position is the present one, so the velocity is zero and
    // the fighter reads as Still.
    if (!previousSelfPosition) previousSelfPosition = p;
    if (!previousOpponentPosition) previousOpponentPosition = q;
    glm::vec3 vs = (p - *previousSelfPosition) / elapsed;
    glm::vec3 vo = (q - *previousOpponentPosition) / elapsed;
    // Both measured with +x pointing from the AI's fighter towards its opponent.
    if (q.x < p.x) {
        // With the AI at x = 4 after 5, its opponent at 2 and 0.5 s elapsed, the raw velocity is
        // -2 and becomes +2, an approach.
        vs.x = -vs.x;
        vo.x = -vo.x;
    }
    // Stored only after the velocities are taken; any earlier, and every displacement would be
    // zero.
    previousSelfPosition = p;
    previousOpponentPosition = q;

    const DistanceDefinitions& distances = *aiInfo->aiDefinitions->distance;
    const auto own = Readings(self, opponent, vs.x, distances);
    const auto theirs = Readings(opponent, self, vo.x, distances);
    // Every input is written on each reading, including those without a value, so nothing from an
    // earlier move lingers in the evaluator.
    for (int k = 0; k < kAISituationCount; ++k) {
        const auto situation = static_cast<AISituation>(k);
        evaluator->SetInput(AIInputName(situation, TargetCharacter::Self), own[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < kAISituationCount; ++k) {
        const auto situation = static_cast<AISituation>(k);
        evaluator->SetInput(AIInputName(situation, TargetCharacter::Opponent), theirs[static_cast<std::size_t>(k)]);
    }

    std::vector<std::string> outputs;
    // Only reactions possible now are requested, so the presence of an output in the weights later
    // means that it was open when the fight was read.
    for (const RequestedReaction& reaction : kRequestOrder)
        if (CanReact(reaction.type, &self, &opponent)) outputs.emplace_back(reaction.output);
    if (CanReact(AIReactionType::PlayMove, &self, &opponent)) {
        // This output also acts as a marker: ChooseReaction scores attack moves only if the
        // weights contain it. The filter outputs join it because they serve nothing but that
        // scoring.
        outputs.emplace_back(O::PlayMove_RandomAttack);
        attack_filters::AppendEnabledOutputs(aiInfo->advancedOptions->reactionParameters, outputs);
    }
    // Behaviour changes are requested whatever state the fighters are in, since they press no
    // buttons.
    for (const char* behaviour : {O::ChangeBehaviour_Aggressive, O::ChangeBehaviour_Any, O::ChangeBehaviour_Balanced,
                                  O::ChangeBehaviour_Defensive, O::ChangeBehaviour_VeryAggressive,
                                  O::ChangeBehaviour_VeryDefensive})
        outputs.emplace_back(behaviour);

    // Either way the weights are taken at the next frame's collection point, so the setting never
    // changes what a seed plays.
    if (PlimArvex::config->aiOptions.multiCoreSupport) evaluator->EvaluateAsync(std::move(outputs));
    else evaluator->Evaluate(std::move(outputs));
}

}  // namespace arvex
