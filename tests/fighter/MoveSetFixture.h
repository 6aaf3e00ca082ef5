#pragma once
// A fighter object with the fixture character's own copy and its model, on which the move set is
// created as the fighter's set-up creates it. The fighter's own set-up and step stay out of the way,
// so each test sets the fighter state it needs. Clips are made in memory, one second long each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DataAssetCache.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimMoveSetScript.h"
#include "match/PlimArvex.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/animation/AnimationClip.h"
#include "presentation/PlimStateMachineControl.h"
#include "support/Fixtures.h"

namespace arvex::test {

// Its set-up would build the model from the character's template; these tests build it by hand.
class StillFighter : public PlimControlsScript {
protected:
    void Start() override {}
};

class MoveSetFixture : public ::testing::Test {
protected:
    static constexpr float kClipLength = 1.0f;

    void SetUp() override {
        platform::Engine::Reset();
        platform::AssetPaths::SetRoot(FixturesDir());
        platform::Time::SetFixedDeltaTime(1.0f / 60);
        config = std::make_shared<PlimGlobalInfo>();
        PlimArvex::config = config;
    }
    void TearDown() override { platform::Engine::Reset(); }

    // The fighter and its model with a fresh move set on the character's copy.
    // `edit` changes the copy first, as another character record would be.
    PlimMoveSetScript* Build(const std::string& characterFile = "fighter/rook.json", int mirror = -1,
                             const std::function<void(PlimCharacterInfo&)>& edit = {}) {
        const PlimCharacterInfo* authored = assets.Load<PlimCharacterInfo>(characterFile);
        if (!authored) ADD_FAILURE() << characterFile << " did not load";
        character = std::make_unique<PlimCharacterInfo>(*authored);
        FillClips(*character);
        if (edit) edit(*character);
        auto* fighterObject = platform::Scene::CreateObject("Player1");
        fighter = fighterObject->AddComponent<StillFighter>();
        fighter->myInfo = character.get();
        fighter->mirror = mirror;
        model = platform::Scene::CreateObject("Rook", &fighterObject->transform());
        moveSet = model->AddComponent<PlimMoveSetScript>();
        return moveSet;
    }

    // Frames of one fixed step each: the game clock moves on by 1/60 s per frame.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) platform::Engine::RunFrame(platform::Time::fixedDeltaTime());
    }

    std::vector<std::string> RegisteredNames() const {
        std::vector<std::string> names;
        for (const auto& record : moveSet->StateMachineControl()->animations) names.push_back(record->clipName);
        return names;
    }

    std::vector<std::string> MoveOrder() const {
        std::vector<std::string> names;
        for (const auto& move : *moveSet->moves) names.push_back(MoveAssetName(move));
        return names;
    }

    // The authored move of the character's current stance with that asset name.
    const PlimMoveInfo& Authored(const std::string& assetName) const {
        for (const auto& move : *moveSet->moves)
            if (MoveAssetName(move) == assetName) return *move;
        ADD_FAILURE() << assetName << " is not in the move list";
        static const PlimMoveInfo none;
        return none;
    }

    std::shared_ptr<PlimGlobalInfo> config;
    DataAssetCache assets;
    std::unique_ptr<PlimCharacterInfo> character;
    StillFighter* fighter = nullptr;
    platform::SceneObject* model = nullptr;
    PlimMoveSetScript* moveSet = nullptr;
    platform::Log::Capture log;

private:
    static void Fill(const platform::AssetHandle<platform::AnimationClip>& handle) {
        if (handle.empty() || handle.get()) return;
        auto keys = std::make_shared<platform::ClipKeys>();
        keys->length = kClipLength;
        handle.Fill(std::make_shared<platform::AnimationClip>(handle.name(), keys));
    }
    static void FillClips(PlimCharacterInfo& copy) {
        for (MoveSetData& set : copy.moves) {
            set.basicMoves.ForEachMove([](const char*, BasicMoveInfo& move) {
                for (const auto* clip : {&move.clip1, &move.clip2, &move.clip3, &move.clip4, &move.clip5, &move.clip6}) Fill(*clip);
            });
            for (const auto& move : set.attackMoves)
                if (move) Fill(move->animationClip);
            for (const auto* cinematic : {&set.cinematicIntro, &set.cinematicOutro})
                if (*cinematic) Fill((*cinematic)->animationClip);
        }
    }
};

}  // namespace arvex::test
