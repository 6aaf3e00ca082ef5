#pragma once
// The simple CPU opponent: every `inputFrequency` seconds of real time it draws, for each input
// reference of its seat, an axis value or a button press with the probabilities of the distance
// band holding the fighters' distance. Between decisions it reports no input.
#include <limits>
#include <span>

#include "input/PlimAbstractInputController.h"

namespace arvex {

struct AIDistanceBehaviour;

class PlimRandomAI : public PlimAbstractInputController {
public:
    // Real time (seconds since start-up, time scale ignored) of the last decision.
    float lastInputTime = -std::numeric_limits<float>::infinity();

    using PlimAbstractInputController::Initialize;
    void Initialize(std::span<InputReferences> references, int historySize) override;
    InputSample ReadInput(const InputReferences* reference) override;
    void DoUpdate() override;

    // The fighters' distance in whole percent: clamp(normalized, 0, 1) x 100, halves to even.
    static int DistancePercent(float normalizedDistance);
    // The first band holding `distance`; else the last of those ending furthest; none for no bands.
    static const AIDistanceBehaviour* ChooseBand(std::span<const AIDistanceBehaviour> bands, int distance);
};

}  // namespace arvex
