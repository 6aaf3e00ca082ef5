/*
 * Decides, for each input reference in each step, whether the human or the CPU source supplies the
 * samples, and copies them into the seat's own maps, where the inherited queries find them.
 * DoUpdate lets the sources read, DoFixedUpdate lets them commit and then copies. The choice
 * follows isCPU and the match state, so control can change hands between two steps.
 */
#include "input/PlimArvexController.h"

#include "match/PlimArvex.h"
#include "platform/Time.h"

namespace arvex {

void PlimArvexController::AdoptSource(platform::Ref<PlimAbstractInputController>& slot,
                                      PlimAbstractInputController* source) {
    slot = platform::Ref<PlimAbstractInputController>(source);
    // Sources set before the seat knows its references are initialised by the seat's Initialize.
    if (source != nullptr && initialized()) source->Initialize(inputReferences());
}

void PlimArvexController::humanController(PlimAbstractInputController* source) { AdoptSource(humanController_, source); }

void PlimArvexController::cpuController(PlimAbstractInputController* source) { AdoptSource(cpuController_, source); }

void PlimArvexController::player(int number) {
    PlimAbstractInputController::player(number);
    if (auto* human = humanController()) human->player(number);
    if (auto* cpu = cpuController()) cpu->player(number);
}

void PlimArvexController::Initialize(std::span<InputReferences> references, int historySize) {
    PlimAbstractInputController::Initialize(references, historySize);
    // The one-argument call asks each source for a history of 2, whatever size the seat itself was
    // given.
    if (auto* cpu = cpuController()) cpu->Initialize(references);
    if (auto* human = humanController()) human->Initialize(references);
}

InputSample PlimArvexController::ReadInput(const InputReferences*) { return InputSample::empty; }

// During a pause the CPU source is neither read nor committed through the seat, so the seat does
// not advance its samples.
bool PlimArvexController::CpuActive() const {
    return cpuController() != nullptr && isCPU && PlimArvex::gameRunning && !PlimArvex::isPaused();
}

bool PlimArvexController::UsesHumanInput(const InputReferences* reference) const {
    // A true result implies a human source, which DoFixedUpdate relies on when it dereferences the
    // pointer without a check of its own.
    if (humanController() == nullptr) return false;
    // Start always comes from the device, so anyone at it can pause a battle between two CPU seats.
    const bool startButton = reference != nullptr && reference->inputType == InputType::Button &&
                             reference->engineRelatedButton == CommandInput::Start;
    return !isCPU || !PlimArvex::gameRunning || PlimArvex::isPaused() || startButton;
}

void PlimArvexController::DoUpdate() {
    readingFrame_ = platform::Time::frameCount();
    if (CpuActive()) cpuController()->DoUpdate();
    if (auto* human = humanController()) human->DoUpdate();
}

void PlimArvexController::DoFixedUpdate() {
    if (!initialized()) return;
    // If frames 120 and 121 were both read before this step, 121 is recorded; a second step in the
    // same frame records 121 again.
    committedReadingFrame_ = readingFrame_;
    // The sources commit before the copy below; otherwise the seat would trail them by a step.
    if (CpuActive()) cpuController()->DoFixedUpdate();
    // The human source commits even while the CPU drives, so its edges are right when it takes over.
    if (auto* human = humanController()) human->DoFixedUpdate();

    InputMap& current = inputsForWrite();
    InputMap& previous = previousInputsForWrite();
    for (const InputReferences& record : inputReferences()) {
        const InputReferences* reference = &record;
        std::optional<InputSample> previousSample;
        std::optional<InputSample> currentSample;
        if (UsesHumanInput(reference)) {
            // Both samples come from the same source, not from the seat's last one. A button
            // already held on the device when the human takes over therefore reads as held, not as
            // newly pressed.
            previousSample = humanController()->GetPreviousInput(reference);
            currentSample = humanController()->GetCurrentInput(reference);
        } else if (auto* cpu = cpuController()) {
            previousSample = cpu->GetPreviousInput(reference);
            currentSample = cpu->GetCurrentInput(reference);
        } else {
            // With no source to ask, the seat's last sample moves to previous, so a held button
            // gives one release and then reads as up.
            previousSample = GetCurrentInput(reference);
            currentSample = InputSample::empty;
        }
        Store(previous, reference, previousSample);
        Store(current, reference, currentSample);
    }
}

}  // namespace arvex
