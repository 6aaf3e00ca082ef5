/*
 * Builds a fuzzy inference system from an authored instruction set and caches it.
 * BuildInferenceSystem first has MissingRecords look for gaps, then registers one input per
 * situation and target and one output per reaction, and last adds the generated rules and the
 * named user rules. The variable builders place their labels either at enumeration numbers or
 * between anchors taken from the set's definitions. SharedInferenceSystem wraps the build and
 * keeps either the system or the error text for each set, so a set that fails is reported instead
 * of thrown. An engine reset hook empties that cache.
 */
#include "input/ai/AIInfoInference.h"

#include <map>
#include <stdexcept>

#include "platform/Engine.h"

namespace arvex {
namespace {

using Label = FuzzyLabel;

FuzzyVariable Variable(const std::string& name, float start, float end, std::vector<Label> labels) {
    return FuzzyVariable{name, start, end, std::move(labels)};
}

// One singleton per enumeration member, at its number (minus `offset`), from member `first` on.
template <ContentEnum E>
std::vector<Label> Singletons(int first = 0, int offset = 0) {
    // The position in the name table doubles as the member's number, so the table has to list the
    // members in numeric order from 0. With first 1 and offset 1, member 1 lands at 0, member 2 at
    // 1, and member 0 gets no label.
    std::vector<Label> labels;
    const auto& names = EnumNames<E>();
    for (int i = first; i < static_cast<int>(names.size()); ++i)
        labels.push_back(Label::Singleton(names[static_cast<std::size_t>(i)], static_cast<float>(i - offset)));
    return labels;
}

template <ContentEnum E>
std::string Name(E value) {
    return std::string(EnumName(value));
}

// Shoulders at both ends and triangles between five anchors, over s - 1 .. e + 1.
FuzzyVariable FiveLabels(const std::string& name, float s, float e, const std::array<std::string, 5>& names,
                         const std::array<float, 5>& v) {
    // Each label peaks where its neighbours reach zero, so the anchors must ascend between s and
    // e. With s = 0, e = 1 and anchors 0.1, 0.3, 0.5, 0.7, 0.9, the value 0.4 belongs half to the
    // second label and half to the third. The extra unit at either end only gives the shoulders
    // room to slope outside s .. e, leaving them flat up to the ends themselves.
    return Variable(name, s - 1, e + 1,
                    {Label::Trapezoid(names[0], s - 1, s, v[0], v[1]), Label::Triangle(names[1], v[0], v[1], v[2]),
                     Label::Triangle(names[2], v[1], v[2], v[3]), Label::Triangle(names[3], v[2], v[3], v[4]),
                     Label::Trapezoid(names[4], v[3], v[4], e, e + 1)});
}

std::vector<std::string> AllOutputs() {
    using O = AIOutputNames;
    // Each name becomes one output variable, registered in this order, so a new reaction has to be
    // added here before a system knows it.
    return {O::Crouch, O::CrouchBlock, O::Idle, O::JumpBackward, O::JumpBlock, O::JumpForward, O::JumpStraight,
            O::MoveForward, O::MoveBackward, O::StandBlock, O::PlayMove_AttackType_AntiAir,
            O::PlayMove_AttackType_BackLauncher, O::PlayMove_AttackType_Dive, O::PlayMove_AttackType_ForwardLauncher,
            O::PlayMove_AttackType_Neutral, O::PlayMove_AttackType_NormalAttack, O::PlayMove_AttackType_Projectile,
            O::PlayMove_Damage_VeryWeak, O::PlayMove_Damage_Weak, O::PlayMove_Damage_Medium, O::PlayMove_Damage_Strong,
            O::PlayMove_Damage_VeryStrong, O::PlayMove_HitType_HighKnockdown, O::PlayMove_HitType_HighLow,
            O::PlayMove_HitType_KnockBack, O::PlayMove_HitType_Launcher, O::PlayMove_HitType_Low,
            O::PlayMove_HitType_MidKnockdown, O::PlayMove_HitType_Overhead, O::PlayMove_HitType_Sweep,
            O::PlayMove_StartupSpeed_VeryFast, O::PlayMove_StartupSpeed_Fast, O::PlayMove_StartupSpeed_Normal,
            O::PlayMove_StartupSpeed_Slow, O::PlayMove_StartupSpeed_VerySlow, O::PlayMove_RecoverySpeed_VeryFast,
            O::PlayMove_RecoverySpeed_Fast, O::PlayMove_RecoverySpeed_Normal, O::PlayMove_RecoverySpeed_Slow,
            O::PlayMove_RecoverySpeed_VerySlow, O::PlayMove_HitConfirmType_Hit, O::PlayMove_HitConfirmType_Throw,
            O::PlayMove_GaugeUsage_All, O::PlayMove_GaugeUsage_Half, O::PlayMove_GaugeUsage_None,
            O::PlayMove_GaugeUsage_Quarter, O::PlayMove_GaugeUsage_ThreeQuarters,
            O::PlayMove_PreferableDistance_VeryClose, O::PlayMove_PreferableDistance_Close,
            O::PlayMove_PreferableDistance_Mid, O::PlayMove_PreferableDistance_Far,
            O::PlayMove_PreferableDistance_VeryFar, O::PlayMove_RandomAttack, O::ChangeBehaviour_Aggressive,
            O::ChangeBehaviour_Any, O::ChangeBehaviour_Balanced, O::ChangeBehaviour_Defensive,
            O::ChangeBehaviour_VeryAggressive, O::ChangeBehaviour_VeryDefensive};
}

// Picks the builder for a situation. The definition records are dereferenced unchecked, which is
// why MissingRecords must have passed before this is called.
FuzzyVariable InputVariable(AISituation situation, const std::string& name, const AIDefinitions& d) {
    switch (situation) {
        case AISituation::Attacking:
        case AISituation::Down:
        case AISituation::Stunned: return CreateBooleanVariable(name);
        case AISituation::Attacking_AttackType: return CreateAttackTypeVariable(name);
        case AISituation::Attacking_Damage: return CreateDamageVariable(name, *d.damage);
        case AISituation::Attacking_GaugeUsage:
        case AISituation::Gauge: return CreateGaugeVariable(name);
        case AISituation::Attacking_HitConfirmType: return CreateHitConfirmTypeVariable(name);
        case AISituation::Attacking_StartupSpeed:
        case AISituation::Attacking_RecoverySpeed: return CreateAttackSpeedVariable(name);
        case AISituation::Attacking_HitType: return CreateHitTypeVariable(name);
        case AISituation::Attacking_FrameData: return CreateFrameDataVariable(name);
        // A move's preferable distance and the measured distance share the same anchors, so
        // editing the distance definitions shifts the labels of both.
        case AISituation::Attacking_PreferableDistance:
        case AISituation::Distance: return CreateDistanceVariable(name, *d.distance);
        case AISituation::Blocking: return CreateBlockingVariable(name);
        case AISituation::Health: return CreateHealthVariable(name, *d.health);
        case AISituation::HorizontalMovement: return CreateHorizontalMovementVariable(name);
        case AISituation::HorizontalMovementSpeed: return CreateMovementSpeedVariable(name, *d.speed);
        case AISituation::JumpArc: return CreateJumpArcVariable(name);
        case AISituation::VerticalMovement: return CreateVerticalMovementVariable(name);
    }
    // The switch has no default, so a compiler can warn when a new situation is left out; a number
    // matching no case ends here and fails the build.
    throw std::invalid_argument("unknown situation input");
}

}  // namespace

FuzzyVariable CreateBooleanVariable(const std::string& name) {
    return Variable(name, -1, 1, {Label::Singleton(Name(AIBoolean::FALSE), 1), Label::Singleton(Name(AIBoolean::TRUE), 0)});
}

// The labels follow the enumeration by themselves, but the range is written by hand: an end of 6
// covers members numbered 0 to 6, so a further member needs a larger end. The same holds for the
// other builders that use Singletons.
FuzzyVariable CreateAttackTypeVariable(const std::string& name) { return Variable(name, -1, 6, Singletons<AttackType>()); }
FuzzyVariable CreateHitConfirmTypeVariable(const std::string& name) {
    return Variable(name, -1, 1, Singletons<HitConfirmType>());
}
// SpeedRating numbers minus one: Any (-1) lies in no label.
FuzzyVariable CreateAttackSpeedVariable(const std::string& name) { return Variable(name, -1, 4, Singletons<SpeedRating>(1, 1)); }
FuzzyVariable CreateHitTypeVariable(const std::string& name) { return Variable(name, -1, 7, Singletons<HitType>()); }
// Starting at member 1 without an offset keeps the numbers as they are: the first label sits at 1,
// and member 0 has none.
FuzzyVariable CreateFrameDataVariable(const std::string& name) { return Variable(name, -1, 3, Singletons<FramePhase>(1)); }
FuzzyVariable CreateBlockingVariable(const std::string& name) { return Variable(name, -1, 2, Singletons<BlockingPosition>()); }
FuzzyVariable CreateHorizontalMovementVariable(const std::string& name) {
    return Variable(name, -1, 2, Singletons<HorizontalMovement>());
}
FuzzyVariable CreateVerticalMovementVariable(const std::string& name) {
    return Variable(name, 0, 2, Singletons<VerticalMovement>());
}

FuzzyVariable CreateGaugeVariable(const std::string& name) {
    // A repeated first corner makes a label start at full strength, while the one before it fades
    // over 0.02 around the same point. At 0.255 None still holds (0.26 - 0.255) / 0.02 = 0.25 and
    // Quarter already holds 1. All peaks at exactly 1, a full gauge.
    return Variable(name, -1, 4,
                    {Label::Trapezoid(Name(GaugeUsage::None), -1, 0, 0.24f, 0.26f),
                     Label::Trapezoid(Name(GaugeUsage::Quarter), 0.25f, 0.25f, 0.49f, 0.51f),
                     Label::Trapezoid(Name(GaugeUsage::Half), 0.5f, 0.5f, 0.74f, 0.76f),
                     Label::Trapezoid(Name(GaugeUsage::ThreeQuarters), 0.75f, 0.75f, 0.99f, 1.01f),
                     Label::Triangle(Name(GaugeUsage::All), 1, 1, 4)});
}

FuzzyVariable CreateDamageVariable(const std::string& name, const DamageDefinitions& d) {
    return FiveLabels(name, 0, 1,
                      {Name(DamageLevel::VeryWeak), Name(DamageLevel::Weak), Name(DamageLevel::Medium),
                       Name(DamageLevel::Strong), Name(DamageLevel::VeryStrong)},
                      {d.veryWeak, d.weak, d.medium, d.strong, d.veryStrong});
}

FuzzyVariable CreateDistanceVariable(const std::string& name, const DistanceDefinitions& d) {
    return FiveLabels(name, 0, 1,
                      {Name(DistanceBand::VeryClose), Name(DistanceBand::Close), Name(DistanceBand::Mid),
                       Name(DistanceBand::Far), Name(DistanceBand::VeryFar)},
                      {d.veryClose, d.close, d.mid, d.far, d.veryFar});
}

FuzzyVariable CreateMovementSpeedVariable(const std::string& name, const SpeedDefinitions& d) {
    // Speeds are measured on 0 to 100, unlike the 0 to 1 of damage and distance, so the variable's
    // range becomes -1 to 101 and the anchors must be given on that scale.
    return FiveLabels(name, 0, 100,
                      {Name(MovementSpeed::VerySlow), Name(MovementSpeed::Slow), Name(MovementSpeed::Normal),
                       Name(MovementSpeed::Fast), Name(MovementSpeed::VeryFast)},
                      {d.verySlow, d.slow, d.normal, d.fast, d.veryFast});
}

FuzzyVariable CreateHealthVariable(const std::string& name, const HealthDefinitions& d) {
    constexpr float s = 0;
    constexpr float e = 1;
    using H = HealthStatus;
    // The inner labels are triangles that peak at their own anchor and end at the neighbouring
    // ones, so the anchors must ascend from dead to healthy. For a healthy anchor below 1 the last
    // label is flat from that anchor up to 1; with the anchor at 1 it shrinks to a singleton that
    // only full health meets.
    return Variable(
        name, s - 1, e + 1,
        {d.healthy > s ? Label::Trapezoid(Name(H::Dead), s - 1, s, d.dead, d.almostDead) : Label::Singleton(Name(H::Dead), s),
         Label::Triangle(Name(H::AlmostDead), d.dead, d.almostDead, d.criticallyWounded),
         Label::Triangle(Name(H::CriticallyWounded), d.almostDead, d.criticallyWounded, d.seriouslyWounded),
         Label::Triangle(Name(H::SeriouslyWounded), d.criticallyWounded, d.seriouslyWounded, d.moderatelyWounded),
         Label::Triangle(Name(H::ModeratelyWounded), d.seriouslyWounded, d.moderatelyWounded, d.lightlyWounded),
         Label::Triangle(Name(H::LightlyWounded), d.moderatelyWounded, d.lightlyWounded, d.scratched),
         Label::Triangle(Name(H::Scratched), d.lightlyWounded, d.scratched, d.healthy),
         d.healthy < e ? Label::Trapezoid(Name(H::Healthy), d.scratched, d.healthy, e, e + 1) : Label::Singleton(Name(H::Healthy), e)});
}

FuzzyVariable CreateJumpArcVariable(const std::string& name) {
    constexpr float s = 0;
    constexpr float e = 1;
    // The corners are fixed here, not taken from the set's definitions. Each falling edge spans
    // the same stretch as the next label's rising edge, so the two always add up to 1: at 0.35
    // TakeOff and Jumping hold 0.5 each, and at 0.7 Top and Falling do.
    return Variable(name, s - 1, e + 1,
                    {Label::Trapezoid(Name(JumpArc::TakeOff), s - 1, s, 0.3f, 0.4f),
                     Label::Trapezoid(Name(JumpArc::Jumping), 0.3f, 0.4f, 0.55f, 0.65f),
                     Label::Triangle(Name(JumpArc::Top), 0.55f, 0.65f, 0.75f),
                     Label::Trapezoid(Name(JumpArc::Falling), 0.65f, 0.75f, 0.85f, 0.95f),
                     Label::Trapezoid(Name(JumpArc::Landing), 0.85f, 0.95f, e, e + 1)});
}

FuzzyVariable CreateReactionVariable(const std::string& name, const DesirabilityDefinitions& d) {
    using D = Desirability;
    // Every reaction output gets these same seven labels, so one set of anchors fixes what each
    // degree of desirability is worth for all reactions. The anchors must ascend from
    // theWorstOption to theBestOption within 0 to 1; the range reaches one unit further on both
    // sides for the end slopes.
    return Variable(name, -1, 2,
                    {Label::Trapezoid(Name(D::TheWorstOption), -1, 0, d.theWorstOption, d.veryUndesirable),
                     Label::Triangle(Name(D::VeryUndesirable), d.theWorstOption, d.veryUndesirable, d.undesirable),
                     Label::Triangle(Name(D::Undesirable), d.veryUndesirable, d.undesirable, d.notBad),
                     Label::Triangle(Name(D::NotBad), d.undesirable, d.notBad, d.desirable),
                     Label::Triangle(Name(D::Desirable), d.notBad, d.desirable, d.veryDesirable),
                     Label::Triangle(Name(D::VeryDesirable), d.desirable, d.veryDesirable, d.theBestOption),
                     Label::Trapezoid(Name(D::TheBestOption), d.veryDesirable, d.theBestOption, 1, 2)});
}

const std::vector<std::string>& AllReactionOutputs() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> outputs = AllOutputs();
    return outputs;
}

namespace {

// Attacking conditions and PlayMove reactions read the move classification of the rules that
// become texts (named rules, their enabled events and conditions, every reaction).
std::string MissingClassification(const AIInfo& info) {
    // Stops at the first gap and names its place by index, for example "rule 'X' has no
    // aiRules[0].events[1].conditions[2].moveClassification".
    for (std::size_t r = 0; r < info.aiRules.size(); ++r) {
        const AIRule& rule = info.aiRules[r];
        // BuildInferenceSystem skips unnamed rules as well; the two tests must stay alike, or a
        // rule could be built without having been checked.
        if (rule.ruleName.empty()) continue;
        const auto missing = [&](const std::string& path) {
            return "rule '" + rule.ruleName + "' has no aiRules[" + std::to_string(r) + "]." + path + ".moveClassification";
        };
        for (std::size_t e = 0; e < rule.events.size(); ++e) {
            // A disabled event is passed over with all its conditions, so a gap inside it does not
            // fail the set.
            if (!rule.events[e].enabled) continue;
            const auto& conditions = rule.events[e].conditions;
            for (std::size_t c = 0; c < conditions.size(); ++c)
                if (conditions[c].enabled && conditions[c].conditionType == AIConditionType::Attacking &&
                    !conditions[c].moveClassification)
                    return missing("events[" + std::to_string(e) + "].conditions[" + std::to_string(c) + "]");
        }
        // Reactions are checked without regard to the events, even when every event of the rule is
        // disabled.
        for (std::size_t k = 0; k < rule.reactions.size(); ++k)
            if (rule.reactions[k].reactionType == AIReactionType::PlayMove && !rule.reactions[k].moveClassification)
                return missing("reactions[" + std::to_string(k) + "]");
    }
    return {};
}

}  // namespace

std::string MissingRecords(const AIInfo& info) {
    // The order matters: aiDefinitions is known to be present before its parts are looked at, and
    // the rules are searched only once all the records exist. Only the first gap is reported, so
    // mending one may reveal another.
    if (!info.advancedOptions) return "no advancedOptions";
    if (!info.rulesGenerator) return "no rulesGenerator";
    if (!info.aiDefinitions) return "no aiDefinitions";
    const AIDefinitions& d = *info.aiDefinitions;
    if (!d.damage) return "no aiDefinitions.damage";
    if (!d.distance) return "no aiDefinitions.distance";
    if (!d.desirability) return "no aiDefinitions.desirability";
    if (!d.health) return "no aiDefinitions.health";
    if (!d.speed) return "no aiDefinitions.speed";
    return MissingClassification(info);
}

InferenceSystem BuildInferenceSystem(const AIInfo& info) {
    // This check guards the dereferences below and in InputVariable, so it has to stay ahead of
    // them.
    if (const std::string missing = MissingRecords(info); !missing.empty()) throw std::invalid_argument(missing);
    const AIDefinitions& definitions = *info.aiDefinitions;
    InferenceSystem system(DefuzzificationMethod::Average);
    for (const TargetCharacter target : {TargetCharacter::Self, TargetCharacter::Opponent})
        for (int k = 0; k < kAISituationCount; ++k) {
            // The loop counter is cast straight to a situation, so the enumeration must run
            // without gaps from 0 to kAISituationCount - 1; a number InputVariable does not know
            // throws.
            const auto situation = static_cast<AISituation>(k);
            system.AddInputVariable(InputVariable(situation, AIInputName(situation, target), definitions));
        }
    for (const std::string& output : AllReactionOutputs())
        system.AddOutputVariable(CreateReactionVariable(output, *definitions.desirability));

    int generated = 0;
    // The counter advances only for texts that are not empty, so the numbering has no gaps: "",
    // "A", "B" become rules 1 and 2.
    for (const std::string& text : info.rulesGenerator->GenerateRules())
        if (!text.empty()) system.NewRule(std::string("Generated Rule: ").append(std::to_string(++generated)), text);
    for (const AIRule& rule : info.aiRules) {
        if (rule.ruleName.empty()) continue;
        const std::vector<std::string> texts = rule.GetRuleTexts();
        // A user rule can yield several texts, and each becomes a rule of its own.
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (texts[k].empty()) continue;
            // The suffix follows the position in the list, counting empty texts: of three texts
            // with the second empty, the rules end in _1 and _3. A single text keeps the plain
            // name. Since a repeated name fails the whole build, two user rules may not share a
            // name, nor may one be called "A_1" beside an "A" that yields several texts.
            const std::string suffix = texts.size() == 1 ? "" : std::string("_").append(std::to_string(k + 1));
            system.NewRule("User Rule: " + rule.ruleName + suffix, texts[k]);
        }
    }
    return system;
}

namespace {

// The outcome of one build attempt: a system with an empty error, or a null system with the
// failure's text.
struct BuiltSet {
    std::shared_ptr<const InferenceSystem> system;
    std::string error;
};

// Keyed by the authored set, which lives as long as the configuration that loaded it; the engine
// reset (a new configuration in tests) forgets them all.
std::map<const AIInfo*, BuiltSet>& Built() {
    // A local static exists from its first use, so the map is ready whichever static initialiser
    // or caller reaches it first.
    static std::map<const AIInfo*, BuiltSet> built;
    return built;
}

// The comma expression registers the hook while static objects are initialised; the constant
// itself carries no information. Clearing the map drops only the cache's share, so a system still
// held by a caller stays alive.
[[maybe_unused]] const bool kForgetOnReset = (platform::Engine::AddResetHook([] { Built().clear(); }), true);

}  // namespace

std::shared_ptr<const InferenceSystem> SharedInferenceSystem(const AIInfo& info, std::string& error) {
    // The key is the set's address and its contents are not compared, so changes made to a set
    // after its first use have no effect until the reset.
    auto [entry, fresh] = Built().try_emplace(&info);
    if (fresh) {
        try {
            entry->second.system = std::make_shared<const InferenceSystem>(BuildInferenceSystem(info));
        } catch (const std::exception& failure) {
            // The failure is stored as well, so a broken set is not built again on every call;
            // later callers get the same text and a null system.
            entry->second.error = failure.what();
        }
    }
    // Written on every call, so a success also clears whatever text the caller's string held
    // before.
    error = entry->second.error;
    return entry->second.system;
}

}  // namespace arvex
