/*
 * Decides a CPU seat's input by chance. DoUpdate keeps the clock and, on a decision tick, stores
 * one ReadInput sample per input reference in pendingInputs; on other ticks it stores empty
 * samples. ReadInput turns the fighters' distance into whole percent, picks a band for it and
 * compares random draws with that band's probabilities. The references draw independently, so one
 * decision can combine a direction with several buttons.
 */
#include "input/PlimRandomAI.h"

#include <algorithm>
#include <cmath>

#include "content/AIOptionRecords.h"
#include "fighter/PlimControlsScript.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace arvex {
namespace {

float Indicator(bool condition) { return condition ? 1.0f : 0.0f; }

// Two draws, r1 then r2: +1 for the first, -1 for the second, 0 for both or neither.
float DrawDirection(float positiveProbability, float negativeProbability) {
    // Both draws are made whatever the first gives. With probabilities 0.6 and 0.3, draws of 0.5
    // and 0.2 cancel to 0, while 0.5 and 0.7 give +1.
    const float r1 = platform::Random::Value();
    const float r2 = platform::Random::Value();
    return Indicator(r1 < positiveProbability) - Indicator(r2 < negativeProbability);
}

bool IsAttackButton(CommandInput command) {
    return command >= CommandInput::Button1 && command <= CommandInput::Button12;
}

}  // namespace

void PlimRandomAI::Initialize(std::span<InputReferences> references, int historySize) {
    lastInputTime = -std::numeric_limits<float>::infinity();
    PlimAbstractInputController::Initialize(references, historySize);
}

void PlimRandomAI::DoUpdate() {
    if (!initialized()) return;
    const float now = platform::Time::realtimeSinceStartup();
    // The first update after Initialize starts the clock, so a seat first updated at 10.0 with a
    // frequency of 0.3 decides at 10.3 at the earliest.
    if (lastInputTime < 0) lastInputTime = now;
    const float frequency = PlimArvex::config ? PlimArvex::config->aiOptions.inputFrequency : 0.3f;
    const bool decide = now - lastInputTime >= frequency;
    if (decide) lastInputTime = now;
    for (InputReferences& reference : inputReferences())
        pendingInputs[&reference] = decide ? ReadInput(&reference) : InputSample::empty;
}

int PlimRandomAI::DistancePercent(float normalizedDistance) {
    // A broken distance reads as the fighters side by side rather than reaching a comparison.
    if (std::isnan(normalizedDistance)) return 0;
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(normalizedDistance, 0.0f, 1.0f) * 100.0f));
}

const AIDistanceBehaviour* PlimRandomAI::ChooseBand(std::span<const AIDistanceBehaviour> bands, int distance) {
    if (bands.empty()) return nullptr;
    for (const AIDistanceBehaviour& band : bands)
        if (band.proximityRangeBegins <= distance && distance <= band.proximityRangeEnds) return &band;
    // A distance in a gap between bands lands here too: with bands 0-30 and 50-80, a distance of
    // 40 gets the 50-80 band.
    const AIDistanceBehaviour* furthest = &bands.front();
    for (const AIDistanceBehaviour& band : bands)
        if (band.proximityRangeEnds >= furthest->proximityRangeEnds) furthest = &band;
    return furthest;
}

InputSample PlimRandomAI::ReadInput(const InputReferences* reference) {
    PlimControlsScript* own = PlimArvex::GetControlsScript(player());
    PlimControlsScript* opponent = own ? own->opControlsScript.get() : nullptr;
    if (reference == nullptr || own == nullptr || opponent == nullptr || !PlimArvex::config) return InputSample::empty;
    const AIOptions& options = PlimArvex::config->aiOptions;
    const AIDistanceBehaviour* band = ChooseBand(options.distanceBehaviour, DistancePercent(own->normalizedDistance));
    if (band == nullptr) return InputSample::empty;

    const bool opponentDown = opponent->currentState == FighterState::Down;
    switch (reference->inputType) {
        case InputType::HorizontalAxis: {
            // Returning before the draw also leaves the random sequence untouched.
            if (opponentDown && !options.moveWhenEnemyIsDown) return InputSample(0.0f);
            // A positive draw moves toward the opponent, wherever it stands.
            const float towardOpponent =
                opponent->transform()->position().x >= own->transform()->position().x ? 1.0f : -1.0f;
            // With the opponent on the left, a forward draw of +1 becomes -1 on the axis.
            return InputSample(towardOpponent * DrawDirection(band->movingForwardProbability, band->movingBackProbability));
        }
        case InputType::VerticalAxis:
            if (opponentDown && !options.moveWhenEnemyIsDown) return InputSample(0.0f);
            return InputSample(DrawDirection(band->jumpingProbability, band->crouchProbability));
        case InputType::Button:
            if (opponentDown && !options.attackWhenEnemyIsDown) return InputSample::empty;
            if (!IsAttackButton(reference->engineRelatedButton)) return InputSample::empty;
            // Each attack button makes its own draw against the same probability, so several can
            // be pressed in one decision.
            return InputSample(platform::Random::Value() < band->attackProbability);
    }
    return InputSample::empty;
}

}  // namespace arvex
