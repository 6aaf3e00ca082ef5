// The launcher: reads the engine's flags, picks a backend and a clock, builds the first scene
// and runs the frame loop. The game itself reads no command line.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "InstalledAssets.h"
#include "content/ContentLoader.h"
#include "match/EventTrace.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/AssetPaths.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using namespace arvex::platform;

constexpr const char* kUsage =
    "usage: arvex [--headless] [--assets DIR] [--config FILE] [--settings FILE] [--seed N] [--frames N]\n"
    "             [--screenshot FILE.png] [--events]\n"
    "  --headless         no window and no sound; a virtual clock (one fixed step a frame)\n"
    "  --assets DIR       the asset root (default: the installed one, else ./assets)\n"
    "  --config FILE      the game configuration under the asset root (default: config/global.json)\n"
    "  --settings FILE    the player's settings file (default: $XDG_CONFIG_HOME/arvex/settings.json)\n"
    "  --seed N           seed of the game's random source (default: 0)\n"
    "  --frames N         quit after N rendered frames\n"
    "  --screenshot FILE  save the last frame as PNG (needs a window)\n"
    "  --events           print every match event as one JSON object a line on stdout\n"
    "  --help             this text\n";

struct LaunchOptions {
    bool headless = false;
    std::filesystem::path assets;  // empty: not given
    std::string config = arvex::kDefaultConfigName;
    bool events = false;
    std::optional<std::filesystem::path> settings;
    std::uint64_t seed = 0;
    int frames = 0;  // 0: until the game quits
    std::optional<std::filesystem::path> screenshot;
    bool help = false;
};

// Why `text` is no whole number from `minimum` up to the type's largest, or nothing when it is one.
template <class Number>
std::optional<std::string> NumberProblem(std::string_view text, Number& out, Number minimum) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, out);
    if (error == std::errc::result_out_of_range && last == end && !text.starts_with('-'))
        return "is out of range (at most " + std::to_string(std::numeric_limits<Number>::max()) + ")";
    if (error != std::errc() || last != end || out < minimum)
        return "needs a whole number of " + std::to_string(minimum) + " or more";
    return std::nullopt;
}

// A flag's value is the next argument, or follows an equals sign in the flag itself ("--frames=10").
std::optional<LaunchOptions> ParseArguments(int argc, char** argv, std::string& error) {
    LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        std::optional<std::string_view> attached;
        if (const auto equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
            attached = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        auto value = [&]() -> std::optional<std::string_view> {
            if (attached) return attached;
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        const bool switchFlag = flag == "--help" || flag == "--headless" || flag == "--events";
        if (switchFlag && attached) {
            error = std::string(flag) + " takes no value";
            return std::nullopt;
        }
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--events") {
            options.events = true;
        } else if (flag == "--assets" || flag == "--config" || flag == "--settings" || flag == "--screenshot") {
            auto path = value();
            if (!path || path->empty()) {
                error = std::string(flag) + " needs a path";
                return std::nullopt;
            }
            if (flag == "--assets") options.assets = *path;
            else if (flag == "--config") options.config = *path;
            else if (flag == "--settings") options.settings = std::filesystem::path(*path);
            else options.screenshot = std::filesystem::path(*path);
        } else if (flag == "--seed" || flag == "--frames") {
            const auto text = value();
            const auto problem = flag == "--seed" ? NumberProblem<std::uint64_t>(text.value_or(""), options.seed, 0)
                                                  : NumberProblem<int>(text.value_or(""), options.frames, 1);
            if (problem) {
                error = std::string(flag) + " " + *problem;
                return std::nullopt;
            }
        } else {
            error = "unknown flag '" + std::string(flag) + "'";
            return std::nullopt;
        }
    }
    // Refused before a frame runs: a headless run has no frame to save.
    if (options.headless && options.screenshot) {
        error = "--screenshot needs a window: it cannot go with --headless";
        return std::nullopt;
    }
    return options;
}

// Said before anything starts, so a mistyped --assets is not mistaken for broken content.
std::optional<std::string> AssetRootProblem(const std::filesystem::path& root) {
    std::error_code ec;
    const auto status = std::filesystem::status(root, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "does not exist";
    if (ec) return "cannot be read: " + ec.message();
    if (!std::filesystem::is_directory(status)) return "is not a folder";
    if (::access(root.c_str(), R_OK | X_OK) != 0) return "cannot be read";
    return std::nullopt;
}

bool DisplayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = ParseArguments(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "arvex: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    LaunchOptions& options = *parsed;
    if (options.assets.empty()) options.assets = arvex::launcher::DefaultAssetRoot();
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (auto problem = AssetRootProblem(options.assets)) {
        std::fprintf(stderr, "arvex: the asset root '%s' %s (see --assets)\n%s", options.assets.c_str(), problem->c_str(),
                     kUsage);
        return 2;
    }

    if (!options.headless && !DisplayAvailable()) {
        std::fputs("arvex: no display: run with --headless, or under xvfb-run\n", stderr);
        return 1;
    }
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Clock> clock;
    if (options.headless) {
        backend = std::make_unique<headless::HeadlessBackend>();
        clock = std::make_unique<VirtualClock>();
    } else {
        backend = desktop::CreateDesktopBackend();
        clock = std::make_unique<MonotonicClock>();
    }
    if (!backend->Open(BackendOptions{}, &error)) {
        std::fprintf(stderr, "arvex: cannot open the %s backend: %s\n", backend->Name(), error.c_str());
        return 1;
    }

    AssetPaths::SetRoot(options.assets);
    Settings::SetFile(options.settings ? *options.settings : Settings::DefaultFile());
    Random::Seed(options.seed);
    Engine::SetBackend(backend.get());
    Engine::SetClock(clock.get());
    Log::Info(std::string("arvex: ") + backend->Name() + " backend, assets in '" + options.assets.string() + "'");

    // The events own stdout from here on: everything else goes to the log on stderr.
    std::unique_ptr<arvex::EventTrace> trace;
    if (options.events) trace = std::make_unique<arvex::EventTrace>(std::cout);
    auto config = arvex::LoadFirstSceneConfig(options.config);
    if (!config) {
        // Without its configuration the game has nothing to show: say so rather than run a blank screen.
        std::fprintf(stderr, "arvex: the configuration '%s' cannot be read (see the error above)\n", options.config.c_str());
        Engine::Reset();
        return 1;
    }
    arvex::BuildFirstScene(std::move(config));
    // Headless there is no one to press a button on the screen after the game: the run ends with the
    // game, at the end of the frame whose end-of-game handlers (and their events) have all run.
    if (options.headless) {
        using arvex::PlimCharacterInfo;
        arvex::PlimArvex::OnGameEnds.Watch(arvex::GameEndsHandler([](const PlimCharacterInfo*, const PlimCharacterInfo*) {
            Log::Info("arvex: the game has ended; with no one to press a button the headless run ends");
            Engine::Quit();
        }));
    }
    Engine::Run(options.frames);

    int status = Engine::exitStatus();
    if (options.screenshot && !backend->SaveScreenshot(*options.screenshot, &error)) {
        std::fprintf(stderr, "arvex: screenshot not saved: %s\n", error.c_str());
        status = 1;
    }
    // Nothing may outlive the backend that draws it.
    Engine::Reset();
    return status;
}
