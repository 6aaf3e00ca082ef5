#pragma once
// The windowed backend: an SDL2 window with an OpenGL 3.3 core context and Dear ImGui.
// The launcher picks it unless told to run headless.
#include <memory>

#include "platform/Backend.h"

namespace arvex::platform::desktop {

std::unique_ptr<Backend> CreateDesktopBackend();

}  // namespace arvex::platform::desktop
