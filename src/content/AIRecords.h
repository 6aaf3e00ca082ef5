/*
 * Defines the data of one instruction set and the vocabulary its rules are written in. An AIInfo
 * carries the tuning options, a generator whose GenerateRules makes rule texts from switches,
 * authored AIRule records that become rule texts through GetRuleTexts, and the numeric anchors
 * behind the labels. Texts refer to inputs and outputs by the strings in AIInputNames and
 * AIOutputNames, and to labels by enumeration member names, so renaming either changes which texts
 * still match. AISituation and the lookup functions tie those strings to enumeration values.
 */
#pragma once
// The rule-based opponent's instruction sets: tuning values, the switches of its generated rules,
// its user rules and the anchors of its fuzzy labels, with the enumerations only the AI uses. Each
// set is a data asset ("ai/brann-normal.json") that a character lists in `aiInstructionsSet`.
#include <optional>
#include <string>
#include <vector>

#include "content/AIOptionRecords.h"
#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/Fields.h"
#include "content/MoveRecords.h"

namespace arvex {

// Member names are also the fuzzy labels' names and appear in rule texts.
ARVEX_ENUM(AIConditionType, Idle, HorizontalMovement, VerticalMovement, HealthStatus, GaugeStatus, Distance, Attacking,
           Blocking, Stunned, Down);
// Ten of these have one output each, while PlayMove and ChangeBehavior have a group of them. The
// spelling does not carry over: MoveBack goes with 008_MoveBackward and JumpBack with
// 003_JumpBackward, so an output name cannot be formed from the member's name.
ARVEX_ENUM(AIReactionType, Idle, MoveForward, MoveBack, Crouch, JumpStraight, JumpForward, JumpBack, CrouchBlock,
           StandBlock, JumpBlock, PlayMove, ChangeBehavior);
// TRUE is the first member, so a cast to bool would read it as false; compare with the member
// instead. The Windows headers define TRUE and FALSE as macros, so they must not be included ahead
// of this line.
ARVEX_ENUM(AIBoolean, TRUE, FALSE);
ARVEX_ENUM(TargetCharacter, Self, Opponent);
ARVEX_ENUM(HealthStatus, Healthy, Scratched, LightlyWounded, ModeratelyWounded, SeriouslyWounded, CriticallyWounded,
           AlmostDead, Dead);
ARVEX_ENUM(HorizontalMovement, MovingForward, Still, MovingBack);
ARVEX_ENUM(VerticalMovement, Crouching, Standing, Jumping);
ARVEX_ENUM(MovementSpeed, Any, VerySlow, Slow, Normal, Fast, VeryFast);
ARVEX_ENUM(BlockingPosition, Air, High, Low);
ARVEX_ENUM(DamageLevel, Any, VeryWeak, Weak, Medium, Strong, VeryStrong);
// Ordered from worst to best and numbered 0 to 6. The frequency and accuracy fields of
// AIRulesGenerator store these numbers, so a member inserted in the middle would shift the meaning
// of values already authored: 4 is Desirable now.
ARVEX_ENUM(Desirability, TheWorstOption, VeryUndesirable, Undesirable, NotBad, Desirable, VeryDesirable, TheBestOption);
ARVEX_ENUM(AttackDesirabilityCalculation, Average, ClampedSum, Max, Min);

// Three switches start off: attackWhenEnemyIsDown, inputWhenDown and enableAttackSpeedFilter. The
// rest start on, so a record left at its defaults has six of the seven filters switched on.
struct AIReactionParameters {
    bool attackWhenEnemyIsDown = false;
    bool attackWhenEnemyIsBlocking = true;
    bool stopBlockingWhenEnemyIsStunned = true;
    bool inputWhenDown = false;
    bool inputWhenBlocking = true;
    bool inputWhenStunned = true;
    bool enableAttackTypeFilter = true;
    bool enableGaugeFilter = true;
    bool enableDistanceFilter = true;
    bool enableDamageFilter = true;
    bool enableHitConfirmTypeFilter = true;
    bool enableAttackSpeedFilter = false;
    bool enableHitTypeFilter = true;

    // A visitor learns of a field solely through its line here, so a new field needs one. The
    // members are passed as non-const, which lets the same walk serve a visitor that reads them
    // and one that fills them. This holds for the other records too.
    template <class V>
    void VisitFields(V& v) {
        v("attackWhenEnemyIsDown", attackWhenEnemyIsDown);
        v("attackWhenEnemyIsBlocking", attackWhenEnemyIsBlocking);
        v("stopBlockingWhenEnemyIsStunned", stopBlockingWhenEnemyIsStunned);
        v("inputWhenDown", inputWhenDown);
        v("inputWhenBlocking", inputWhenBlocking);
        v("inputWhenStunned", inputWhenStunned);
        v("enableAttackTypeFilter", enableAttackTypeFilter);
        v("enableGaugeFilter", enableGaugeFilter);
        v("enableDistanceFilter", enableDistanceFilter);
        v("enableDamageFilter", enableDamageFilter);
        v("enableHitConfirmTypeFilter", enableHitConfirmTypeFilter);
        v("enableAttackSpeedFilter", enableAttackSpeedFilter);
        v("enableHitTypeFilter", enableHitTypeFilter);
    }
};

// The first five values have counterparts in AIDifficultySettings, each with an override flag
// there, and start at the same numbers. reactionParameters is held by value, so it exists whenever
// these options do.
struct AIAdvancedOptions {
    float timeBetweenDecisions = 0;  // real-time seconds between readings of the situation
    float timeBetweenActions = 0.05f;
    float aggressiveness = 0.5f;
    float ruleCompliance = 0.9f;
    float comboEfficiency = 1;
    float movementDuration = 0.1f;
    int buttonSequenceInterval = 1;
    AttackDesirabilityCalculation attackDesirabilityCalculation = AttackDesirabilityCalculation::Max;
    Desirability defaultDesirability = Desirability::TheWorstOption;
    bool playRandomMoves = false;
    AIReactionParameters reactionParameters;

    template <class V>
    void VisitFields(V& v) {
        v("timeBetweenDecisions", timeBetweenDecisions);
        v("timeBetweenActions", timeBetweenActions);
        v("aggressiveness", aggressiveness);
        v("ruleCompliance", ruleCompliance);
        v("comboEfficiency", comboEfficiency);
        v("movementDuration", movementDuration);
        v("buttonSequenceInterval", buttonSequenceInterval);
        v("attackDesirabilityCalculation", attackDesirabilityCalculation);
        v("defaultDesirability", defaultDesirability);
        v("playRandomMoves", playRandomMoves);
        v("reactionParameters", reactionParameters);
    }
};

// The four auto switches for moving, jumping, blocking and attacking start off, and the values
// beside them keep their numbers meanwhile. A set that just raises a frequency therefore leaves
// its switch off.
struct AIRulesGenerator {
    DistanceBand preferableCombatDistance = DistanceBand::Any;
    Desirability attacksAtPreferableDistance = Desirability::VeryDesirable;  // read by no generated rule
    bool autoMove = false;
    bool restOnLocation = true;
    // As a Desirability number, 4 means Desirable, worth 0.6 with the default anchors; 9 would be
    // taken as 6, TheBestOption.
    int moveFrequency = 4;  // frequencies and accuracies are Desirability numbers, clamped to 0..6
    bool autoJump = false;
    // The three jump defaults rank forward above straight above back: 1, 2 and 3 are
    // VeryUndesirable, Undesirable and NotBad, or 0.15, 0.3 and 0.45 with the default anchors.
    int jumpBackFrequency = 1;
    int jumpStraightFrequency = 2;
    int jumpForwardFrequency = 3;
    bool autoBlock = false;
    bool obeyHitType = true;
    int standBlockAccuracy = 6;
    int crouchBlockAccuracy = 6;
    int jumpBlockAccuracy = 0;  // read by no generated rule
    bool autoAttack = false;
    bool obeyPreferableDistances = false;
    int attackFrequency = 5;
    bool debugToggle = false;

    // The generated rule texts, in the order the rule base names them.
    std::vector<std::string> GenerateRules() const;

    template <class V>
    void VisitFields(V& v) {
        v("preferableCombatDistance", preferableCombatDistance);
        v("attacksAtPreferableDistance", attacksAtPreferableDistance);
        v("autoMove", autoMove);
        v("restOnLocation", restOnLocation);
        v("moveFrequency", moveFrequency);
        v("autoJump", autoJump);
        v("jumpBackFrequency", jumpBackFrequency);
        v("jumpStraightFrequency", jumpStraightFrequency);
        v("jumpForwardFrequency", jumpForwardFrequency);
        v("autoBlock", autoBlock);
        v("obeyHitType", obeyHitType);
        v("standBlockAccuracy", standBlockAccuracy);
        v("crouchBlockAccuracy", crouchBlockAccuracy);
        v("jumpBlockAccuracy", jumpBlockAccuracy);
        v("autoAttack", autoAttack);
        v("obeyPreferableDistances", obeyPreferableDistances);
        v("attackFrequency", attackFrequency);
        v("debugToggle", debugToggle);
    }
};

// The forty situation inputs: twenty about each fighter. The prefixes keep the names unique.
struct AIInputNames {
    static constexpr const char* Attacking_Self = "000_Attacking_Self";
    // The text has no underscore between Attacking and Opponent, unlike its neighbours. A rule
    // text has to spell it this way, so use the constant rather than composing the name.
    static constexpr const char* Attacking_Opponent = "001_AttackingOpponent";
    static constexpr const char* Attacking_AttackType_Self = "002_Attacking_AttackType_Self";
    static constexpr const char* Attacking_AttackType_Opponent = "003_Attacking_AttackType_Opponent";
    static constexpr const char* Attacking_Damage_Self = "004_Attacking_Damage_Self";
    static constexpr const char* Attacking_Damage_Opponent = "005_Attacking_Damage_Opponent";
    static constexpr const char* Attacking_GaugeUsage_Self = "006_Attacking_GaugeUsage_Self";
    static constexpr const char* Attacking_GaugeUsage_Opponent = "007_Attacking_GaugeUsage_Opponent";
    static constexpr const char* Attacking_HitType_Self = "008_Attacking_HitType_Self";
    static constexpr const char* Attacking_HitType_Opponent = "009_Attacking_HitType_Opponent";
    static constexpr const char* Attacking_StartupSpeed_Self = "010_Attacking_StartupSpeed_Self";
    static constexpr const char* Attacking_StartupSpeed_Opponent = "011_Attacking_StartupSpeed_Opponent";
    static constexpr const char* Attacking_RecoverySpeed_Self = "012_Attacking_RecoverySpeed_Self";
    static constexpr const char* Attacking_RecoverySpeed_Opponent = "013_Attacking_RecoverySpeed_Opponent";
    static constexpr const char* Attacking_HitConfirmType_Self = "014_Attacking_HitConfirmType_Self";
    static constexpr const char* Attacking_HitConfirmType_Opponent = "015_Attacking_HitConfirmType_Opponent";
    static constexpr const char* Attacking_FrameData_Self = "016_Attacking_FrameData_Self";
    static constexpr const char* Attacking_FrameData_Opponent = "017_Attacking_FrameData_Opponent";
    static constexpr const char* Attacking_PreferableDistance_Self = "018_Attacking_PreferableDistance_Self";
    static constexpr const char* Attacking_PreferableDistance_Opponent = "019_Attacking_PreferableDistance_Opponent";
    static constexpr const char* Blocking_Self = "020_Blocking_Self";
    static constexpr const char* Blocking_Opponent = "021_Blocking_Opponent";
    static constexpr const char* Distance_Self = "022_Distance_Self";
    static constexpr const char* Distance_Opponent = "023_Distance_Opponent";
    static constexpr const char* Down_Self = "024_Down_Self";
    static constexpr const char* Down_Opponent = "025_Down_Opponent";
    static constexpr const char* Gauge_Self = "026_Gauge_Self";
    static constexpr const char* Gauge_Opponent = "027_Gauge_Opponent";
    static constexpr const char* Health_Self = "028_Health_Self";
    static constexpr const char* Health_Opponent = "029_Health_Opponent";
    static constexpr const char* HorizontalMovement_Self = "030_HorizontalMovement_Self";
    static constexpr const char* HorizontalMovement_Opponent = "031_HorizontalMovement_Opponent";
    static constexpr const char* HorizontalMovementSpeed_Self = "032_HorizontalMovementSpeed_Self";
    static constexpr const char* HorizontalMovementSpeed_Opponent = "033_HorizontalMovementSpeed_Opponent";
    static constexpr const char* JumpArc_Self = "034_JumpArc_Self";
    static constexpr const char* JumpArc_Opponent = "035_JumpArc_Opponent";
    static constexpr const char* Stunned_Self = "036_Stunned_Self";
    static constexpr const char* Stunned_Opponent = "037_Stunned_Opponent";
    static constexpr const char* VerticalMovement_Self = "038_VerticalMovement_Self";
    static constexpr const char* VerticalMovement_Opponent = "039_VerticalMovement_Opponent";
};

// The fifty-nine reaction outputs.
struct AIOutputNames {
    static constexpr const char* Crouch = "000_Crouch";
    static constexpr const char* CrouchBlock = "001_CrouchBlock";
    static constexpr const char* Idle = "002_Idle";
    static constexpr const char* JumpBackward = "003_JumpBackward";
    static constexpr const char* JumpBlock = "004_JumpBlock";
    static constexpr const char* JumpForward = "005_JumpForward";
    static constexpr const char* JumpStraight = "006_JumpStraight";
    static constexpr const char* MoveForward = "007_MoveForward";
    static constexpr const char* MoveBackward = "008_MoveBackward";
    static constexpr const char* StandBlock = "009_StandBlock";
    static constexpr const char* PlayMove_AttackType_AntiAir = "010_PlayMove_AttackType_AntiAir";
    static constexpr const char* PlayMove_AttackType_BackLauncher = "011_PlayMove_AttackType_BackLauncher";
    static constexpr const char* PlayMove_AttackType_Dive = "012_PlayMove_AttackType_Dive";
    static constexpr const char* PlayMove_AttackType_ForwardLauncher = "013_PlayMove_AttackType_ForwardLauncher";
    static constexpr const char* PlayMove_AttackType_Neutral = "014_PlayMove_AttackType_Neutral";
    static constexpr const char* PlayMove_AttackType_NormalAttack = "015_PlayMove_AttackType_NormalAttack";
    static constexpr const char* PlayMove_AttackType_Projectile = "016_PlayMove_AttackType_Projectile";
    static constexpr const char* PlayMove_Damage_VeryWeak = "020_PlayMove_Damage_VeryWeak";
    static constexpr const char* PlayMove_Damage_Weak = "021_PlayMove_Damage_Weak";
    static constexpr const char* PlayMove_Damage_Medium = "022_PlayMove_Damage_Medium";
    static constexpr const char* PlayMove_Damage_Strong = "023_PlayMove_Damage_Strong";
    static constexpr const char* PlayMove_Damage_VeryStrong = "024_PlayMove_Damage_VeryStrong";
    static constexpr const char* PlayMove_HitType_HighKnockdown = "030_PlayMove_HitType_HighKnockdown";
    static constexpr const char* PlayMove_HitType_HighLow = "031_PlayMove_HitType_HighLow";
    static constexpr const char* PlayMove_HitType_KnockBack = "032_PlayMove_HitType_KnockBack";
    static constexpr const char* PlayMove_HitType_Launcher = "033_PlayMove_HitType_Launcher";
    static constexpr const char* PlayMove_HitType_Low = "034_PlayMove_HitType_Low";
    static constexpr const char* PlayMove_HitType_MidKnockdown = "035_PlayMove_HitType_MidKnockdown";
    static constexpr const char* PlayMove_HitType_Overhead = "036_PlayMove_HitType_Overhead";
    static constexpr const char* PlayMove_HitType_Sweep = "037_PlayMove_HitType_Sweep";
    static constexpr const char* PlayMove_StartupSpeed_VeryFast = "040_PlayMove_StartupSpeed_VeryFast";
    static constexpr const char* PlayMove_StartupSpeed_Fast = "041_PlayMove_StartupSpeed_Fast";
    static constexpr const char* PlayMove_StartupSpeed_Normal = "042_PlayMove_StartupSpeed_Normal";
    static constexpr const char* PlayMove_StartupSpeed_Slow = "043_PlayMove_StartupSpeed_Slow";
    static constexpr const char* PlayMove_StartupSpeed_VerySlow = "044_PlayMove_StartupSpeed_VerySlow";
    static constexpr const char* PlayMove_RecoverySpeed_VeryFast = "050_PlayMove_RecoverySpeed_VeryFast";
    static constexpr const char* PlayMove_RecoverySpeed_Fast = "051_PlayMove_RecoverySpeed_Fast";
    static constexpr const char* PlayMove_RecoverySpeed_Normal = "052_PlayMove_RecoverySpeed_Normal";
    static constexpr const char* PlayMove_RecoverySpeed_Slow = "053_PlayMove_RecoverySpeed_Slow";
    static constexpr const char* PlayMove_RecoverySpeed_VerySlow = "054_PlayMove_RecoverySpeed_VerySlow";
    static constexpr const char* PlayMove_HitConfirmType_Hit = "060_PlayMove_HitConfirmType_Hit";
    static constexpr const char* PlayMove_HitConfirmType_Throw = "061_PlayMove_HitConfirmType_Throw";
    static constexpr const char* PlayMove_GaugeUsage_All = "070_PlayMove_GaugeUsage_All";
    static constexpr const char* PlayMove_GaugeUsage_Half = "071_PlayMove_GaugeUsage_Half";
    static constexpr const char* PlayMove_GaugeUsage_None = "072_PlayMove_GaugeUsage_None";
    static constexpr const char* PlayMove_GaugeUsage_Quarter = "073_PlayMove_GaugeUsage_Quarter";
    static constexpr const char* PlayMove_GaugeUsage_ThreeQuarters = "074_PlayMove_GaugeUsage_ThreeQuarters";
    static constexpr const char* PlayMove_PreferableDistance_VeryClose = "080_PlayMove_PreferableDistance_VeryClose";
    static constexpr const char* PlayMove_PreferableDistance_Close = "081_PlayMove_PreferableDistance_Close";
    static constexpr const char* PlayMove_PreferableDistance_Mid = "082_PlayMove_PreferableDistance_Mid";
    static constexpr const char* PlayMove_PreferableDistance_Far = "083_PlayMove_PreferableDistance_Far";
    static constexpr const char* PlayMove_PreferableDistance_VeryFar = "084_PlayMove_PreferableDistance_VeryFar";
    // The text ends in Random while the constant ends in RandomAttack. None of the lookup
    // functions below returns this output, as it scores no particular trait of a move.
    static constexpr const char* PlayMove_RandomAttack = "090_PlayMove_Random";
    // The constants of this group say Behaviour and their texts say Behavior, so a rule text needs
    // the second spelling.
    static constexpr const char* ChangeBehaviour_Aggressive = "A00_ChangeBehavior_Aggressive";
    static constexpr const char* ChangeBehaviour_Any = "A01_ChangeBehavior_Any";
    static constexpr const char* ChangeBehaviour_Balanced = "A02_ChangeBehavior_Balanced";
    static constexpr const char* ChangeBehaviour_Defensive = "A03_ChangeBehavior_Defensive";
    static constexpr const char* ChangeBehaviour_VeryAggressive = "A04_ChangeBehavior_VeryAggressive";
    // This prefix has three digits, so a name built on the pattern of the five above would not
    // match.
    static constexpr const char* ChangeBehaviour_VeryDefensive = "A105_ChangeBehavior_VeryDefensive";
};

// The twenty readings of one fighter, in the order the rule base declares and the AI sets them.
enum class AISituation {
    // The order is that of the rows of kInputNames in AIRecords.cpp, and a reading moved here has
    // to move there as well. It is not the order of the prefixes: Attacking_HitConfirmType is 4
    // here but its names begin with 014 and 015, and doubling 4 would land on 008, the hit type.
    Attacking, Attacking_AttackType, Attacking_Damage, Attacking_GaugeUsage, Attacking_HitConfirmType,
    Attacking_StartupSpeed, Attacking_RecoverySpeed, Attacking_HitType, Attacking_FrameData,
    Attacking_PreferableDistance, Blocking, Distance, Down, Gauge, Health, HorizontalMovement,
    HorizontalMovementSpeed, JumpArc, Stunned, VerticalMovement
};
// Sizes kInputNames. A new reading needs this raised and a row added: raising it alone leaves a
// row of null names, and a row beyond the count does not compile.
inline constexpr int kAISituationCount = 20;

// The input variable of a reading about one fighter ("022_Distance_Self").
const char* AIInputName(AISituation situation, TargetCharacter target);

// The attack outputs that score one value of a move's classification; null where the value names
// no output (Any, Other).
const char* AttackTypeOutput(AttackType type);
const char* HitTypeOutput(HitType type);  // Mid is scored as HighLow
// Test the result for null before it goes into a std::string, which must not be built from a null
// pointer. The next function takes the same SpeedRating but has its own outputs: value 1 gives
// 044_PlayMove_StartupSpeed_VerySlow here and 054_PlayMove_RecoverySpeed_VerySlow there.
const char* StartupSpeedOutput(SpeedRating speed);
const char* RecoverySpeedOutput(SpeedRating speed);
const char* HitConfirmTypeOutput(HitConfirmType type);
const char* GaugeUsageOutput(GaugeUsage usage);
const char* DamageOutput(DamageLevel level);
const char* PreferableDistanceOutput(DistanceBand band);
// Any is a real answer here, A01_ChangeBehavior_Any, where DamageOutput gives null for its Any.
const char* ChangeBehaviourOutput(AIBehavior behavior);

// The Desirability member of a desirability number, clamped to the enumeration.
Desirability DesirabilityOf(int value);

// One record has room for every kind of condition. conditionType says which kind it is, and the
// fields of the other kinds keep their values and are still visited. The base adds the input names
// to this scope and no data.
struct AICondition : AIInputNames {
    bool enabled = true;
    AIBoolean boolean = AIBoolean::TRUE;
    TargetCharacter targetCharacter = TargetCharacter::Self;
    AIConditionType conditionType = AIConditionType::Idle;
    HorizontalMovement horizontalMovement = HorizontalMovement::Still;
    VerticalMovement verticalMovement = VerticalMovement::Standing;
    MovementSpeed movementSpeed = MovementSpeed::Any;
    HealthStatus healthStatus = HealthStatus::Healthy;
    GaugeUsage gaugeStatus = GaugeUsage::Any;
    // Starts at a definite band, as the posture and health fields start at definite labels,
    // whereas movementSpeed, gaugeStatus and jumping start at Any. A condition whose distance was
    // left alone therefore holds Mid.
    DistanceBand playerDistance = DistanceBand::Mid;
    JumpArc jumping = JumpArc::Any;
    BlockingPosition blocking = BlockingPosition::High;
    // Unset is a normal state for the other condition kinds, so test it before reading.
    std::optional<MoveClassification> moveClassification;  // the attack an Attacking condition tests
    FramePhase moveFrameData = FramePhase::Any;
    DamageLevel moveDamage = DamageLevel::Any;

    AICondition Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("enabled", enabled);
        v("boolean", boolean);
        v("targetCharacter", targetCharacter);
        v("conditionType", conditionType);
        v("horizontalMovement", horizontalMovement);
        v("verticalMovement", verticalMovement);
        v("movementSpeed", movementSpeed);
        v("healthStatus", healthStatus);
        v("gaugeStatus", gaugeStatus);
        v("playerDistance", playerDistance);
        v("jumping", jumping);
        v("blocking", blocking);
        v("moveClassification", moveClassification);
        v("moveFrameData", moveFrameData);
        v("moveDamage", moveDamage);
    }
};

// The negation applies to the joined conditions: with boolean FALSE and conditions A and B the
// event means NOT (A AND B), which holds as soon as one of them fails. It does not demand that
// both fail.
struct AIEvent {
    bool enabled = true;
    AIBoolean boolean = AIBoolean::TRUE;  // FALSE negates the whole event
    std::vector<AICondition> conditions;  // all must hold
    bool conditionsToggle = false;

    AIEvent Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("enabled", enabled);
        v("boolean", boolean);
        v("conditions", conditions);
        v("conditionsToggle", conditionsToggle);
    }
};

// The base brings the output names into scope and adds no data. A PlayMove can conclude several
// outputs through its classification, so the number of reactions in a rule need not equal the
// number of clauses from GetReactionClauses.
struct AIReaction : AIOutputNames {
    AIReactionType reactionType = AIReactionType::Idle;
    std::optional<MoveClassification> moveClassification;  // which attack outputs a PlayMove concludes
    DamageLevel moveDamage = DamageLevel::Any;
    // Since rule texts leave it out, choosing a move here does not make a rule favour that move;
    // the classification does the steering.
    DataRef<PlimMoveInfo> specificMove;  // kept with the record; no rule text reads it
    CommandInput buttonPress = CommandInput::Button1;  // likewise
    AIBehavior behavior = AIBehavior::Any;
    Desirability desirability = Desirability::NotBad;

    AIReaction Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("reactionType", reactionType);
        v("moveClassification", moveClassification);
        v("moveDamage", moveDamage);
        v("specificMove", specificMove);
        v("buttonPress", buttonPress);
        v("behavior", behavior);
        v("desirability", desirability);
    }
};

// A user rule: any of its events (OR) concludes each of its reactions.
struct AIRule {
    // The blanks belong to the tokens and keep them apart from names: without them an input and IS
    // would fuse into 022_Distance_SelfIS. Joining IF, the open parenthesis, 022_Distance_Self,
    // IS, Mid, the close parenthesis and THEN gives "IF  (022_Distance_Self IS Mid)  THEN ", with
    // double blanks where two tokens meet.
    static constexpr const char* Rule_IF = "IF ";
    static constexpr const char* Rule_IS = " IS ";
    static constexpr const char* Rule_AND = " AND ";
    static constexpr const char* Rule_OR = " OR ";
    static constexpr const char* Rule_NOT = " NOT ";
    static constexpr const char* Rule_Open_Parenthesis = " (";
    static constexpr const char* Rule_Close_Parenthesis = ") ";
    static constexpr const char* Rule_THEN = " THEN ";

    std::string ruleName;  // a rule without a name is skipped
    std::vector<AIEvent> events;
    std::vector<AIReaction> reactions;
    bool debugToggle = false;
    bool eventsToggle = false;
    bool reactionsToggle = false;

    // Events, their conditions and the reactions are held by value, so they are copied along and
    // can be edited apart from the original.
    AIRule Clone() const { return *this; }

    // One text per reaction clause, each the condition text followed by the clause; none when
    // either part is empty. A PlayMove reaction or Attacking condition without a classification
    // yields a text the rule parser rejects, naming the gap.
    std::vector<std::string> GetRuleTexts() const;
    // The events share this one text, joined by OR, so two events with three reaction clauses give
    // three rule texts and not six. The trailing THEN lets a clause be appended directly.
    std::string GetConditionText() const;  // "IF ... THEN " or ""
    std::vector<std::string> GetReactionClauses() const;

    template <class V>
    void VisitFields(V& v) {
        v("ruleName", ruleName);
        v("events", events);
        v("reactions", reactions);
        v("debugToggle", debugToggle);
        v("eventsToggle", eventsToggle);
        v("reactionsToggle", reactionsToggle);
    }
};

// A hit for 150 of 1000 life points is 0.15, exactly medium; one for 125 lies halfway between weak
// and medium. The five fields are the DamageLevel members without Any.
struct DamageDefinitions {  // fractions of the defender's life points
    float veryWeak = 0.05f;
    float weak = 0.1f;
    float medium = 0.15f;
    float strong = 0.2f;
    float veryStrong = 0.25f;

    template <class V>
    void VisitFields(V& v) {
        v("veryWeak", veryWeak);
        v("weak", weak);
        v("medium", medium);
        v("strong", strong);
        v("veryStrong", veryStrong);
    }
};

struct DistanceDefinitions {  // normalized distance
    float veryClose = 0.05f;
    float close = 0.25f;
    float mid = 0.5f;
    // The Windows headers define far as an empty macro, which would erase this name if they were
    // included first.
    float far = 0.75f;
    float veryFar = 0.95f;

    template <class V>
    void VisitFields(V& v) {
        v("veryClose", veryClose);
        v("close", close);
        v("mid", mid);
        v("far", far);
        v("veryFar", veryFar);
    }
};

// AIInfo::GetDesirabilityValue picks one of these by Desirability member. The default steps are
// uneven, 0.15 up to desirable and 0.2 after it, so the member's number divided by 6 is no
// substitute: NotBad is 3, which would give 0.5 and not 0.45.
struct DesirabilityDefinitions {
    float theWorstOption = 0;
    float veryUndesirable = 0.15f;
    float undesirable = 0.3f;
    float notBad = 0.45f;
    float desirable = 0.6f;
    float veryDesirable = 0.8f;
    float theBestOption = 1;

    template <class V>
    void VisitFields(V& v) {
        v("theWorstOption", theWorstOption);
        v("veryUndesirable", veryUndesirable);
        v("undesirable", undesirable);
        v("notBad", notBad);
        v("desirable", desirable);
        v("veryDesirable", veryDesirable);
        v("theBestOption", theBestOption);
    }
};

// The one group of anchors whose defaults fall from field to field, in the order of HealthStatus.
// A fighter with 300 of 1000 life is at 0.3, halfway between seriouslyWounded and
// criticallyWounded.
struct HealthDefinitions {  // fractions of life
    float healthy = 1;
    float scratched = 0.9f;
    float lightlyWounded = 0.8f;
    float moderatelyWounded = 0.6f;
    float seriouslyWounded = 0.4f;
    float criticallyWounded = 0.2f;
    float almostDead = 0.1f;
    float dead = 0;

    template <class V>
    void VisitFields(V& v) {
        v("healthy", healthy);
        v("scratched", scratched);
        v("lightlyWounded", lightlyWounded);
        v("moderatelyWounded", moderatelyWounded);
        v("seriouslyWounded", seriouslyWounded);
        v("criticallyWounded", criticallyWounded);
        v("almostDead", almostDead);
        v("dead", dead);
    }
};

// The fields are the MovementSpeed members without Any. With the defaults, a speed of 2 lies
// halfway between slow and normal, and one above 7 is past the last anchor.
struct SpeedDefinitions {  // units per second
    float verySlow = 0.5f;
    float slow = 1;
    float normal = 3;
    float fast = 5;
    float veryFast = 7;

    template <class V>
    void VisitFields(V& v) {
        v("verySlow", verySlow);
        v("slow", slow);
        v("normal", normal);
        v("fast", fast);
        v("veryFast", veryFast);
    }
};

// A group that is unset differs from one at its defaults. Without desirability,
// GetDesirabilityValue returns 0 for every member, while a default group gives 0.45 for NotBad.
struct AIDefinitions {
    std::optional<DamageDefinitions> damage;
    std::optional<DistanceDefinitions> distance;
    std::optional<DesirabilityDefinitions> desirability;
    std::optional<HealthDefinitions> health;
    std::optional<SpeedDefinitions> speed;

    template <class V>
    void VisitFields(V& v) {
        v("damage", damage);
        v("distance", distance);
        v("desirability", desirability);
        v("health", health);
        v("speed", speed);
    }
};

// One instruction set. The three option records are authored; a set without them cannot be built
// into a rule base and leaves its seat to the random opponent.
struct AIInfo {
    std::string instructionsName;
    bool debugMode = false;
    bool debug_ReactionWeight = false;
    // Unset until something fills it, like rulesGenerator and aiDefinitions, so code must test
    // each of the three before reading through it. aiRules needs no such test, since an empty list
    // simply means no authored rules.
    std::optional<AIAdvancedOptions> advancedOptions;
    std::optional<AIRulesGenerator> rulesGenerator;
    std::vector<AIRule> aiRules;
    std::optional<AIDefinitions> aiDefinitions;

    // The desirability anchor of that member; 0 for a value outside the enumeration or without anchors.
    float GetDesirabilityValue(Desirability desirability) const;

    // Needs a non-const record, so it cannot be called through a const AIInfo pointer. The nested
    // records arrive as single fields, and a visitor that wants their contents has to go on
    // through their own VisitFields.
    template <class V>
    void VisitFields(V& v) {
        v("instructionsName", instructionsName);
        v("debugMode", debugMode);
        v("debug_ReactionWeight", debug_ReactionWeight);
        v("advancedOptions", advancedOptions);
        v("rulesGenerator", rulesGenerator);
        v("aiRules", aiRules);
        v("aiDefinitions", aiDefinitions);
    }
};

}  // namespace arvex
