#pragma once
// Two real fighters under a "Game" object, built the way the battle construction builds them (round 1,
// inputs locked, the clock set and paused), in the headless game:
// the manager boots with a fixture configuration, both seats are scripted, and each frame runs one
// fixed step. Clips are made in memory (one second each) so the move set registers every clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/DataAssetCache.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/animation/AnimationClip.h"
#include "presentation/PlimCameraScript.h"
#include "support/game/GameHarness.h"

namespace arvex::test {

class FighterBout : public ::testing::Test {
protected:
    // Boots the configuration and builds both fighters; their set-up runs in the first frame.
    void Start(const std::string& configName = "fighter/bout/global.json") {
        game.Boot(configName);
        config = PlimArvex::config.get();
        for (const auto& character : config->characters)
            if (character) FillClips(*character);
        config->player1Character.Select(config->p1CharStorage.get());
        config->player2Character.Select(config->p2CharStorage.get());
        if (!config->stages.empty()) config->selectedStage.Select(&config->stages.front());
        auto* battle = platform::Scene::CreateObject("Game");
        PlimArvex::gameEngine = battle;
        PlimArvex::cameraScript = battle->AddComponent<PlimCameraScript>();
        config->currentRound = 1;
        config->lockInputs = true;
        PlimArvex::SetTimer(config->roundOptions ? config->roundOptions->timer : RoundOptions{}.timer);
        PlimArvex::PauseTimer();
        p1 = BuildFighter("Player1", &battle->transform());
        p2 = BuildFighter("Player2", &battle->transform());
        PlimArvex::p1ControlsScript = p1;
        PlimArvex::p2ControlsScript = p2;
        // The battle HUD listens to the game's begin, which sets the game running; this stands in for it.
        PlimArvex::OnGameBegin.Subscribe(
            GameBeginHandler([](const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*) {}));
        game.Script(1);
        game.Script(2);
    }

    // Plays both intros through, so inputs are taken from the next step on.
    void StartAndPlayIntros() {
        Start();
        for (int step = 0; step < 200 && !(p1->introPlayed() && p2->introPlayed()); ++step) game.RunFrames(1);
        ASSERT_TRUE(p1->introPlayed() && p2->introPlayed());
    }

    // Plays the intros and waits out the round announcement: the fight is on and buttons count.
    void StartFight() {
        StartAndPlayIntros();
        for (int step = 0; step < 300 && config->lockInputs; ++step) game.RunFrames(1);
        ASSERT_FALSE(config->lockInputs);
    }

    // The configuration's own input reference of a player for an input (the seat reads those).
    InputReferences& Reference(int player, InputType type, CommandInput button = CommandInput::Foward) {
        auto& references = player == 1 ? config->player1_Inputs : config->player2_Inputs;
        for (InputReferences& reference : references)
            if (reference.inputType == type && (type != InputType::Button || reference.engineRelatedButton == button))
                return reference;
        ADD_FAILURE() << "player " << player << " has no such input";
        return references.front();
    }
    void HoldAxis(int player, InputType type, float value) {
        game.Script(player).Hold(Reference(player, type), InputSample(value));
    }
    void HoldButton(int player, CommandInput button) {
        game.Script(player).Hold(Reference(player, InputType::Button, button), InputSample(true));
    }
    void Release(int player, InputType type, CommandInput button = CommandInput::Foward) {
        game.Script(player).Release(Reference(player, type, button));
    }
    // The seat reads its device after a step and commits that reading at the end of the next, so
    // what a script holds reaches the fighter in the third frame from now.
    static constexpr int kFramesUntilSeen = 3;

    // A press that lasts one step.
    void Tap(int player, CommandInput button) {
        HoldButton(player, button);
        game.RunFrames(1);
        Release(player, InputType::Button, button);
    }

    // An authored move of the fixtures, as content refers to it.
    DataRef<PlimMoveInfo> Move(const std::string& assetName) {
        const PlimMoveInfo* move = moves.Load<PlimMoveInfo>(assetName);
        if (move == nullptr) ADD_FAILURE() << assetName << " did not load";
        return DataRef<PlimMoveInfo>(assetName, move);
    }

    DataAssetCache moves;  // outlives the fighters that play copies of its moves
    GameHarness game;
    PlimGlobalInfo* config = nullptr;
    PlimControlsScript* p1 = nullptr;
    PlimControlsScript* p2 = nullptr;

private:
    static PlimControlsScript* BuildFighter(const char* name, platform::Transform* battle) {
        auto* fighter = platform::Scene::CreateObject(name, battle);
        auto* controls = fighter->AddComponent<PlimControlsScript>();
        fighter->AddComponent<PlimPhysicsScript>();
        return controls;
    }
    static void Fill(const platform::AssetHandle<platform::AnimationClip>& handle) {
        if (handle.empty() || handle.get()) return;
        auto keys = std::make_shared<platform::ClipKeys>();
        keys->length = 1.0f;
        handle.Fill(std::make_shared<platform::AnimationClip>(handle.name(), keys));
    }
    // Engine assets are shared by every copy, so clips filled here are the fighters' clips too.
    static void FillClips(const PlimCharacterInfo& character) {
        for (const MoveSetData& set : character.moves) {
            const_cast<BasicMoves&>(set.basicMoves).ForEachMove([](const char*, BasicMoveInfo& move) {
                for (const auto* clip : {&move.clip1, &move.clip2, &move.clip3, &move.clip4, &move.clip5, &move.clip6})
                    Fill(*clip);
            });
            for (const auto& move : set.attackMoves)
                if (move) Fill(move->animationClip);
            if (set.cinematicIntro) Fill(set.cinematicIntro->animationClip);
        }
    }
};

}  // namespace arvex::test
