#pragma once
// What the settings saver writes in each generation: sizes that differ from one generation to the
// next, so a file holding part of one save, or pieces of two, never reads as a whole one.
#include <string>

#include "platform/Settings.h"

namespace arvex::test {

inline constexpr const char* kGenerationKey = "Generation";

inline std::string PaddingOf(int generation) { return std::string(static_cast<size_t>(generation % 5) * 3000 + 1, 'x'); }

inline void StoreGeneration(int generation) {
    platform::Settings::SetInt(kGenerationKey, generation);
    platform::Settings::SetString("Padding", PaddingOf(generation));
    platform::Settings::SetFloat("MusicVolume", static_cast<float>(generation % 100) / 100.0f);
}

}  // namespace arvex::test
