#pragma once
// A fresh engine per test, with a component that writes every callback it gets into one trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace arvex::test {

// "<object>.<callback>" for each callback, in the order they came; optional actions per callback.
class Tracer : public platform::Component {
public:
    static std::vector<std::string>& Trace() {
        static std::vector<std::string> trace;
        return trace;
    }
    std::function<void(Tracer&)> onStart, onFixedUpdate, onUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* callback, const std::function<void(Tracer&)>& action = {}) {
        Trace().push_back(gameObject()->name + "." + callback);
        if (action) action(*this);
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Reset();
        Tracer::Trace().clear();
    }
    void TearDown() override { platform::Engine::Reset(); }

    // One frame of the virtual clock: exactly one fixed step long.
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) platform::Engine::RunFrame(platform::Time::fixedDeltaTime());
    }
};

}  // namespace arvex::test
