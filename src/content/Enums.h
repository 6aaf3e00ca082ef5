#pragma once
// The enumerations of the fighting layer. Data assets store them by number, so the order of the
// members is part of the file format: append nothing in the middle, never reorder.
#include "content/EnumTraits.h"
#include "platform/AssetTypes.h"

namespace arvex {

// Inputs, states and moves.
ARVEX_ENUM(CommandInput, Foward, Back, Up, Down, Button1, Button2, Button3, Button4, Button5, Button6, Button7,
           Button8, Button9, Button10, Button11, Button12, Start);
ARVEX_ENUM(InputType, HorizontalAxis, VerticalAxis, Button);
ARVEX_ENUM(FighterState, Stand, Crouch, StraightJump, ForwardJump, BackJump, Down);
ARVEX_ENUM(FighterSubState, Resting, MovingForward, MovingBack, Blocking, Stunned);
ARVEX_ENUM(CombatStance, Stance1, Stance2, Stance3, Stance4, Stance5, Stance6, Stance7, Stance8, Stance9, Stance10);
ARVEX_ENUM(BasicMoveId, Idle, MoveForward, MoveBack, TakeOff, JumpStraight, JumpBack, JumpForward, FallStraight,
           FallBack, FallForward, Landing, Crouching, BlockingCrouchingPose, BlockingCrouchingHit, BlockingHighPose,
           BlockingHighHit, BlockingLowHit, BlockingAirPose, BlockingAirHit, ParryCrouching, ParryLow, ParryHigh,
           ParryAir, Bounce, FallingFromBounce, FallDown, GetHitCrouching, GetHitHigh, GetHitLow,
           GetHitHighKnockdown, GetHitHighLowKnockdown, GetHitAir, GetHitCrumple, GetHitKnockBack, GetHitSweep,
           StandUp);
ARVEX_ENUM(StandUpOptions, None, DefaultClip, HighKnockdownClip, LowKnockdownClip, SweepClip);
ARVEX_ENUM(FramePhase, Any, StartupFrames, ActiveFrames, RecoveryFrames);
ARVEX_ENUM(JumpArc, Any, TakeOff, Jumping, Top, Falling, Landing, Other);
ARVEX_ENUM(DistanceBand, Any, VeryClose, Close, Mid, Far, VeryFar, Other);
ARVEX_ENUM(ExecutionBufferType, OnlyMoveLinks, AnyMove, NoBuffer);

// Hits, blocks and damage.
ARVEX_ENUM(HitConfirmType, Hit, Throw);
ARVEX_ENUM(HitType, Mid, Low, Overhead, Launcher, HighKnockdown, MidKnockdown, KnockBack, Sweep);
ARVEX_ENUM(HitStrength, Weak, Medium, Heavy, Crumple, Custom1, Custom2, Custom3);
ARVEX_ENUM(HitStunType, FrameAdvantage, Frames, Seconds);
ARVEX_ENUM(DamageType, Percentage, Points);
ARVEX_ENUM(Intensity, None, Small, Medium, High);
ARVEX_ENUM(AirJuggleDeteriorationType, ComboHits, AirHits);
ARVEX_ENUM(BlockType, None, HoldBack, AutoBlock, HoldButton1, HoldButton2, HoldButton3, HoldButton4, HoldButton5,
           HoldButton6, HoldButton7, HoldButton8, HoldButton9, HoldButton10, HoldButton11, HoldButton12);
ARVEX_ENUM(ParryType, None, TapBack, TapForward, TapButton1, TapButton2, TapButton3, TapButton4, TapButton5,
           TapButton6, TapButton7, TapButton8, TapButton9, TapButton10, TapButton11, TapButton12);
ARVEX_ENUM(ParryStunType, Fixed, BlockStunPercentage);
ARVEX_ENUM(LinkType, HitConfirm, CounterMove, NoConditions);
ARVEX_ENUM(CounterMoveType, MoveFilter, SpecificMove);
ARVEX_ENUM(AttackType, Neutral, NormalAttack, ForwardLauncher, BackLauncher, Dive, AntiAir, Projectile);
ARVEX_ENUM(SpeedRating, Any, VerySlow, Slow, Normal, Fast, VeryFast);
ARVEX_ENUM(GaugeUsage, Any, None, Quarter, Half, ThreeQuarters, All);
ARVEX_ENUM(CinematicType, CameraEditor, AnimationFile, Prefab);

// Bodies and colliders. Left/right limb pairs sit on consecutive values, left even, so mirroring
// a body part is a flip of its lowest bit within 4..15.
ARVEX_ENUM(BodyPart, none, head, upperTorso, lowerTorso, leftUpperArm, rightUpperArm, leftForearm, rightForearm,
           leftHand, rightHand, leftThigh, rightThigh, leftCalf, rightCalf, leftFoot, rightFoot, root, custom1,
           custom2, custom3, custom4, custom5, custom6, custom7, custom8, custom9);
ARVEX_ENUM(CollisionType, bodyCollider, hitCollider, noCollider, throwCollider);
ARVEX_ENUM(HitBoxType, high, low);
ARVEX_ENUM(HitBoxShape, circle, rectangle);

// Characters, game and options.
ARVEX_ENUM(Gender, Unknown, Male, Female);
ARVEX_ENUM(AnimationType, Legacy, StateMachine);
ARVEX_ENUM(AnimationFlow, ArvexEngine, PlatformEngine);
ARVEX_ENUM(GameMode, None, StoryMode, VersusMode, TrainingRoom, NetworkGame);
ARVEX_ENUM(FightsGroupMode, FightAgainstSeveralOpponentsInTheGroupInRandomOrder,
           FightAgainstAllOpponentsInTheGroupInRandomOrder, FightAgainstAllOpponentsInTheGroupInTheDefinedOrder);
ARVEX_ENUM(InputManagerType, PlatformInputManager, KeyMap, TouchKit);
ARVEX_ENUM(TrainingBarMode, Refill, Infinite, Normal);
ARVEX_ENUM(AIEngine, RandomAI, FuzzyAI);
ARVEX_ENUM(AIDifficultyLevel, VeryEasy, Easy, Normal, Hard, VeryHard, Impossible);
ARVEX_ENUM(NetworkService, P2P, Server);

// Clips carry the engine's wrap mode; content stores it like its own enumerations (its table sits
// in the engine's namespace, where look-ups of the enumeration find it).
namespace platform {
ARVEX_ENUM_NAMES(WrapMode, WrapMode, Default, Once, Loop, PingPong, ClampForever);
}  // namespace platform

}  // namespace arvex
