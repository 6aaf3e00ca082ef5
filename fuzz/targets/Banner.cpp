// The promotion banner's downloaded picture as the banner decodes it, within its size limit.
#include <span>
#include <string>

#include "fuzz/FuzzDriver.h"
#include "platform/ui/UiAssets.h"
#include "services/Loadcpa.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    arvex::platform::UiAssets::DecodeTexture(std::span(data, size), &error, arvex::Loadcpa::kMaxBannerSide);
    return 0;
}
