/*
 * Keeps a count of play requests and the latest path, both cleared by the engine's reset through a
 * hook registered during static initialisation.
 */
#include "platform/net/Movie.h"

#include "platform/Engine.h"

namespace arvex::platform {
namespace {

struct MovieState {
    int requests = 0;
    std::string lastPath;
};

MovieState& State() {
    static MovieState state;
    return state;
}

[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { State() = MovieState{}; }), true);

}  // namespace

void Movie::PlayFullScreen(const std::string& path, const std::function<void()>& done) {
    ++State().requests;
    // Recorded before `done` runs, so a callback already sees this request.
    State().lastPath = path;
    if (done) done();
}

int Movie::playRequests() { return State().requests; }
const std::string& Movie::lastPath() { return State().lastPath; }

}  // namespace arvex::platform
