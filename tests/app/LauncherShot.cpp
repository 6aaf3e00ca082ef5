/*
 * Drawn frames come from here in two ways. ShootLauncher runs the launcher as a child process
 * through the shell and leaves a PNG and a log in the scratch directory, while OpenTestWindow
 * opens a window in the test's own process. LoadPicture turns a saved PNG into packed RGB rows,
 * and Distance measures how far two colours lie apart.
 */
#include "LauncherShot.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/Engine.h"
#include "platform/desktop/DesktopBackend.h"
#include "support/Fixtures.h"

namespace arvex::test {

// Ranges from 0 to 765 for byte channels: (242, 204, 51) against (230, 200, 60) is 12 + 4 + 9 =
// 25.
int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Picture LoadPicture(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // The final 3 forces RGB whatever the file holds; Picture::At steps three bytes a pixel and
    // relies on it.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3), stbi_image_free);
    if (!pixels) {
        ADD_FAILURE() << "cannot read " << file << ": " << stbi_failure_reason();
        return {};
    }
    picture.rgb.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(picture.width) * picture.height * 3);
    return picture;
}

LauncherShot ShootLauncher(const std::string& config, int frames, const std::string& environment) {
    const std::filesystem::path scratch = ScratchDir();
    LauncherShot shot;
    shot.file = scratch / "frame.png";
    const std::filesystem::path log = scratch / "arvex.log";
    // Paths are quoted for the shell, but config and environment go in as written, so that several
    // assignments stay separate words.
    const std::string command = environment + " xvfb-run -a -s '-screen 0 1280x720x24' " + Quoted(ARVEX_LAUNCHER_EXE) +
                                " --assets " + Quoted(SourceDir() / "assets") + " --config " + config +
                                " --settings " + Quoted(scratch / "settings.json") + " --frames " +
                                std::to_string(frames) + " --screenshot " + Quoted(shot.file) + " >" + Quoted(log) +
                                " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(log);
    shot.output = command + "\n" + std::string(std::istreambuf_iterator<char>(logFile), std::istreambuf_iterator<char>());
    shot.ran = status == 0 && std::filesystem::exists(shot.file);
    return shot;
}

std::unique_ptr<platform::Backend> OpenTestWindow(std::string& reason) {
    auto backend = platform::desktop::CreateDesktopBackend();
    if (!backend->Open({}, &reason)) {
        if (std::getenv("SDL_VIDEODRIVER") != nullptr) return nullptr;
        // The setting lasts for the whole process, so a later call tries the offscreen driver at
        // once.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!backend->Open({}, &reason)) return nullptr;
    }
    // The engine gets a plain pointer; the caller owns the backend and must keep it while the
    // engine uses it.
    platform::Engine::SetBackend(backend.get());
    return backend;
}

}  // namespace arvex::test
