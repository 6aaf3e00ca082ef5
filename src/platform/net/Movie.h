#pragma once
// The full-screen movie player: black background, no controls, the movie scaled to fill the screen
// keeping its aspect (what overflows is cropped). This build has no movie player on any backend,
// so playback is over at once: `done` runs inside the call. The path goes to the player unchanged.
#include <functional>
#include <string>

namespace arvex::platform {

class Movie {
public:
    static void PlayFullScreen(const std::string& path, const std::function<void()>& done);

    // Paths asked for since the engine's reset (tests).
    static int playRequests();
    static const std::string& lastPath();
};

}  // namespace arvex::platform
