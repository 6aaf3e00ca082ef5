/*
 * Pins down what one engine frame does and in which order: posted work, starts, fixed steps,
 * updates, routines, animation, late updates, GUI and the destruction at the end. The tests build
 * a few objects, run frames on a virtual clock and compare a counter or the shared trace, often
 * cleared first to drop the entries written during setup. As each Frame() lasts exactly one fixed
 * step, the expected counts are exact. Time scale, scene and trace are global, so the tests rely
 * on the fixture to start each of them afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "EngineFixture.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/input/KeyMapPackage.h"
#include "platform/physics/Physics.h"

namespace arvex::test {
namespace {

using platform::Engine;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Time;
using Trace = std::vector<std::string>;

// Counts fixed steps and keeps the time seen in each. Inside a step deltaTime must read as the
// fixed step length, whatever the frame's own length. The onStep hook runs last, so a hook that
// changes the time scale cannot disturb what its own step has recorded.
class StepCounter : public platform::Component {
public:
    int steps = 0;
    std::vector<float> stepTimes;
    std::function<void()> onStep;

protected:
    void FixedUpdate() override {
        ++steps;
        stepTimes.push_back(Time::time());
        EXPECT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
        if (onStep) onStep();
    }
};

// One Frame() is one step long, so expectedSteps is frames times timeScale: 10 frames at 0.2 give
// 2 steps, and 10 frames at 2 give 20.
struct StepCase {
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedStepsPerFrame : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepsPerFrame, FollowTheTimeScaleOnTheVirtualClock) {
    auto* counter = Scene::CreateObject("Manager")->AddComponent<StepCounter>();
    Time::SetTimeScale(GetParam().timeScale);
    Frame(GetParam().frames);
    EXPECT_EQ(counter->steps, GetParam().expectedSteps);
    // Time inside a step is steps x Δ, whatever the scale.
    for (std::size_t i = 0; i < counter->stepTimes.size(); ++i)
        EXPECT_FLOAT_EQ(counter->stepTimes[i], static_cast<float>((i + 1) * static_cast<double>(Time::fixedDeltaTime())));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepsPerFrame,
                         ::testing::Values(StepCase{1, 10, 10}, StepCase{0.5f, 10, 5}, StepCase{0.2f, 10, 2},
                                           StepCase{0, 10, 0}, StepCase{2, 10, 20}));

TEST_F(EngineTest, SlowFramesRunAtMostEightStepsAndDropTheRest) {
    auto* counter = Scene::CreateObject("Manager")->AddComponent<StepCounter>();
    platform::Log::Capture log;
    // Twenty steps of time arrive in one frame. Only the capped number run, and the loss is
    // reported by a single warning rather than one per dropped step. The ordinary frame that
    // follows must then add exactly one step.
    Engine::RunFrame(20 * Time::fixedDeltaTime());
    EXPECT_EQ(counter->steps, Engine::kMaxFixedStepsPerFrame);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    Frame();
    EXPECT_EQ(counter->steps, Engine::kMaxFixedStepsPerFrame + 1) << "dropped steps must not be carried over";
}

TEST_F(EngineTest, WithoutAStepLengthEachRunningFrameTakesOneStep) {
    auto* counter = Scene::CreateObject("Manager")->AddComponent<StepCounter>();
    // With a step length of zero a frame cannot be divided into steps, so its length stops
    // mattering: half a second and a millisecond each give one step. Pausing still wins, and the
    // third frame gives none.
    Time::SetFixedDeltaTime(0);
    Engine::RunFrame(0.5);
    Engine::RunFrame(0.001);
    EXPECT_EQ(counter->steps, 2);
    Time::SetTimeScale(0);
    Engine::RunFrame(0.5);
    EXPECT_EQ(counter->steps, 2);
}

TEST_F(EngineTest, AStepThatPausesEndsTheFixedPhase) {
    auto* counter = Scene::CreateObject("Manager")->AddComponent<StepCounter>();
    // Four steps are due, but the first sets the scale to 0, so the other three must not run. Once
    // the scale is back at 1, the next frame adds its own single step, which makes 2 in all and
    // not 5.
    counter->onStep = [] { Time::SetTimeScale(0); };
    Engine::RunFrame(4 * Time::fixedDeltaTime());
    EXPECT_EQ(counter->steps, 1);
    Time::SetTimeScale(1);
    Frame();
    EXPECT_EQ(counter->steps, 2) << "the paused remainder is not replayed";
}

TEST_F(EngineTest, OneFrameRunsEveryPhaseInOrderAndStartsComeFirst) {
    Scene::CreateObject("A")->AddComponent<Tracer>();
    Scene::CreateObject("B")->AddComponent<Tracer>();
    // StartRoutine runs the routine up to its first wait at once, which already writes one
    // "routine" entry. The clear below drops it together with the Awake entries, so the trace
    // holds one frame only.
    platform::RoutineId routine = platform::StartRoutine(Scene::Find("A")->GetComponent<Tracer>(), platform::MakeRoutine([] {
        Tracer::Trace().push_back("routine");
        return platform::Wait::NextFrame();
    }));
    ASSERT_NE(routine, 0u);
    Engine::AddAnimationAdvance(std::function<void(float)>([](float dt) {
        Tracer::Trace().push_back("animate");
        EXPECT_EQ(dt, Time::fixedDeltaTime());
    }));
    Engine::AddPostAnimation(std::function<void()>([] { Tracer::Trace().push_back("after animation"); }));
    Tracer::Trace().clear();
    Frame();
    // A phase goes through all objects before the next phase begins, and within a phase they run
    // in creation order.
    EXPECT_EQ(Tracer::Trace(), (Trace{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "routine",
                                      "animate", "after animation", "A.LateUpdate", "B.LateUpdate", "A.OnGUI", "B.OnGUI"}));
}

TEST_F(EngineTest, ComponentsMadeDuringAPhaseStartBeforeTheNextOne) {
    auto* a = Scene::CreateObject("A")->AddComponent<Tracer>();
    a->onFixedUpdate = [](Tracer& self) {
        self.onFixedUpdate = nullptr;
        auto* c = Scene::CreateObject("C")->AddComponent<Tracer>();
        // A start that makes another component: that one starts in the same pass.
        c->onStart = [](Tracer&) { Scene::CreateObject("D")->AddComponent<Tracer>(); };
    };
    Tracer::Trace().clear();
    Frame();
    // C is made during the fixed phase, so it gets no FixedUpdate in this frame, but it has woken
    // and started before the first Update. D, made by C's Start, is picked up by the same pass and
    // joins from Update on as well.
    EXPECT_EQ(Tracer::Trace(), (Trace{"A.Start", "A.FixedUpdate", "C.Awake", "C.Start", "D.Awake", "D.Start", "A.Update",
                                      "C.Update", "D.Update", "A.LateUpdate", "C.LateUpdate", "D.LateUpdate", "A.OnGUI",
                                      "C.OnGUI", "D.OnGUI"}));
}

// Most components have no work in a frame phase and are not called there; a class below one of
// them that does have work is, in every frame, also after a time disabled.
class Quiet : public platform::Component {};
class UpdatesBelowQuiet : public Quiet {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

TEST_F(EngineTest, EveryComponentWithWorkInAPhaseRunsThereEachFrame) {
    SceneObject* holder = Scene::CreateObject("Holder");
    holder->AddComponent<Quiet>();
    auto* updating = holder->AddComponent<UpdatesBelowQuiet>();
    holder->AddComponent<Tracer>();
    Frame(3);
    EXPECT_EQ(updating->updates, 3);
    // Only this component is switched off. It misses one of the six frames and ends at 3 + 2 = 5
    // updates, while the tracer on the same object gets its OnGUI in all 6.
    updating->enabled = false;
    Frame();
    updating->enabled = true;
    Frame(2);
    EXPECT_EQ(updating->updates, 5);
    EXPECT_EQ(std::count(Tracer::Trace().begin(), Tracer::Trace().end(), "Holder.OnGUI"), 6);
}

TEST_F(EngineTest, DisabledOrInactiveComponentsWaitForTheirStart) {
    auto* disabled = Scene::CreateObject("Disabled")->AddComponent<Tracer>();
    // Two ways of being held back: a disabled component on an active object wakes at once but gets
    // no Start, while one added to an inactive object does not even wake.
    disabled->enabled = false;
    SceneObject* sleeper = Scene::CreateObject("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Tracer>();
    Frame();
    EXPECT_EQ(Tracer::Trace(), (Trace{"Disabled.Awake"})) << "an inactive object's component wakes only on activation";
    Tracer::Trace().clear();
    sleeper->SetActive(true);
    disabled->enabled = true;
    Frame();
    EXPECT_EQ(Tracer::Trace().front(), "Sleeper.Awake");
    // Starts follow creation order, not the order in which the two were switched on: Sleeper was
    // activated first, yet Disabled starts before it.
    EXPECT_EQ(Tracer::Trace()[1], "Disabled.Start");
    EXPECT_EQ(Tracer::Trace()[2], "Sleeper.Start");
}

TEST_F(EngineTest, DestroyedObjectsLiveToTheEndOfTheFrame) {
    SceneObject* parent = Scene::CreateObject("Parent");
    parent->AddComponent<Tracer>();
    Scene::CreateObject("Child", &parent->transform())->AddComponent<Tracer>();
    auto* killer = Scene::CreateObject("Killer")->AddComponent<Tracer>();
    // A Ref reads as null once its object is gone, so these can still be compared after the frame,
    // when raw pointers would dangle. The child's component and transform are watched too, because
    // destroying the parent must take everything below it.
    Ref<SceneObject> parentRef = parent;
    Ref<Tracer> childTracer = Scene::Find("Child")->GetComponent<Tracer>();
    Ref<platform::Transform> childTransform = &Scene::Find("Child")->transform();
    Frame();  // starts
    killer->onUpdate = [&](Tracer& self) {
        Scene::Destroy(parentRef);
        Scene::Destroy(parentRef);  // twice: once
        Scene::Destroy(nullptr);
        EXPECT_NE(parentRef, nullptr) << "still there until the end of the frame";
        EXPECT_TRUE(Scene::Find("Child")->pendingDestroy());
        self.onUpdate = nullptr;
    };
    Tracer::Trace().clear();
    Frame();
    // Parent and Child are marked for destruction during Update, yet they still get LateUpdate and
    // OnGUI in that frame. OnDestroy comes after every phase, parent before child, and appears
    // once for each although Destroy was called twice.
    EXPECT_EQ(Tracer::Trace(), (Trace{"Parent.FixedUpdate", "Child.FixedUpdate", "Killer.FixedUpdate", "Parent.Update",
                                      "Child.Update", "Killer.Update", "Parent.LateUpdate", "Child.LateUpdate",
                                      "Killer.LateUpdate", "Parent.OnGUI", "Child.OnGUI", "Killer.OnGUI", "Parent.OnDestroy",
                                      "Child.OnDestroy"}));
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(childTracer, nullptr);
    EXPECT_EQ(childTransform, nullptr);
    EXPECT_EQ(Scene::Find("Child"), nullptr);
    // Only Killer is left as a root.
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

TEST_F(EngineTest, TheMainCameraOutlivesTheTreeItWasParentedUnder) {
    SceneObject* game = Scene::CreateObject("Game");
    SceneObject* rig = Scene::CreateObject("Camera Parent", &game->transform());
    rig->transform().SetLocalPosition({0, 2, 0});
    SceneObject* camera = Scene::CreateObject("Main Camera");
    // Passing false keeps the local position instead of the world one. The camera's local zero
    // therefore puts it at (0, 2, 0) under the raised rig, which is the world position it must
    // keep when the tree above it is destroyed.
    camera->transform().SetParent(&rig->transform(), false);
    Scene::SetMainCamera(camera);
    Ref<SceneObject> handle = camera;
    platform::Log::Capture log;
    Scene::Destroy(game);
    Frame();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->transform().parent(), nullptr);
    EXPECT_EQ(handle->transform().position(), glm::vec3(0, 2, 0)) << "handed to the root where it stood";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Main Camera"));
    Scene::Destroy(camera);
    Frame();
    EXPECT_EQ(Scene::mainCamera(), nullptr) << "destroyed itself, it goes";
}

TEST_F(EngineTest, RemoveNowTakesAComponentOffAtOnce) {
    SceneObject* object = Scene::CreateObject("Fighter");
    auto* tracer = object->AddComponent<Tracer>();
    Ref<Tracer> handle = tracer;
    Frame();
    Tracer::Trace().clear();
    // Unlike Destroy, this does not wait for the end of the frame: the component is gone when the
    // call returns, and tracer must not be used after it. The frame that follows must add nothing,
    // so OnDestroy stays the only entry.
    Scene::RemoveNow(tracer);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(object->GetComponent<Tracer>(), nullptr);
    Frame();
    EXPECT_EQ(Tracer::Trace(), (Trace{"Fighter.OnDestroy"}));
}

TEST_F(EngineTest, TimedDestroyFollowsGameTimeAndWaitsWhilePaused) {
    Ref<SceneObject> spark = Scene::CreateObject("Spark");
    Scene::Destroy(spark.get(), 0.1f);  // six frames at 60 fps
    // Five of the six frames needed have passed. The thirty paused frames add nothing to the
    // count, and the first frame after the pause is the sixth, which removes the spark.
    Frame(5);
    EXPECT_NE(spark, nullptr);
    Time::SetTimeScale(0);
    Frame(30);
    EXPECT_NE(spark, nullptr) << "no game time passes while paused";
    Time::SetTimeScale(1);
    Frame();
    EXPECT_EQ(spark, nullptr);
}

TEST_F(EngineTest, RoutinesWaitOnGameOrRealTimeAndDieWithTheirOwner) {
    SceneObject* owner = Scene::CreateObject("Intro");
    auto* component = owner->AddComponent<Tracer>();
    int scaledResumes = 0, realResumes = 0;
    // Makes a routine that asks for the given wait on its first call and counts on its second, so
    // a count of 1 means that the wait is over. The flag lives in the lambda itself, hence
    // mutable. The counter is held by reference and must outlive the routine.
    auto waitThenCount = [](int& resumes, platform::Wait wait) {
        return platform::MakeRoutine([&resumes, wait, first = true]() mutable {
            if (first) {
                first = false;
                return wait;
            }
            ++resumes;
            return platform::Wait::Done();
        });
    };
    platform::StartRoutine(component, waitThenCount(scaledResumes, platform::Wait::Seconds(0.05f)));
    platform::StartRoutine(component, waitThenCount(realResumes, platform::Wait::RealSeconds(0.05f)));
    Time::SetTimeScale(0);
    Frame(2);
    EXPECT_EQ(realResumes, 0);
    Frame(1);  // 3 frames of real time: 0.05 s
    EXPECT_EQ(realResumes, 1);
    Frame(20);
    EXPECT_EQ(scaledResumes, 0) << "game-time waits stand still while paused";

    int ticks = 0;
    // One tick comes from the start call and one from each of the two frames, 3 in all. The time
    // scale is still 0 here, so a NextFrame wait counts frames and not game time.
    auto ticking = platform::StartRoutine(component, platform::MakeRoutine([&] {
        ++ticks;
        return platform::Wait::NextFrame();
    }));
    EXPECT_EQ(ticks, 1) << "runs to its first wait inside the call";
    Frame(2);
    EXPECT_EQ(ticks, 3);
    // Deactivating the owner ends the routine for good; it is no longer listed as running and does
    // not tick again.
    owner->SetActive(false);
    Frame();
    EXPECT_FALSE(platform::IsRoutineRunning(ticking));
    EXPECT_EQ(ticks, 3);
}

TEST_F(EngineTest, QuitEndsTheLoopAfterTheFrameAndTellsEveryComponent) {
    auto* quitter = Scene::CreateObject("Quitter")->AddComponent<Tracer>();
    Scene::CreateObject("Other")->AddComponent<Tracer>();
    int updates = 0;
    // Quit is asked for in the third Update. That frame is still completed, so Run returns 3
    // instead of 100, and the quit callbacks are the last entries, in creation order.
    quitter->onUpdate = [&](Tracer&) {
        if (++updates == 3) Engine::Quit();
    };
    EXPECT_EQ(Engine::Run(100), 3);
    const Trace& trace = Tracer::Trace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "Quitter.OnApplicationQuit");
    EXPECT_EQ(trace.back(), "Other.OnApplicationQuit");
}

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsOnTheNextFrameBeforeStarts) {
    Scene::CreateObject("Late")->AddComponent<Tracer>();
    // Joining the worker makes sure the work is queued before the frame begins. The trace is
    // cleared after that, so if the work had run at once on the worker, its entry would be lost
    // and the test would fail.
    std::thread worker([] { Engine::PostToMainThread([] { Tracer::Trace().push_back("posted"); }); });
    worker.join();
    Tracer::Trace().clear();
    Frame();
    ASSERT_GE(Tracer::Trace().size(), 2u);
    EXPECT_EQ(Tracer::Trace()[0], "posted");
    EXPECT_EQ(Tracer::Trace()[1], "Late.Start");
}

TEST_F(EngineTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    auto* faulty = Scene::CreateObject("Faulty")->AddComponent<Tracer>();
    Scene::CreateObject("Sound")->AddComponent<Tracer>();
    // The exception must stop at the callback that threw it. The log names the callback, the
    // object and the message, and Sound, which comes later in the same phase, still gets its
    // Update and the rest of the frame.
    faulty->onUpdate = [](Tracer&) { throw std::runtime_error("bad move index"); };
    platform::Log::Capture log;
    Frame();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Update of Faulty"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad move index"));
    const Trace& trace = Tracer::Trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Sound.Update"), trace.end());
    EXPECT_EQ(trace.back(), "Sound.OnGUI");
}

TEST_F(EngineTest, TimeScaleIsNeverNegative) {
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0);
    // NaN compares false with everything, so a plain check for values below zero would let it
    // through.
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::timeScale(), 0);
}

// Tests run in one process in any order, so a reset must leave nothing of the last one behind.
TEST_F(EngineTest, ResetForgetsRegisteredClassesTheKeyMapPackageAndRenamedLayers) {
    // Three kinds of state that belong to the process and not to a scene. The renaming puts
    // "Stage" in slot 1, so finding "Ground" there afterwards shows that the default names are
    // back.
    platform::TypeRegistry::Register<StepCounter>("StepCounter");
    platform::KeyMapPackage::Installed() = platform::KeyMapPackage{};
    platform::Physics::SetLayerNames({"Default", "Stage"});
    Engine::Reset();
    EXPECT_FALSE(platform::TypeRegistry::Has("StepCounter"));
    EXPECT_FALSE(platform::KeyMapPackage::Installed().has_value());
    EXPECT_EQ(platform::Physics::LayerIndex("Ground"), 1);
}

}  // namespace
}  // namespace arvex::test
