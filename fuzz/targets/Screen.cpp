/*
 * Runs the input as a screen template in the headless game.
 */
#include "fuzz/FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::fuzz::InstantiateTemplate(arvex::fuzz::TemplateUse::Screen, data, size);
    return 0;
}
