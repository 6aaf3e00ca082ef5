#pragma once
// The real launcher in a window under a virtual X server, and the frame it saves, read back as
// pixels for the app suite's checks; the desktop backend's window for the game run in the test itself.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace arvex::test {

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    Rgb At(int x, int y) const {
        const unsigned char* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

struct Box {
    int left, top, right, bottom;  // pixels, right and bottom excluded
};

int Distance(Rgb a, Rgb b);

template <class Matches>
int CountIn(const Picture& picture, Box box, Matches&& matches) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) count += matches(picture.At(x, y)) ? 1 : 0;
    return count;
}

// A failure is reported (and an empty picture returned) when the file cannot be read.
Picture LoadPicture(const std::filesystem::path& file);

struct LauncherShot {
    bool ran = false;  // the launcher exited with 0 and saved its frame
    std::filesystem::path file;
    std::string output;  // the launcher's log and the command, for failure messages
};

// Runs the sample game's `config` for `frames` frames in a 1280x720 window, environment
// assignments (`NAME=value ...`) before it, and keeps its last frame.
LauncherShot ShootLauncher(const std::string& config, int frames, const std::string& environment = "");

// The desktop backend with its window open and set as the engine's, on the display or, where there
// is none and no driver was asked for, on the offscreen driver; null with the reason when neither opens.
std::unique_ptr<platform::Backend> OpenTestWindow(std::string& reason);

}  // namespace arvex::test
