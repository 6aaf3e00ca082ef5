// The move set: stance loading, clip registration, the move order, warnings and errors of bad
// content, basic-move playback and the animation front end over the state-machine player.
#include <gtest/gtest.h>

#include "fighter/MoveSetFixture.h"
#include <cmath>
#include <functional>

#include "platform/animation/LegacyAnimation.h"
#include "presentation/LegacyControl.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

class MoveSet : public MoveSetFixture {};

TEST_F(MoveSet, CreationLoadsTheFirstStanceAndRegistersEveryClipUnderItsName) {
    Build();
    EXPECT_EQ(character->currentCombatStance.get(), CombatStance::Stance1);
    EXPECT_EQ(moveSet->moves, &character->moves[0].attackMoves);
    EXPECT_EQ(moveSet->attackMoves, moveSet->moves);
    EXPECT_EQ(moveSet->basicMoves, &character->moves[0].basicMoves);

    // Attack moves under their asset names in authored order, the basic moves in the registration
    // order with their extra clips, then the intro. Basic moves without a main clip are skipped.
    const std::vector<std::string> expected = {
        "jab", "fireball", "charge-rush", "grab", "rising", "release-kick",
        "idle", "idle_2", "moveForward", "moveBack", "takeOff", "jumpStraight", "fallStraight", "landing",
        "crouching", "blockingHighPose", "parryHigh", "parryLow", "getHitHigh", "getHitHigh_2", "getHitHigh_3",
        "standUp", "Intro", "Outro"};
    EXPECT_EQ(RegisteredNames(), expected);

    auto* player = moveSet->StateMachineControl();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->defaultAnimation->clipName, "default");
    EXPECT_EQ(player->defaultAnimation->wrapMode, platform::WrapMode::Loop);
    EXPECT_EQ(player->defaultWrapMode, platform::WrapMode::Once);
    EXPECT_FLOAT_EQ(player->defaultTransitionDuration, character->blendingTime);
    EXPECT_TRUE(player->overrideAnimatorUpdate);
    // Extra idle clips play once whatever the idle's own wrap mode; other extras keep theirs.
    EXPECT_EQ(player->GetAnimationData("idle")->wrapMode, platform::WrapMode::Loop);
    EXPECT_EQ(player->GetAnimationData("idle_2")->wrapMode, platform::WrapMode::Once);

    // The records of registered basic moves learn their name and identifier, on the fighter's copy.
    const BasicMoves& basics = *moveSet->basicMoves;
    EXPECT_EQ(basics.parryHigh.name, "parryHigh");
    EXPECT_EQ(basics.parryHigh.reference, BasicMoveId::ParryHigh);
    EXPECT_EQ(basics.parryLow.reference, BasicMoveId::ParryLow);
    EXPECT_EQ(basics.bounce.name, "");
    EXPECT_EQ(assets.Find<PlimCharacterInfo>("fighter/rook.json")->moves[0].basicMoves.parryHigh.name, "");

    ASSERT_NE(moveSet->intro, nullptr);
    EXPECT_EQ(moveSet->intro->name, "Intro");
    EXPECT_EQ(moveSet->GetIntro()->name, "Intro");
    EXPECT_NE(moveSet->GetIntro(), moveSet->intro);
    // The cinematic clips play with their move's own speed and wrap mode.
    EXPECT_EQ(moveSet->GetOutro()->name, "Outro");
    EXPECT_FLOAT_EQ(player->GetAnimationData("Outro")->originalSpeed, 0.5f);
    EXPECT_EQ(player->GetAnimationData("Outro")->wrapMode, platform::WrapMode::ClampForever);
    EXPECT_EQ(moveSet->chargeValues.size(), EnumCount<CommandInput>());
}

TEST_F(MoveSet, TheCharactersAvatarGivesTheStateMachinePlayerItsRestPose) {
    // The hand-built model names no file; its one bone is left somewhere the avatar does not put it.
    Build("fighter/rook.json", -1, [](PlimCharacterInfo& copy) {
        copy.avatar = platform::AssetHandle<platform::Avatar>("gltf-samples/SimpleSkin.gltf");
    });
    platform::SceneObject* bone = platform::Scene::CreateObject("node1", &model->transform());
    bone->transform().SetLocalPosition({5, 5, 5});
    moveSet->PlayAnimation("jab", 0.0f);
    EXPECT_EQ(bone->transform().localPosition(), glm::vec3(0, 1, 0));

    // An avatar file that cannot be read is said once, and the model keeps its own pose.
    Build("fighter/rook.json", -1, [](PlimCharacterInfo& copy) {
        copy.avatar = platform::AssetHandle<platform::Avatar>("models/absent.glb");
    });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load model 'models/absent.glb'"));
}

TEST_F(MoveSet, MovesAreTriedLongestSequenceFirstAndFullTiesInReverseAuthoredOrder) {
    Build();
    // fireball and charge-rush tie on every key, as do jab, rising and release-kick; the
    // two-button grab comes before the single-button moves without a sequence.
    const std::vector<std::string> expected = {"charge-rush", "fireball", "grab", "release-kick", "rising", "jab"};
    EXPECT_EQ(MoveOrder(), expected);
    EXPECT_TRUE(moveSet->HasMove("rising"));
    EXPECT_FALSE(moveSet->HasMove("Rising"));

    // The authored configuration keeps its own order: only the fighter's copy was reordered.
    const auto& authored = assets.Find<PlimCharacterInfo>("fighter/rook.json")->moves[0].attackMoves;
    EXPECT_EQ(MoveAssetName(authored.front()), "jab");
}

TEST_F(MoveSet, OpponentConditionsOrderMovesOfEqualSequence) {
    Build();
    PlimMoveInfo picky = Authored("jab");
    picky.moveName = "picky";
    picky.opponentConditions.possibleMoveStates.resize(1);
    PlimMoveInfo limited = Authored("jab");
    limited.moveName = "limited";
    limited.selfConditions.basicMoveLimitation = {BasicMoveId::Idle};
    character->moves[1].attackMoves = {DataRef<PlimMoveInfo>("fighter/moves/limited.json", &limited),
                                       DataRef<PlimMoveInfo>("fighter/moves/picky.json", &picky),
                                       DataRef<PlimMoveInfo>("fighter/moves/jab.json", &Authored("jab"))};
    moveSet->ChangeMoveStances(CombatStance::Stance2);
    EXPECT_EQ(MoveOrder(), (std::vector<std::string>{"picky", "limited", "jab"}));
}

TEST_F(MoveSet, StanceChangesRebuildThePlayerOnlyForAnotherStanceThatHasASet) {
    Build();
    const auto* firstPlayer = moveSet->StateMachineControl();
    moveSet->ChangeMoveStances(CombatStance::Stance1);
    EXPECT_EQ(moveSet->StateMachineControl(), firstPlayer);
    moveSet->ChangeMoveStances(CombatStance::Stance5);  // no move set for it
    EXPECT_EQ(moveSet->StateMachineControl(), firstPlayer);
    EXPECT_EQ(character->currentCombatStance.get(), CombatStance::Stance1);

    moveSet->ChangeMoveStances(CombatStance::Stance2);
    auto* secondPlayer = moveSet->StateMachineControl();
    ASSERT_NE(secondPlayer, nullptr);
    EXPECT_NE(secondPlayer, firstPlayer);
    EXPECT_EQ(model->GetComponents<PlimStateMachineControl>().size(), 1u);
    EXPECT_EQ(model->GetComponents<platform::Animator>().size(), 1u);
    EXPECT_EQ(character->currentCombatStance.get(), CombatStance::Stance2);
    EXPECT_EQ(moveSet->basicMoves, &character->moves[1].basicMoves);
    // The stance has no intro of its own: the earlier copy stays, but only a stance with an intro
    // registers its clip.
    EXPECT_EQ(RegisteredNames(), (std::vector<std::string>{"jab", "idle"}));
    EXPECT_NE(moveSet->intro, nullptr);
}

TEST_F(MoveSet, BadMoveListsAreReportedWithTheirTexts) {
    Build("fighter/broken.json");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Warning: jab (jab) has the same name as jab-again (jab)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Warning: jab-again (jab) has the same name as jab (jab)"));
    // Equal to the execution timing is already too short for a charge to be told apart.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Warning: slow-charge (slow-charge) charge timing must be higher then the character's execution timing."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: You have an empty move file in your character editor."));
    // The entry that names no move is kept out of the fighter's list; both namesakes stay.
    EXPECT_EQ(moveSet->moves->size(), 3u);
    EXPECT_FALSE(moveSet->StateMachineControl()->GetAnimationData("missing"));
    // Namesakes that tie in the order are tried last-authored first.
    const auto matched = moveSet->GetMove({CommandInput::Button1}, 0, nullptr, false);
    ASSERT_NE(matched, nullptr);
    EXPECT_EQ(matched->name, "jab-again");
}

// A fighter whose character is missing stays inert: its move set answers nothing and breaks nothing.
TEST_F(MoveSet, AMoveSetWithoutACharacterDoesNothing) {
    auto* fighterObject = platform::Scene::CreateObject("Player2");
    fighterObject->AddComponent<StillFighter>();
    auto* lone = platform::Scene::CreateObject("Model", &fighterObject->transform())->AddComponent<PlimMoveSetScript>();
    Frames(1);
    EXPECT_EQ(lone->moves, nullptr);
    EXPECT_EQ(lone->StateMachineControl(), nullptr);
    lone->ChangeMoveStances(CombatStance::Stance2);
    lone->PlayBasicMove(BasicMoveInfo{});
    EXPECT_EQ(lone->GetMove({CommandInput::Button1}, 0, nullptr, false), nullptr);
    EXPECT_FALSE(lone->HasMove("jab"));
    EXPECT_FALSE(lone->ValidateMoveExecution(nullptr));
    EXPECT_EQ(lone->GetIntro(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MoveSet, AnimationStringsNameOnlyExtraClipsThatAreSet) {
    Build();
    const BasicMoveInfo& hit = moveSet->basicMoves->getHitHigh;
    const struct {
        int clipNumber;
        const char* expected;
    } cases[] = {{1, "getHitHigh"}, {2, "getHitHigh_2"}, {3, "getHitHigh_3"}, {4, "getHitHigh"},
                 {6, "getHitHigh"}, {0, "getHitHigh"}, {7, "getHitHigh"}};
    for (const auto& c : cases)
        EXPECT_EQ(PlimMoveSetScript::GetAnimationString(hit, c.clipNumber), c.expected) << c.clipNumber;
}

TEST_F(MoveSet, BasicMovesPlayWithTheirBlendsAndEffectsUnlessAlreadyPlayingWithoutReplay) {
    Build();
    Frames(1);
    BasicMoves& basics = *moveSet->basicMoves;

    moveSet->PlayBasicMove(basics.getHitHigh, "getHitHigh_3");
    EXPECT_TRUE(moveSet->IsAnimationPlaying("getHitHigh_3"));
    EXPECT_TRUE(moveSet->IsBasicMovePlaying(basics.getHitHigh));
    EXPECT_FALSE(moveSet->IsBasicMovePlaying(basics.idle));
    EXPECT_EQ(fighter->currentBasicMove, BasicMoveId::GetHitHigh);

    // Its blend-out becomes the next basic move's blend-in, once.
    moveSet->PlayBasicMove(basics.blockingHighPose);
    EXPECT_FLOAT_EQ(moveSet->overrideNextBlendingValue, 0.2f);
    moveSet->PlayBasicMove(basics.crouching);
    EXPECT_FLOAT_EQ(moveSet->overrideNextBlendingValue, -1);
    EXPECT_EQ(fighter->currentBasicMove, BasicMoveId::Crouching);

    // Already playing and no replay: nothing at all happens.
    fighter->currentBasicMove = BasicMoveId::Idle;
    moveSet->PlayBasicMove(basics.crouching, false);
    EXPECT_EQ(fighter->currentBasicMove, BasicMoveId::Idle);
    moveSet->PlayBasicMove(basics.crouching, true);
    EXPECT_EQ(fighter->currentBasicMove, BasicMoveId::Crouching);

    // A pending one-shot blend, even of 0, replays the clip.
    fighter->currentBasicMove = BasicMoveId::Idle;
    moveSet->overrideNextBlendingValue = 0;
    moveSet->PlayBasicMove(basics.crouching, false);
    EXPECT_EQ(fighter->currentBasicMove, BasicMoveId::Crouching);
    EXPECT_FLOAT_EQ(moveSet->overrideNextBlendingValue, -1);
}

TEST_F(MoveSet, ABasicMoveEffectAppearsBesideTheFighterAndGoesAfterItsDuration) {
    Build("fighter/rook.json", -1, [](PlimCharacterInfo& copy) {
        ParticleInfo& effect = copy.moves[0].basicMoves.crouching.particleEffect;
        effect.prefab = platform::AssetHandle<platform::Template>("fighter/spark.json");
        effect.offSet = {1, 2, 0};
        effect.stick = true;
        effect.duration = 0.1f;
    });
    fighter->transform()->SetLocalPosition({3, 0, 0});
    moveSet->PlayBasicMove(moveSet->basicMoves->crouching);
    platform::SceneObject* spark = platform::Scene::Find("Spark");
    ASSERT_NE(spark, nullptr);
    // Authored for a fighter facing right: on the left (mirror -1) the offset keeps its sign.
    EXPECT_EQ(spark->transform().position(), glm::vec3(4, 2, 0));
    EXPECT_EQ(spark->transform().parent(), &model->transform());
    const platform::Ref<platform::SceneObject> held(spark);
    Frames(5);
    EXPECT_TRUE(held);
    Frames(2);
    EXPECT_FALSE(held);
}

TEST_F(MoveSet, PlaysMirroredOnlyOnTheRightWithAutomaticMirroring) {
    Build("fighter/rook.json", 1);
    Frames(1);
    moveSet->PlayAnimation("jab", 0);
    EXPECT_TRUE(moveSet->StateMachineControl()->GetMirror());
    config->characterRotationOptions = CharacterRotationOptions{};
    config->characterRotationOptions->autoMirror = false;
    moveSet->PlayAnimation("fireball", 0);
    EXPECT_FALSE(moveSet->StateMachineControl()->GetMirror());
    EXPECT_TRUE(moveSet->AnimationExists("default"));
    EXPECT_FALSE(moveSet->AnimationExists("bounce"));
    EXPECT_FLOAT_EQ(moveSet->GetAnimationLengh("fireball"), kClipLength);
}

TEST_F(MoveSet, SlowingTheAnimationPausesItAndRestoringPutsTheMoveFrameBackInStep) {
    Build();
    Frames(1);
    for (float speed : {0.5f, 0.0f}) {
        moveSet->animationPaused = false;
        moveSet->SetAnimationSpeed(speed);
        EXPECT_TRUE(moveSet->animationPaused) << speed;
    }

    // Halves of the frame go to the even neighbour.
    const struct {
        float position;
        int frame;
    } cases[] = {{0.5f, 2}, {0.7f, 4}, {0.0f, 0}, {1.0f, 5}};
    for (const auto& c : cases) {
        fighter->currentMove = PlimMoveSetScript::InstantiateMove(moveSet->moves->back());
        fighter->currentMove->totalFrames = 5;
        moveSet->PlayAnimation(fighter->currentMove->name, 0);
        moveSet->SetAnimationPosition(fighter->currentMove->name, c.position);
        moveSet->SetAnimationSpeed(0.0f);
        moveSet->RestoreAnimationSpeed();
        EXPECT_EQ(fighter->currentMove->currentFrame.get(), c.frame) << c.position;
        EXPECT_FLOAT_EQ(fighter->currentMove->currentTick.get(), static_cast<float>(c.frame)) << c.position;
        EXPECT_FALSE(moveSet->animationPaused);
        EXPECT_FLOAT_EQ(moveSet->GetAnimationSpeed(), 1.0f);
    }
}

// A reversed move starts its clip at the same fraction on the reversing controller, which turns
// the position round itself; the legacy player needs the turned position.
TEST_F(MoveSet, NormalizedTimeOfAForwardAndAReversedMoveForEachPlayer) {
    Build();
    PlimMoveInfo move;
    const struct {
        AnimationType player;
        float speed;
        int frame;
        int totalFrames;
        float expected;
    } cases[] = {
        {AnimationType::StateMachine, 1, 5, 10, 0.5f}, {AnimationType::StateMachine, -1, 2, 10, 0.2f},
        {AnimationType::Legacy, 1, 2, 10, 0.2f},       {AnimationType::Legacy, -1, 2, 10, 0.8f},
        {AnimationType::StateMachine, -1, 3, 0, 0.0f}, {AnimationType::Legacy, 1, 3, -4, 0.0f},
    };
    for (const auto& c : cases) {
        character->animationType = c.player;
        move.animationSpeed = c.speed;
        move.totalFrames = c.totalFrames;
        EXPECT_FLOAT_EQ(moveSet->GetAnimationNormalizedTime(c.frame, &move), c.expected)
            << EnumName(c.player) << " speed " << c.speed << " frame " << c.frame << "/" << c.totalFrames;
    }
    EXPECT_EQ(moveSet->GetAnimationNormalizedTime(1, nullptr), 0);

    // Clip seconds: a reversed move counts back from its clip's end.
    PlimMoveInfo jab = Authored("jab");
    jab.animationSpeed = 2;
    EXPECT_FLOAT_EQ(moveSet->GetAnimationTime(15, &jab), 0.5f);
    jab.animationSpeed = -1;
    EXPECT_FLOAT_EQ(moveSet->GetAnimationTime(15, &jab), kClipLength - 0.25f);
}

// The front end's contract, one table for both players: the same calls answer the same way on the
// state-machine player and on the legacy clip player.
TEST_F(MoveSet, EveryFrontEndCallAnswersAlikeOnBothPlayers) {
    using Steps = std::function<void(int)>;
    const struct Case {
        const char* what;
        std::function<void(PlimMoveSetScript&, const Steps&)> act;
        const char* clip;  // then asked whether it plays
        bool playing;
        float position;  // NaN: not asked
        float speed;     // NaN: not asked
    } cases[] = {
        {"play from the middle", [](PlimMoveSetScript& m, const Steps&) { m.PlayAnimation("jab", 0, 0.5f); }, "jab", true, 0.5f, 1},
        {"steps move the clip on",
         [](PlimMoveSetScript& m, const Steps& step) {
             m.PlayAnimation("jab", 0);
             step(15);
         },
         "jab", true, 0.25f, 1},
        {"the current clip's own speed",
         [](PlimMoveSetScript& m, const Steps& step) {
             m.PlayAnimation("jab", 0);
             m.SetAnimationSpeed("jab", 2);
             step(15);
         },
         "jab", true, 0.5f, 2},
        {"a factor of the registered speed",
         [](PlimMoveSetScript& m, const Steps& step) {
             m.PlayAnimation("jab", 0);
             m.SetAnimationNormalizedSpeed("jab", 0.5f);
             step(30);
         },
         "jab", true, 0.25f, 0.5f},
        {"slowed, then restored",
         [](PlimMoveSetScript& m, const Steps&) {
             m.PlayAnimation("jab", 0);
             m.SetAnimationSpeed(0.25f);
             m.RestoreAnimationSpeed();
         },
         "jab", true, 0.0f, 1},
        {"a switch gives the previous clip its speed back",
         [](PlimMoveSetScript& m, const Steps&) {
             m.PlayAnimation("jab", 0);
             m.SetAnimationSpeed("jab", 3);
             m.PlayAnimation("fireball", 0);
             EXPECT_FLOAT_EQ(m.GetAnimationSpeed("jab"), 1);
         },
         "fireball", true, 0.0f, 1},
        {"a jump past the end clamps",
         [](PlimMoveSetScript& m, const Steps&) {
             m.PlayAnimation("jab", 0);
             m.SetAnimationPosition("jab", 1.7f);
         },
         "jab", true, 1.0f, 1},
        {"an unknown name changes nothing",
         [](PlimMoveSetScript& m, const Steps&) {
             m.PlayAnimation("jab", 0, 0.5f);
             m.PlayAnimation("nothing", 0);
             EXPECT_FALSE(m.AnimationExists("nothing"));
             EXPECT_FLOAT_EQ(m.GetAnimationLengh("jab"), kClipLength);
         },
         "jab", true, 0.5f, 1},
        {"a clip that plays once ends",
         [](PlimMoveSetScript& m, const Steps& step) {
             m.PlayAnimation("jab", 0);
             step(70);
         },
         "jab", false, NAN, NAN},  // the state-machine player also stops its animator there
        {"a looping clip goes on", [](PlimMoveSetScript& m, const Steps& step) {
             m.PlayAnimation("idle", 0);
             step(70);
         },
         "idle", true, NAN, 1},
    };
    for (AnimationType type : {AnimationType::StateMachine, AnimationType::Legacy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(EnumName(type)) + ": " + c.what);
            Build("fighter/rook.json", -1, [type](PlimCharacterInfo& copy) { copy.animationType = type; });
            Frames(1);
            const Steps step = [this](int count) {
                for (int i = 0; i < count; ++i) {
                    if (auto* player = moveSet->StateMachineControl()) player->DoFixedUpdate();
                    if (auto* player = moveSet->LegacyControl()) player->DoFixedUpdate();
                }
            };
            c.act(*moveSet, step);
            EXPECT_EQ(moveSet->IsAnimationPlaying(c.clip), c.playing);
            if (!std::isnan(c.position)) {
                EXPECT_NEAR(moveSet->GetCurrentClipPosition(), c.position, 1e-4f);
            }
            if (!std::isnan(c.speed)) {
                EXPECT_FLOAT_EQ(moveSet->GetAnimationSpeed(), c.speed);
            }
            platform::Scene::Destroy(moveSet->gameObject()->transform().parent()->gameObject());
            Frames(1);
        }
    }
}

// A clip registered frozen and then given a speed has that speed as its factor, on either player.
TEST_F(MoveSet, AFrozenClipsSpeedFactorIsItsSpeedOnBothPlayers) {
    auto keys = std::make_shared<platform::ClipKeys>();
    keys->length = kClipLength;
    const auto frozen = std::make_shared<platform::AnimationClip>("frozen", keys);
    for (AnimationType type : {AnimationType::StateMachine, AnimationType::Legacy}) {
        SCOPED_TRACE(EnumName(type));
        Build("fighter/rook.json", -1, [type](PlimCharacterInfo& copy) { copy.animationType = type; });
        Frames(1);
        if (auto* player = moveSet->StateMachineControl()) player->AddClip(frozen.get(), "frozen", 0.0f, platform::WrapMode::Once);
        if (auto* player = moveSet->LegacyControl()) player->AddClip(frozen, "frozen", 0.0f, platform::WrapMode::Once);
        moveSet->SetAnimationSpeed("frozen", 2.0f);
        const float factor = moveSet->StateMachineControl() ? moveSet->StateMachineControl()->GetNormalizedSpeed("frozen")
                                                            : moveSet->LegacyControl()->GetNormalizedSpeed("frozen");
        EXPECT_FLOAT_EQ(factor, 2.0f);
    }
}

TEST_F(MoveSet, ALegacyCharacterGetsAFreshClipComponentAndPlayerWithEachStance) {
    Build("fighter/rook.json", -1, [](PlimCharacterInfo& copy) { copy.animationType = AnimationType::Legacy; });
    auto* clips = model->GetComponent<platform::LegacyAnimation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->clip, character->moves[0].basicMoves.idle.clip1.shared());
    EXPECT_EQ(clips->wrapMode, platform::WrapMode::Once);
    EXPECT_EQ(model->GetComponent<platform::Animator>(), nullptr);
    EXPECT_EQ(moveSet->StateMachineControl(), nullptr);
    LegacyControl* first = moveSet->LegacyControl();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->overrideAnimatorUpdate);
    EXPECT_TRUE(moveSet->AnimationExists("Intro"));
    EXPECT_EQ(first->GetAnimationData("idle_2")->wrapMode, platform::WrapMode::Once);

    // A stance change takes the old clip component away before it adds the new one; the old
    // player stays on the model, no longer called, and safe to call.
    moveSet->ChangeMoveStances(CombatStance::Stance2);
    EXPECT_EQ(model->GetComponents<platform::LegacyAnimation>().size(), 1u);
    ASSERT_NE(moveSet->LegacyControl(), first);
    first->Play("jab", 0, 0.5f);
    first->DoFixedUpdate();
    EXPECT_EQ(first->GetCurrentClipPosition(), 0);
}

}  // namespace
}  // namespace arvex::test
