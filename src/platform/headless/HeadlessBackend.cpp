/*
 * Opens successfully without touching any device, keeping the requested size for Display, and
 * refuses screenshots with an explanation when the caller passes somewhere to put it.
 */
#include "platform/headless/HeadlessBackend.h"

namespace arvex::platform::headless {

bool HeadlessBackend::Open(const BackendOptions& options, std::string*) {
    display_ = {options.width, options.height, 0};
    return true;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    if (error)
        *error = "cannot save '" + file.string() +
                 "': the headless backend draws no frames (run with a window, e.g. under xvfb-run)";
    return false;
}

}  // namespace arvex::platform::headless
