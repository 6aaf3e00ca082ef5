// The legacy clip player on a real clip component: both speed modes, normalized speeds, hand
// stepping, cross-fades, stopping, ClampForever, duplicate names, an empty list and the debug panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/LegacyControl.h"

namespace arvex {
namespace {

using platform::WrapMode;
// Drives a LegacyControl together with the LegacyAnimation on the same object, and compares what
// the player reports with the speeds, weights and times of the component's own states. Tests
// register one sliding clip under several names, run the player's start with a frame, then either
// let engine frames advance the clip or call DoFixedUpdate by hand. The hips' x position shows
// which pose was really applied. The step of 0.125 s is exact in binary, so sums of steps carry no
// rounding error.
constexpr float kStep = 0.125f;

// The hips slide from x = 0 to x = 10 over `length` seconds.
std::shared_ptr<platform::AnimationClip> Slide(const std::string& name, float length) {
    auto keys = std::make_shared<platform::ClipKeys>();
    // With linear travel the pose reveals the clip time: x = 10 * time / length, so x = 7.5 on a
    // one-second clip means 0.75 s.
    keys->channels.push_back(
        platform::NodeChannels{"hips", platform::KeyTrack<glm::vec3>{{0.0f, length}, {glm::vec3(0), glm::vec3(10, 0, 0)}}, {}, {}});
    keys->length = length;
    return std::make_shared<platform::AnimationClip>(name, keys);
}

class LegacyPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Reset();
        // Hand stepping moves a clip by this fixed step, so it has to match the kStep used in the
        // expected positions.
        platform::Time::SetFixedDeltaTime(kStep);
        figure = platform::Scene::CreateObject("figure");
        hips = &platform::Scene::CreateObject("hips", &figure->transform())->transform();
        clips = figure->AddComponent<platform::LegacyAnimation>();
        // Differs from the modes given to "fast" and "hold", so a record registered with Default
        // can be seen to take the component's mode.
        clips->wrapMode = WrapMode::Once;
        player = figure->AddComponent<LegacyControl>();
    }
    void TearDown() override { platform::Engine::Reset(); }
    // The stepping mode is set and the clips are added before the frame that runs the player's
    // start, because the start makes the first record current and warns when the list is empty.
    // The three records share one clip and differ in speed and wrap mode.
    void Register(bool handStepped) {
        player->overrideAnimatorUpdate = handStepped;
        player->AddClip(slide, "slide", 1.0f, WrapMode::Default);
        player->AddClip(slide, "fast", 2.0f, WrapMode::Loop);
        player->AddClip(slide, "hold", 1.0f, WrapMode::ClampForever);
        platform::Engine::RunFrame(kStep);  // the player's start
    }
    // Reads the component's state, not the player's record, and dereferences it unchecked, so the
    // name must be registered.
    float StateSpeed(const char* name) const { return clips->GetState(name)->speed; }

    std::shared_ptr<platform::AnimationClip> slide = Slide("slide", 1.0f);
    platform::SceneObject* figure = nullptr;
    platform::Transform* hips = nullptr;
    platform::LegacyAnimation* clips = nullptr;
    LegacyControl* player = nullptr;
};

TEST_F(LegacyPlayer, DrivenByTheEngineEverySpeedReachesEveryStateAndRestoringGivesEachItsOwn) {
    Register(false);
    EXPECT_EQ(player->GetCurrentClipPosition(), 0);
    EXPECT_EQ(player->GetAnimationData("slide")->wrapMode, WrapMode::Once) << "Default takes the component's";
    player->SetSpeed(0.5f);
    for (const char* name : {"slide", "fast", "hold"}) EXPECT_FLOAT_EQ(StateSpeed(name), 0.5f) << name;
    player->Play("fast", 0, 0);
    // Restoring takes the player's speed from the current record, here 2 for "fast", while the
    // states go back to their separate registered speeds.
    player->RestoreSpeed();
    EXPECT_FLOAT_EQ(player->GetSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(StateSpeed("slide"), 1.0f);
    EXPECT_FLOAT_EQ(StateSpeed("fast"), 2.0f);
    platform::Engine::RunFrame(kStep);
    EXPECT_NEAR(player->GetCurrentClipPosition(), 0.25f, 1e-5f) << "the engine advances it by frame time x speed";
}

TEST_F(LegacyPlayer, HandSteppedOnlyTheGlobalSpeedMovesTheCurrentClip) {
    Register(true);
    EXPECT_EQ(player->currentAnimationData->clipName, "slide") << "the first record is current from the start";
    // State speeds of 0 keep engine frames from advancing the clips; the player's global speed is
    // applied in DoFixedUpdate instead.
    for (const char* name : {"slide", "fast", "hold"}) EXPECT_EQ(StateSpeed(name), 0.0f) << name;

    player->Play("slide", 0, 0.5f);
    EXPECT_NEAR(hips->localPosition().x, 5.0f, 1e-4f) << "the middle pose shows in the same step";
    platform::Engine::RunFrame(kStep);
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.5f) << "frames alone do not move it";
    player->SetSpeed(2.0f);
    EXPECT_EQ(StateSpeed("slide"), 0.0f);
    // One step adds 0.125 * 2 = 0.25 to the position, giving 0.75 and x = 7.5, although the
    // state's own speed stays 0.
    player->DoFixedUpdate();
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.75f);
    EXPECT_NEAR(hips->localPosition().x, 7.5f, 1e-4f);

    player->Pause();
    player->DoFixedUpdate();
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.75f);
    // The earlier pause is lifted first, so the standstill after the next step can come only from
    // the jump's pause flag.
    player->SetSpeed(1.0f);
    player->SetCurrentClipPosition(0.25f, true);
    player->DoFixedUpdate();
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.25f) << "a jump with pause stops it";
}

TEST_F(LegacyPlayer, ANormalizedSpeedScalesTheRecordsOwnAndLastsOnlyWhileItIsCurrent) {
    Register(false);
    player->Play("fast", 0, 0);
    player->SetNormalizedSpeed("fast", 0.5f);
    EXPECT_FLOAT_EQ(player->GetSpeed("fast"), 1.0f) << "its registered 2 halved";
    EXPECT_FLOAT_EQ(player->GetNormalizedSpeed("fast"), 0.5f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 1.0f) << "the current record's speed is the player's";
    EXPECT_FLOAT_EQ(StateSpeed("slide"), 1.0f);

    // A record that is not current stores its new speed, 1 * 3 = 3, and the player takes it up
    // when Play makes that record current.
    player->SetNormalizedSpeed("slide", 3.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("slide"), 3.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 1.0f) << "another record's speed waits for its turn";
    player->SetNormalizedSpeed("nothing", 4.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 1.0f);

    player->Play("slide", 0, 0);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(StateSpeed("slide"), 3.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("fast"), 2.0f) << "the record left behind is back at its registered speed";
    EXPECT_FLOAT_EQ(player->GetNormalizedSpeed("fast"), 1.0f);
}

// A blend fades the clip before out while the new one fades in; no blend switches at once. Stop
// rests every clip, or only the one it names.
TEST_F(LegacyPlayer, PlayingWithABlendCrossFadesAndStopRestsTheClips) {
    Register(false);
    player->Play("slide", 0, 0);
    player->Play("fast", 0, 0);
    EXPECT_FALSE(clips->IsPlaying("slide")) << "no blend";

    player->Play("slide", 0, 0);
    player->Play("fast", 0.5f, 0);
    // One frame covers 0.125 s of the 0.5 s blend, a quarter, so the weights are 0.75 and 0.25.
    platform::Engine::RunFrame(kStep);
    const auto before = clips->GetState("slide");
    const auto after = clips->GetState("fast");
    EXPECT_TRUE(before->enabled);
    EXPECT_NEAR(before->weight, 0.75f, 1e-4f) << "a quarter of the way through the blend";
    EXPECT_NEAR(after->weight, 0.25f, 1e-4f);
    EXPECT_TRUE(player->IsPlaying(player->GetAnimationData("fast")));

    // Naming a clip stops that one alone; the clip still fading out goes on playing until the call
    // without a name.
    player->Stop("fast");
    EXPECT_FALSE(clips->IsPlaying("fast"));
    EXPECT_TRUE(clips->IsPlaying("slide"));
    player->Stop();
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_EQ(before->time, 0.0f);
}

TEST_F(LegacyPlayer, AClampForeverClipCountsAsPlayingPastItsEndAOnceClipDoesNot) {
    Register(true);
    for (const char* name : {"hold", "slide"}) {
        player->Play(name, 0, 0);
        // Twelve steps make 1.5 s, well past the end of the one-second clip.
        for (int i = 0; i < 12; ++i) player->DoFixedUpdate();
        EXPECT_EQ(player->IsPlaying(std::string(name)), std::string(name) == "hold") << name;
        // Passing a record asks whether it is current, while passing a name asks whether the clip
        // still plays, so the two forms disagree for an ended Once clip.
        EXPECT_TRUE(player->IsPlaying(player->GetAnimationData(name))) << "the record is still the current one";
    }
    player->Play("nothing", 0, 0);
    EXPECT_FALSE(player->IsPlaying("nothing"));
}

TEST_F(LegacyPlayer, ATakenNameIsWarnedAndItsRecordKeepsTheNewestStateOfIt) {
    platform::Log::Capture log;
    Register(true);
    // The second clip is 2 s long, so the length found by a lookup tells which of the two records
    // answered.
    player->AddClip(Slide("other", 2.0f), "slide");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "An animation with the name 'slide' already exists."));
    EXPECT_EQ(player->animations.size(), 4u);
    EXPECT_FLOAT_EQ(player->GetAnimationData("slide")->length, 1.0f) << "lookups find the earlier record";
    EXPECT_EQ(player->animations.back()->animState.lock(), clips->GetState("slide")) << "the last state of the name";
    EXPECT_NE(player->animations.front()->animState.lock(), clips->GetState("slide"));
    // Removal by name takes out the first match, which leaves the later record to be found.
    player->RemoveClip("slide");
    EXPECT_FLOAT_EQ(player->GetAnimationData("slide")->length, 2.0f);
}

TEST_F(LegacyPlayer, AnEmptyListIsReportedAndAPlayerWithoutItsComponentDoesNothing) {
    platform::Log::Capture log;
    platform::Engine::RunFrame(kStep);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No animation found!"));
    EXPECT_FALSE(player->currentAnimationData);

    player->AddClip(slide, "slide", 1.0f, WrapMode::Once);
    // RemoveNow takes the component away at once, so the calls below run on a player that still
    // has a record but no component to play it.
    platform::Scene::RemoveNow(clips);
    player->Play("slide", 0.2f, 0.5f);
    player->SetCurrentClipPosition(0.5f);
    player->DoFixedUpdate();
    EXPECT_EQ(player->GetCurrentClipPosition(), 0);
    EXPECT_FALSE(player->IsPlaying("slide"));
}

TEST_F(LegacyPlayer, TheDebugPanelShowsTheCurrentRecordAndItsState) {
    Register(true);
    player->Play("fast", 0, 0.5f);
    player->debugMode = true;
    platform::Engine::RunFrame(kStep);
    std::vector<std::string> texts;
    for (const auto& command : platform::Gui::Commands()) texts.push_back(command.text);
    // Texts are compared whole. "-Speed: 2" comes from the record and "-Speed: 0" from the
    // hand-stepped state, so both must be listed; "-Lengh" is spelled as the panel draws it.
    for (const char* text : {"Animation Data", "Global Speed: 2", "Current Animation Data", "-Clip Name: fast", "-Speed: 2",
                             "-Normalized Speed: 1", "Animation State", "-Normalized Time: 0.5", "-Lengh: 1", "-Speed: 0"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

}  // namespace
}  // namespace arvex
