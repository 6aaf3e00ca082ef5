#include "input/PlimInputTouchController.h"

#include <cmath>
#include <typeindex>

#include "match/PlimArvex.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/input/NamedInputReader.h"

namespace arvex {
namespace {

constexpr const char* kTouchKitClass = "TouchKitController";

// The first live component of the registered class, in creation order.
platform::Component* FindLiveComponent(const platform::TypeRegistry::Entry& entry) {
    for (platform::Component* component : platform::Scene::AllComponents())
        if (std::type_index(typeid(*component)) == entry.type && component->isActiveAndEnabled()) return component;
    return nullptr;
}

}  // namespace

void PlimInputTouchController::BindInputManager() {
    // Unlike the inherited form this binds again on every Initialize: the kit may be a new one.
    if (const auto* entry = platform::TypeRegistry::Find(kTouchKitClass)) {
        if (platform::Component* kit = FindLiveComponent(*entry)) return BindTouchKit(kit);
    }
    PlimInputController::BindInputManager();
}

void PlimInputTouchController::BindTouchKit(platform::Component* controller) {
    if (controller == nullptr) return;
    touchKitBound = true;
    deadZone = PlimArvex::config ? PlimArvex::config->inputOptions.touchKitDeadZone : 0.0f;
    if (dynamic_cast<platform::NamedInputReader*>(controller) == nullptr) return;
    // The kit is held weakly: once it is destroyed its readers give no input.
    const platform::Ref<platform::Component> kit(controller);
    const auto reader = [kit] { return dynamic_cast<platform::NamedInputReader*>(kit.get()); };
    getAxisFunc = [reader](const std::string& name) { auto* r = reader(); return r ? r->GetAxis(name) : 0.0f; };
    getAxisRawFunc = [reader](const std::string& name) { auto* r = reader(); return r ? r->GetAxisRaw(name) : 0.0f; };
    getButtonFunc = [reader](const std::string& name) { auto* r = reader(); return r ? r->GetButton(name) : false; };
}

InputSample PlimInputTouchController::ReadInput(const InputReferences* reference) {
    const InputSample reading = PlimInputController::ReadInput(reference);
    // The smoothed value decides; the raw value goes with it.
    if (touchKitBound && reference != nullptr && reference->inputType != InputType::Button &&
        std::abs(reading.axis) < deadZone)
        return InputSample(0.0f, 0.0f, false);
    return reading;
}

}  // namespace arvex
