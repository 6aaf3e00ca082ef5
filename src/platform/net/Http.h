#pragma once
// HTTP GET over TLS with libcurl, on a worker thread. Not deterministic: the answer comes when the
// network gives it. The worker never touches game state: it fills a result of its own and hands it
// whole to the main thread (phase 2 of a frame), where the request reads as done and `done` runs.
// Only https addresses that WebAddress accepts are fetched; redirects stay on https and are
// limited, the body is limited, the transfer times out. A request is abandoned when the engine
// resets or the process ends (its worker is stopped and joined, its result dropped).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace arvex::platform {

struct HttpLimits {
    int maxRedirects = 3;
    std::size_t maxBytes = 2 * 1024 * 1024;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 30;
};

struct HttpResult {
    bool ok = false;
    long status = 0;     // the last HTTP status, 0 when none came
    std::string error;   // why it failed; empty when ok
    std::vector<std::uint8_t> bytes;
};

class HttpRequest {
public:
    // Main thread: the result has been handed over.
    bool done() const { return done_; }
    // 0 to 1 as the body arrives (0 while its size is unknown); 1 once done.
    float progress() const { return done_ ? 1.0f : progress_.load(std::memory_order_relaxed); }
    // Meaningful once done.
    const HttpResult& result() const { return result_; }

private:
    friend struct HttpWorkers;
    std::atomic<float> progress_{0};
    std::atomic<bool> abandoned_{false};
    bool done_ = false;
    HttpResult result_;
};

namespace Http {
// Starts a GET; `done` runs on the main thread once the result is there. A refused address fails
// without a worker (its result arrives at the next frame like any other).
std::shared_ptr<const HttpRequest> Get(const std::string& url, std::function<void(const HttpRequest&)> done = {});

// For tests against a local server: trust only this certificate authority (empty: the system's).
// Peers are verified either way. Reset restores the system's store and the default limits.
void TrustOnlyAuthority(std::filesystem::path caFile);
void SetLimits(const HttpLimits& limits);
const HttpLimits& limits();
}  // namespace Http

}  // namespace arvex::platform
