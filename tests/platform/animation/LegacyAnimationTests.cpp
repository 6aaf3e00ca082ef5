// The legacy clip component: named states, their wrap modes, cross-fades and hand stepping.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/animation/LegacyAnimation.h"

namespace arvex::platform {
namespace {

// `node` slides from x = from to x = to over one second.
std::shared_ptr<AnimationClip> Slide(const std::string& node, float from, float to, std::string rootNode = {}) {
    // Position is linear between the two keys, so x at time t is from + (to - from) * t;
    // Slide("hips", 0, 10) gives 5 at half a second. The other two tracks stay empty.
    auto keys = std::make_shared<ClipKeys>();
    keys->channels.push_back(NodeChannels{node, KeyTrack<glm::vec3>{{0.0f, 1.0f}, {glm::vec3(from, 0, 0), glm::vec3(to, 0, 0)}}, {}, {}});
    // The length matches the last key. At one second, normalised time and seconds are the same
    // number, which the tests below rely on.
    keys->length = 1.0f;
    keys->rootNode = std::move(rootNode);
    return std::make_shared<AnimationClip>(node, keys);
}

// A rig with one child and a legacy component that already holds a one-second clip named "slide".
// The clip finds its target by name, so the child has to be called "hips". The raw pointers refer
// to objects the scene made, and the engine is reset on both sides of each test so none carry
// over.
class LegacyClips : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        rig = Scene::CreateObject("rig");
        hips = &Scene::CreateObject("hips", &rig->transform())->transform();
        animation = rig->AddComponent<LegacyAnimation>();
        animation->AddClip(Slide("hips", 0, 10), "slide");
    }
    void TearDown() override { Engine::Reset(); }
    float X() const { return hips->localPosition().x; }

    SceneObject* rig = nullptr;
    Transform* hips = nullptr;
    LegacyAnimation* animation = nullptr;
};

// A state's own wrap mode wins over the component's; Default on the state falls back to the
// component, and Default on both plays once.
TEST_F(LegacyClips, WrapModesDecideWhatPlayingPastTheEndShows) {
    struct Case {
        WrapMode componentMode;
        WrapMode stateMode;
        float advanced;
        float x;
        bool playing;
    };
    // Expected x is ten times the wrapped time: Loop turns 1.25 s into 0.25 and x = 2.5, PingPong
    // runs back to 0.75 and x = 7.5, and ClampForever holds 10 at 3 s while still counting as
    // playing.
    const Case cases[] = {
        {WrapMode::Default, WrapMode::Default, 0.5f, 5.0f, true},
        {WrapMode::Default, WrapMode::Default, 1.25f, 10.0f, false},  // Default plays once
        {WrapMode::Once, WrapMode::Default, 1.25f, 10.0f, false},
        {WrapMode::Once, WrapMode::ClampForever, 3.0f, 10.0f, true},
        {WrapMode::Once, WrapMode::Loop, 1.25f, 2.5f, true},
        {WrapMode::Loop, WrapMode::Default, 2.25f, 2.5f, true},
        {WrapMode::Once, WrapMode::PingPong, 1.25f, 7.5f, true},
    };
    for (const Case& c : cases) {
        // All cases share one component and one state, so both modes are written again before each
        // Play.
        animation->wrapMode = c.componentMode;
        animation->GetState("slide")->wrapMode = c.stateMode;
        ASSERT_TRUE(animation->Play("slide"));
        animation->Advance(c.advanced);
        EXPECT_NEAR(X(), c.x, 1e-4f) << "case " << (&c - cases);
        EXPECT_EQ(animation->IsPlaying("slide"), c.playing) << "case " << (&c - cases);
        // Looping and clamped states would otherwise still be playing when the next case starts,
        // and its expected x counts from time zero.
        animation->Stop();
    }
    EXPECT_FALSE(animation->Play("missing"));
}

TEST_F(LegacyClips, ACrossFadeRunsOnFrameTimeEvenAtSpeedZero) {
    animation->AddClip(Slide("hips", 20, 20), "hold");
    animation->Play("slide");
    // With both states frozen, "slide" stays at x = 0 and "hold" at x = 20, so any movement can
    // only come from the fade weights.
    for (const auto& state : animation->states()) state->speed = 0.0f;
    animation->CrossFade("hold", 0.5f);
    // A quarter second is half of the 0.5 s fade: 0.5 * 0 + 0.5 * 20 = 10. The outgoing state
    // keeps playing until its weight runs out.
    animation->Advance(0.25f);
    EXPECT_NEAR(X(), 10.0f, 1e-4f) << "half of x = 0 and half of x = 20";
    EXPECT_TRUE(animation->IsPlaying("slide"));
    animation->Advance(0.25f);
    EXPECT_NEAR(X(), 20.0f, 1e-4f);
    EXPECT_FALSE(animation->IsPlaying("slide")) << "faded out, it stops";
    EXPECT_TRUE(animation->IsPlaying("hold"));
}

TEST_F(LegacyClips, HandSteppedStatesShowTheirWrittenTimeAtOnceAndFramesKeepThePose) {
    animation->Play("slide");
    auto state = animation->GetState("slide");
    state->speed = 0.0f;
    state->SetNormalizedTime(0.3f);
    // Sample applies the written time without a frame having to pass; 0.3 of the clip puts x at 3.
    animation->Sample();
    EXPECT_NEAR(X(), 3.0f, 1e-4f);

    // Moves the bone off its pose, so the next check passes only if the frame writes the pose
    // again.
    hips->SetLocalPosition({-1, 0, 0});
    Engine::RunFrame(0.25);
    EXPECT_NEAR(X(), 3.0f, 1e-4f) << "the engine advanced it by nothing and applied the pose again";
    EXPECT_FLOAT_EQ(state->time, 0.3f);

    state->time = 1.1f;  // a hand step past the end of a clip that plays once
    animation->Sample();
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    // No Advance ran after the write, so Sample itself has to end a state whose time is past the
    // end.
    EXPECT_FALSE(animation->IsPlaying("slide"));
}

TEST_F(LegacyClips, TheClipsRootChannelMovesTheObjectItself) {
    SceneObject* cameraParent = Scene::CreateObject("Camera Parent");
    auto* cam = cameraParent->AddComponent<LegacyAnimation>();
    // The clip goes into the component's field instead of AddClip, and Play without a name starts
    // it. No object here is called "cam"; the channel reaches the object because it is also the
    // clip's root node.
    cam->clip = Slide("cam", 0, 4, "cam");
    cam->wrapMode = WrapMode::Once;
    ASSERT_TRUE(cam->Play());
    cam->Advance(0.5f);
    EXPECT_NEAR(cameraParent->transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_TRUE(cam->isPlaying());
    // Brings the time to 1.5 s, past the one-second clip.
    cam->Advance(1.0f);
    EXPECT_FALSE(cam->isPlaying());
    EXPECT_NEAR(cameraParent->transform().localPosition().x, 4.0f, 1e-4f) << "a Once clip stops on its last pose";
}

}  // namespace
}  // namespace arvex::platform
