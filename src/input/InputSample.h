#pragma once
// One reading of one input reference for one step. Samples never change once made, so sources and
// seats pass them around by value without ever aliasing a reading that is still being taken.

namespace arvex {

struct InputSample {
    float axis = 0;
    float axisRaw = 0;
    bool button = false;

    constexpr InputSample() = default;
    constexpr InputSample(float axisValue, float axisRawValue, bool pressed)
        : axis(axisValue), axisRaw(axisRawValue), button(pressed) {}
    constexpr InputSample(float axisValue, float axisRawValue)
        : axis(axisValue), axisRaw(axisRawValue), button(axisRawValue != 0) {}
    constexpr explicit InputSample(bool pressed) : button(pressed) {}
    constexpr explicit InputSample(float value) : axis(value), axisRaw(value), button(value != 0) {}

    // The one all-zero sample that stands for "no input" everywhere.
    static const InputSample empty;

    friend constexpr bool operator==(const InputSample&, const InputSample&) = default;
};

inline constexpr InputSample InputSample::empty{};

}  // namespace arvex
