/*
 * Keeps a two-step record of device readings and answers queries from it. DoUpdate overwrites one
 * pending sample per reference, DoFixedUpdate moves the current samples to previous and the
 * pending ones to current, and the queries look at those two maps. Initialize has to run first;
 * until then the updates return at once and the queries report no input. The maps are keyed by
 * record address, so the records behind the span must stay in place while the controller uses
 * them.
 */
#include "input/PlimAbstractInputController.h"

#include <algorithm>

namespace arvex {

// A history size below 2 is raised to 2, because initialized() and both write accessors count on
// entries 0 and 1. Further entries are seeded here, but DoFixedUpdate in this class does not shift
// samples into them.
void PlimAbstractInputController::Initialize(std::span<InputReferences> references, int historySize) {
    inputHistory.assign(static_cast<std::size_t>(std::max(historySize, 2)), InputMap{});
    inputReferences_ = references;
    // Readings taken before a new start are still the latest: the next commit carries them.
    buttons_.clear();
    // Reset first, so an axis type the new references lack ends up null. If two references share
    // an axis type, the last one wins.
    horizontalAxis = nullptr;
    verticalAxis = nullptr;
    for (InputReferences& reference : references) {
        reference.heldDown = 0;
        for (InputMap& map : inputHistory) map[&reference] = InputSample::empty;
        switch (reference.inputType) {
            case InputType::HorizontalAxis: horizontalAxis = &reference; break;
            case InputType::VerticalAxis: verticalAxis = &reference; break;
            case InputType::Button: buttons_.push_back(&reference); break;
        }
    }
}

void PlimAbstractInputController::DoUpdate() {
    if (!initialized()) return;
    // Every frame writes the same references, so the map keeps its entries and is only rewritten.
    for (InputReferences& reference : inputReferences_) pendingInputs[&reference] = ReadInput(&reference);
}

// Frames and steps need not alternate. After several frames the last reading is committed; with
// several steps in one frame the same reading is committed again, so a new press is down in the
// first step and merely held in the next.
void PlimAbstractInputController::DoFixedUpdate() {
    if (!initialized()) return;
    InputMap& current = inputsForWrite();
    InputMap& previous = previousInputsForWrite();
    for (const InputReferences& reference : inputReferences_) {
        // Previous must take the old current sample before the next line replaces it; the other
        // way round both would match and no edge would show.
        previous[&reference] = Lookup(current, &reference).value_or(InputSample::empty);
        current[&reference] = Lookup(pendingInputs, &reference).value_or(InputSample::empty);
    }
}

std::optional<InputSample> PlimAbstractInputController::Lookup(const InputMap& map, const InputReferences* reference) {
    if (reference == nullptr) return std::nullopt;
    const auto found = map.find(reference);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

void PlimAbstractInputController::Store(InputMap& map, const InputReferences* reference,
                                        const std::optional<InputSample>& sample) {
    if (sample) {
        map[reference] = *sample;
    } else {
        map.erase(reference);
    }
}

std::optional<InputSample> PlimAbstractInputController::GetCurrentInput(const InputReferences* reference) const {
    // The initialized() test comes before inputs(), whose at(1) would throw on an empty history.
    return initialized() ? Lookup(inputs(), reference) : std::nullopt;
}

std::optional<InputSample> PlimAbstractInputController::GetPreviousInput(const InputReferences* reference) const {
    return initialized() ? Lookup(previousInputs(), reference) : std::nullopt;
}

float PlimAbstractInputController::GetAxis(const InputReferences* reference) const {
    const auto sample = GetCurrentInput(reference);
    return sample ? sample->axis : 0;
}

float PlimAbstractInputController::GetAxisRaw(const InputReferences* reference) const {
    const auto sample = GetCurrentInput(reference);
    return sample ? sample->axisRaw : 0;
}

bool PlimAbstractInputController::GetButton(const InputReferences* reference) const {
    const auto sample = GetCurrentInput(reference);
    return sample && sample->button;
}

bool PlimAbstractInputController::GetButtonDown(const InputReferences* reference) const {
    const auto current = GetCurrentInput(reference);
    const auto previous = GetPreviousInput(reference);
    // A reference absent from either step gives no edge.
    return current && previous && current->button && !previous->button;
}

bool PlimAbstractInputController::GetButtonUp(const InputReferences* reference) const {
    const auto current = GetCurrentInput(reference);
    const auto previous = GetPreviousInput(reference);
    return current && previous && !current->button && previous->button;
}

// Only button references answer a command: the fighter rewrites engineRelatedButton on its axis
// references while it plays, which must never read as a pressed button.
template <class Query>
bool PlimAbstractInputController::AnyButton(CommandInput command, Query query) const {
    // Buttons sharing a command are judged one by one: with one held and a second newly pressed,
    // GetButtonDown is true, and letting go of the second makes GetButtonUp true while GetButton
    // still is.
    return std::any_of(buttons_.begin(), buttons_.end(), [&](const InputReferences* reference) {
        return reference->engineRelatedButton == command && query(reference);
    });
}

bool PlimAbstractInputController::GetButton(CommandInput command) const {
    return AnyButton(command, [this](const InputReferences* reference) { return GetButton(reference); });
}

bool PlimAbstractInputController::GetButtonDown(CommandInput command) const {
    return AnyButton(command, [this](const InputReferences* reference) { return GetButtonDown(reference); });
}

bool PlimAbstractInputController::GetButtonUp(CommandInput command) const {
    return AnyButton(command, [this](const InputReferences* reference) { return GetButtonUp(reference); });
}

// Unlike the command queries this searches axis references too. It returns the first match in
// configuration order, or null.
InputReferences* PlimAbstractInputController::GetInputReference(CommandInput command) const {
    for (InputReferences& reference : inputReferences_) {
        if (reference.engineRelatedButton == command) return &reference;
    }
    return nullptr;
}

}  // namespace arvex
