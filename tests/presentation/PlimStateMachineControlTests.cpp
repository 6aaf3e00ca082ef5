// The state-machine animation player on a real animator, stepped by the fixed step as the
// fighting layer steps it.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/PlimStateMachineControl.h"

namespace arvex {
namespace {

using platform::WrapMode;
// Drives a PlimStateMachineControl through Play, speed, mirror and position calls, and checks its
// records against the Animator on the same object. The fixture registers a default clip and two
// others, lets one engine frame run the player's start, and then advances time through direct
// DoFixedUpdate calls. Begin, end and loop events are gathered by name, so tests can count
// switches and repeats, while the hips' x position shows the pose applied. Tests that need another
// speed or wrap mode register further records on the same clips.
constexpr float kStep = 0.125f;  // exact in binary, so a half-second clip ends on its fourth step

// The hips slide from x = 0 to x = 10 over `length` seconds.
std::shared_ptr<platform::AnimationClip> Slide(const std::string& name, float length) {
    auto keys = std::make_shared<platform::ClipKeys>();
    // The hips move at an even pace, so x = 10 * time / length and a pose can be checked as a clip
    // time: x = 8 on the one-second slide means 0.8 s.
    platform::NodeChannels hips{"hips", platform::KeyTrack<glm::vec3>{{0.0f, length}, {glm::vec3(0), glm::vec3(10, 0, 0)}}, {}, {}};
    keys->channels.push_back(hips);
    keys->length = length;
    return std::make_shared<platform::AnimationClip>(name, keys);
}

// Holds a figure with an animator and a player, three clips of 2 s, 1 s and 0.5 s, and the lists
// filled by the event handlers. The differing lengths let a test tell from a length alone which
// record it got.
class StateMachinePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Reset();
        platform::Time::SetFixedDeltaTime(kStep);
        figure = platform::Scene::CreateObject("figure");
        hips = &platform::Scene::CreateObject("hips", &figure->transform())->transform();
        animator = figure->AddComponent<platform::Animator>();
        player = figure->AddComponent<PlimStateMachineControl>();
        // Set up as the move set does for a character stepped by the fighting layer.
        player->overrideAnimatorUpdate = true;
        player->SetDefaultClip(idle.get(), "default", 1.0f, WrapMode::Loop, false);
        // Sets the mode that clips registered later without one of their own receive; the
        // duplicate-name test relies on it being Once.
        player->SetWrapMode(WrapMode::Once);
        player->AddClip(slide.get(), "slide", 1.0f, WrapMode::Loop);
        player->AddClip(jab.get(), "jab", 1.0f, WrapMode::Once);
        // The animator is switched off before the first frame, leaving the player's DoFixedUpdate
        // to move it, so tests can count steps exactly.
        animator->enabled = false;
        platform::Engine::RunFrame(kStep);  // the player's start
        begun.clear();
        // The handlers join after the start frame, so the default clip shown at the start does not
        // appear in the lists.
        PlimStateMachineControl::OnAnimationBegin.Add(onBegin);
        PlimStateMachineControl::OnAnimationEnd.Add(onEnd);
        PlimStateMachineControl::OnAnimationLoop.Add(onLoop);
    }
    // The events are static and outlive the fixture, while the handlers capture `this`; they must
    // be removed before the fixture is destroyed, or a later test's events would call into a dead
    // object.
    void TearDown() override {
        PlimStateMachineControl::OnAnimationBegin.Remove(onBegin);
        PlimStateMachineControl::OnAnimationEnd.Remove(onEnd);
        PlimStateMachineControl::OnAnimationLoop.Remove(onLoop);
        platform::Engine::Reset();
    }
    // Calls the player directly without running engine frames; each call is worth 0.125 s times
    // the animator's speed.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) player->DoFixedUpdate();
    }
    // The controller's name tells which variant was picked: the tests expect "controller1" for
    // forward play, "controller3" for backward and "controller4" for backward mirrored. It needs
    // an animator that already has a controller.
    std::string ControllerName() const { return animator->controller()->controller()->name(); }

    std::shared_ptr<platform::AnimationClip> idle = Slide("idle", 2.0f);
    std::shared_ptr<platform::AnimationClip> slide = Slide("slide", 1.0f);
    std::shared_ptr<platform::AnimationClip> jab = Slide("jab", 0.5f);
    platform::SceneObject* figure = nullptr;
    platform::Transform* hips = nullptr;
    platform::Animator* animator = nullptr;
    PlimStateMachineControl* player = nullptr;
    std::vector<std::string> begun, ended, looped;
    // Kept as members so that TearDown can remove the same handlers that SetUp added. They copy
    // the clip's name, since the record passed in goes on changing.
    AnimationDataHandler onBegin{[this](AnimationData& d) { begun.push_back(d.clipName); }};
    AnimationDataHandler onEnd{[this](AnimationData& d) { ended.push_back(d.clipName); }};
    AnimationDataHandler onLoop{[this](AnimationData& d) { looped.push_back(d.clipName); }};
};

TEST_F(StateMachinePlayer, StartShowsTheDefaultClipAndPlaySwitchesEveryTime) {
    ASSERT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation);
    EXPECT_EQ(player->defaultAnimation->stateName, "State2");
    EXPECT_FLOAT_EQ(player->GetCurrentClipLength(), 2.0f);
    EXPECT_TRUE(player->IsPlaying("default"));
    EXPECT_EQ(ControllerName(), "controller1");
    EXPECT_NE(player->defaultAnimation->clip, idle) << "records hold their own copies";

    player->Play("jab", 0.0f, 0.0f, false);
    EXPECT_EQ(player->GetCurrentClipName(), "jab");
    EXPECT_EQ(player->GetAnimationData("jab")->clip->name(), "jab");
    // Two steps bring the clip to 0.25 s, so the replay below has a position to reset as well as a
    // speed.
    Steps(2);
    player->SetSpeed("jab", 3.0f);
    player->Play("jab", 0.0f, 0.0f, false);  // the current record again
    const auto record = player->GetAnimationData("jab");
    EXPECT_FLOAT_EQ(record->speed, 1.0f) << "speed is never carried over a switch";
    EXPECT_EQ(record->timesPlayed, 0);
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.0f);
    EXPECT_EQ(begun, (std::vector<std::string>{"jab", "jab"}));
    // After a switch without blend the animator shows a single clip, and it is the record's copy,
    // not the clip handed to AddClip.
    const auto clips = animator->GetCurrentAnimatorClipInfo();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip, record->clip);
}

TEST_F(StateMachinePlayer, SpeedsOfTheCurrentRecordReachTheAnimatorAsMagnitudes) {
    player->AddClip(jab.get(), "fastJab", 2.0f, WrapMode::Once);
    player->Play("fastJab", 0.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 2.0f);

    // Without a name, SetSpeed changes the animator's speed alone, so RestoreSpeed can still fetch
    // 2 from the record.
    player->SetSpeed(0.5f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(player->GetSpeed("fastJab"), 2.0f) << "the global speed leaves the record alone";
    player->RestoreSpeed();
    EXPECT_FLOAT_EQ(player->GetSpeed(), 2.0f);

    // The normalized speed multiplies the registered one: 2 * 0.25 = 0.5, which also reaches the
    // animator as this record is current.
    player->SetNormalizedSpeed("fastJab", 0.25f);
    EXPECT_FLOAT_EQ(player->GetSpeed("fastJab"), 0.5f);
    EXPECT_FLOAT_EQ(player->GetNormalizedSpeed("fastJab"), 0.25f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 0.5f);

    // The record keeps the sign, -3 / 2 = -1.5 normalized, while the animator gets the magnitude
    // 3.
    player->SetSpeed("fastJab", -3.0f);
    EXPECT_FLOAT_EQ(player->GetNormalizedSpeed("fastJab"), -1.5f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 3.0f);

    player->SetSpeed("slide", 4.0f);  // not current: the animator keeps its speed
    EXPECT_FLOAT_EQ(player->GetSpeed(), 3.0f);
    // An unknown name is ignored when set, reads as speed 0 and yields an empty record.
    player->SetSpeed("nothing", 9.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("nothing"), 0.0f);
    EXPECT_FALSE(player->GetAnimationData("nothing"));

    player->Pause();
    EXPECT_FLOAT_EQ(player->GetSpeed(), 0.0f);

    // A record registered frozen takes a speed without dividing by its own 0.
    player->AddClip(jab.get(), "frozenJab", 0.0f, WrapMode::Once);
    player->Play("frozenJab", 0.0f, 0.0f, false);
    player->SetSpeed("frozenJab", 2.0f);
    // With a registered speed of 0 there is no ratio to form, so the speed that was set, 2, is
    // reported as the normalized speed.
    EXPECT_FLOAT_EQ(player->GetNormalizedSpeed("frozenJab"), 2.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 2.0f);
}

TEST_F(StateMachinePlayer, ClipPositionCountsClipSecondsAndJumpsClamp) {
    player->AddClip(slide.get(), "doubleSlide", 2.0f, WrapMode::Once);
    // The start value 0.5 is not a position in seconds: for this one-second clip at speed 2 both
    // time and position read 0.25.
    player->Play("doubleSlide", 0.0f, 0.5f, false);
    EXPECT_FLOAT_EQ(player->GetCurrentClipTime(), 0.25f);
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.25f);
    // The step adds 0.125 * 2 = 0.25 s of clip time, taking the position from 0.25 to 0.5.
    Steps(1);  // one step at the animator's speed of 2
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.5f);

    player->SetCurrentClipPosition(0.8f);
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.8f);
    EXPECT_NEAR(hips->localPosition().x, 8.0f, 1e-4f) << "the pose shows at once";
    // A jump past the one-second length stops at 1.0, and the pause flag sets the animator's speed
    // to 0.
    player->SetCurrentClipPosition(1.7f, true);
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 1.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 0.0f);
}

TEST_F(StateMachinePlayer, ADuplicateNameIsWarnedAndTheFirstRecordKeepsTheName) {
    platform::Log::Capture log;
    player->AddClip(slide.get(), "jab", 1.0f, WrapMode::Loop);
    player->AddClip(idle.get(), "default");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "An animation with the name 'jab' already exists."));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "An animation with the name 'default' already exists."));
    // Two clips from the fixture and two added here; the default record is kept outside this list.
    EXPECT_EQ(player->animations.size(), 4u);
    // Lengths tell the two records apart: 0.5 s is the original jab, 1 s the slide registered
    // under its name.
    EXPECT_FLOAT_EQ(player->GetAnimationData("jab")->length, 0.5f);
    EXPECT_EQ(player->GetAnimationData("default"), player->animations[3]) << "registered records come before the default";
    EXPECT_EQ(player->animations[3]->wrapMode, WrapMode::Once) << "registered without a mode: the player's default";
    EXPECT_EQ(player->animations[3]->clip->wrapMode(), WrapMode::Once);

    player->RemoveClip("jab");
    EXPECT_FLOAT_EQ(player->GetAnimationData("jab")->length, 1.0f) << "the later record shows through";
}

TEST_F(StateMachinePlayer, IsPlayingWeighsTheRecordBeingFadedOut) {
    player->Play("slide", 0.0f, 0.0f, false);
    // The blend is a share of the outgoing clip, 0.5 * 1 s, so the transition lasts four steps.
    player->Play("jab", 0.5f, 0.0f, false);  // half a slide's length
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_EQ(player->GetAnimationData("slide")->stateName, "State1");
    EXPECT_FALSE(player->IsPlaying("slide")) << "only the current record counts without a weight";
    // With a weight given, a record still fading out counts as long as its share is at least that
    // weight; right after the switch the slide still has nearly all of it.
    EXPECT_TRUE(player->IsPlaying("slide", 0.9f));

    Steps(2);  // a quarter of a second: half-way
    // At half-way both weights are 0.5: the limit itself passes and 0.6 does not.
    EXPECT_TRUE(player->IsPlaying("slide", 0.5f));
    EXPECT_FALSE(player->IsPlaying("slide", 0.6f));
    EXPECT_TRUE(player->IsPlaying("jab", 0.0f));

    Steps(2);
    EXPECT_FALSE(animator->IsInTransition());
    // Once the transition is over the slide is no longer shown, so even a weight of 0 does not
    // make it count.
    EXPECT_FALSE(player->IsPlaying("slide", 0.0f));
    EXPECT_FALSE(player->IsPlaying("nothing", 0.0f));
}

TEST_F(StateMachinePlayer, BlendsFallBackToTheDefaultTransitionDuration) {
    // A duration of -1 means unset, so the search ends at the player's defaultTransitionDuration,
    // which is above zero here and causes a blend. An explicit 0, as in the next Play, counts as
    // set and cuts at once.
    player->Play(player->GetAnimationData("slide"));  // record form: its own -1, then the current's -1
    EXPECT_TRUE(animator->IsInTransition());
    player->Play("jab", 0.0f, 0.0f, false);
    EXPECT_FALSE(animator->IsInTransition());
    player->defaultTransitionDuration = 0.0f;
    player->Stop();
    EXPECT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation);
}

TEST_F(StateMachinePlayer, EndsLoopsAndPingPongsComeFromTheStepCount) {
    player->Play("jab", 0.0f, 0.0f, false);  // Once, half a second: four steps
    Steps(3);
    EXPECT_TRUE(ended.empty());
    // The clip ends on the fourth step, 4 * 0.125 = 0.5 s; the two steps beyond it must not raise
    // the event again.
    Steps(3);
    EXPECT_EQ(ended, std::vector<std::string>{"jab"}) << "once, however long it rests on its end";
    EXPECT_FLOAT_EQ(player->GetSpeed(), 0.0f);
    EXPECT_TRUE(player->IsPlaying("jab"));
    // The ended clip is still the current record, so the plain query says yes, but the query with
    // a weight no longer counts it.
    EXPECT_FALSE(player->IsPlaying("jab", 0.0f));

    player->alwaysPlay = true;
    player->Play("jab", 0.0f, 0.0f, false);
    Steps(4);
    EXPECT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation) << "an ended Once clip returns to the default";
    EXPECT_TRUE(animator->IsInTransition());

    player->Play("slide", 0.0f, 0.0f, false);  // Loop
    // A one-second loop takes eight steps, so 24 steps wrap it three times.
    Steps(8 * 3);
    EXPECT_EQ(looped, (std::vector<std::string>{"slide", "slide", "slide"}));
    EXPECT_EQ(player->GetCurrentClipPlayCount(), 3);

    player->AddClip(slide.get(), "swing", 1.0f, WrapMode::PingPong);
    player->Play("swing", 0.0f, 0.0f, false);
    // Eight steps reach the end and turn the record's speed to -1; eight more reach the start and
    // turn it back to 1.
    Steps(8);
    EXPECT_FLOAT_EQ(player->GetSpeed("swing"), -1.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed(), 1.0f) << "the animator keeps running forwards";
    Steps(8);
    EXPECT_FLOAT_EQ(player->GetSpeed("swing"), 1.0f);
}

TEST_F(StateMachinePlayer, MirrorAndNegativeSpeedPickTheController) {
    player->AddClip(slide.get(), "slideBack", -1.0f, WrapMode::Once);
    player->Play("slideBack", 0.0f, 0.0f, false);
    EXPECT_EQ(ControllerName(), "controller3");
    EXPECT_FLOAT_EQ(player->GetSpeed(), 1.0f);
    EXPECT_NEAR(hips->localPosition().x, 10.0f, 1e-4f) << "a backward clip starts from its end";
    Steps(2);
    // The position counts time played, not the place in the clip: two steps give 0.25 s, while the
    // pose has moved back from x = 10 to 7.5.
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.25f);
    EXPECT_NEAR(hips->localPosition().x, 7.5f, 1e-4f);

    player->SetMirror(true);
    EXPECT_EQ(ControllerName(), "controller4");
    EXPECT_TRUE(player->GetMirror());
    // The count of begin events shows whether a SetMirror call replayed the clip.
    const size_t switches = begun.size();
    player->SetMirror(true);
    EXPECT_EQ(begun.size(), switches) << "the mirror in force changes nothing";
    player->SetMirror(true, 0.1f, true);
    EXPECT_EQ(begun.size(), switches + 1) << "forced, it plays again from the position";
    EXPECT_FLOAT_EQ(player->GetCurrentClipPosition(), 0.25f);

    // A plain Play with false as its last argument returns to the unmirrored controller, so the
    // mirror set before is not carried over.
    player->Play("slide", 0.0f, 0.0f, false);
    EXPECT_EQ(ControllerName(), "controller1");
}

TEST_F(StateMachinePlayer, APlayerWithoutAnimatorOrRecordDoesNothingHarmful) {
    auto* bare = platform::Scene::CreateObject("bare")->AddComponent<PlimStateMachineControl>();
    platform::Engine::RunFrame(kStep);
    EXPECT_FALSE(bare->GetCurrentAnimationData()) << "no default clip: nothing is current";
    // Without an animator the request is dropped, and GetMirror goes on reporting false.
    bare->SetMirror(true);
    EXPECT_FALSE(bare->GetMirror());
    bare->RestoreSpeed();
    bare->SetCurrentClipPosition(0.5f);
    bare->DoFixedUpdate();
    EXPECT_FLOAT_EQ(bare->GetCurrentClipPosition(), 0.0f);

    // A stance rebuild takes the animator away at once; the old player must not reach it.
    platform::Scene::RemoveNow(animator);
    player->Play("jab", 0.2f, 0.0f, false);
    Steps(5);
    // Records are still switched without an animator, so the name changes to "jab", while queries
    // that depend on the animator give 0 or false.
    EXPECT_EQ(player->GetCurrentClipName(), "jab");
    EXPECT_FLOAT_EQ(player->GetSpeed(), 0.0f);
    EXPECT_FALSE(player->IsPlaying("default", 0.0f));
}

}  // namespace
}  // namespace arvex

namespace arvex {
namespace {

// Blends from the 2 s default clip over half its length, one second, so after a single frame both
// clips are still shown and listed. The panel is read back from the GUI commands that the frame
// recorded.
TEST_F(StateMachinePlayer, TheDebugPanelListsTheShownClipsAndTheCurrentRecord) {
    player->Play("jab", 0.5f, 0.0f, false);
    player->debugMode = true;
    platform::Engine::RunFrame(kStep);
    std::vector<std::string> texts;
    for (const auto& command : platform::Gui::Commands()) texts.push_back(command.text);
    // Matches whole texts, so labels and number formatting must agree exactly with what the panel
    // draws.
    auto has = [&texts](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has("Animation Data"));
    EXPECT_TRUE(has("idle")) << "the default record fading out: its copy keeps the clip's name";
    EXPECT_TRUE(has("jab"));
    EXPECT_TRUE(has("-Wrap Mode: Once"));
    EXPECT_TRUE(has("-Clip Name: jab"));
    EXPECT_TRUE(has("-Lengh: 0.5"));
}

}  // namespace
}  // namespace arvex
