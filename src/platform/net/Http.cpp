/*
 * Fetches web addresses on worker threads, one for each accepted request, and hands results back
 * on the main thread. Http::Get checks the address, starts a worker and returns the request at
 * once; the worker runs Fetch, and Deliver posts a task that fills in the request and calls the
 * callback. A mutex guards the job list, while each worker gets its own copy of the authority file
 * and limits, so changing them affects later requests only. An engine reset raises the generation
 * before stopping the workers, and results with an older number are dropped.
 */
#include "platform/net/Http.h"

#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/Engine.h"
#include "platform/net/WebAddress.h"

namespace arvex::platform {

// Every worker the game started, so a reset or the end of the process can stop and join them.
struct HttpWorkers {
    struct Job {
        std::shared_ptr<HttpRequest> request;
        std::thread thread;
        // Shared with the worker rather than stored in place, because the Job is moved between
        // vectors while its thread may still be running.
        std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
    };

    std::mutex mutex;
    std::vector<Job> jobs;
    // Results of workers started before the last reset belong to a world that is gone.
    std::atomic<std::uint64_t> generation{0};
    std::filesystem::path authority;
    HttpLimits limits;

    // Destroying a std::thread that is still joinable ends the program, so the workers are joined
    // before the list goes.
    ~HttpWorkers() { StopAll(); }

    void StopAll() {
        std::vector<Job> stopping;
        {
            std::lock_guard lock(mutex);
            // The jobs are taken out under the lock and joined after it is released, so the mutex
            // is not held during a wait that may be long.
            stopping.swap(jobs);
        }
        for (Job& job : stopping) {
            // OnProgress sees this flag and makes curl give up the transfer, which lets the join
            // below return early.
            job.request->abandoned_ = true;
            if (job.thread.joinable()) job.thread.join();
        }
    }

    void JoinFinished() {
        std::vector<Job> finished;
        {
            std::lock_guard lock(mutex);
            for (auto it = jobs.begin(); it != jobs.end();) {
                if (it->finished->load()) {
                    finished.push_back(std::move(*it));
                    it = jobs.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // These threads have already set their flag as their last step, so joining them hardly
        // waits.
        for (Job& job : finished) job.thread.join();
    }

    static void Deliver(std::shared_ptr<HttpRequest> request, HttpResult result,
                        std::function<void(const HttpRequest&)> done, std::uint64_t generation);
    static HttpResult Fetch(const std::string& url, HttpRequest& request, const std::filesystem::path& authority,
                            const HttpLimits& limits);
};

namespace {

HttpWorkers& Workers() {
    static HttpWorkers workers;
    return workers;
}

[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] {
                                                      HttpWorkers& workers = Workers();
                                                      // Raised before the workers are stopped, so whatever
                                                      // they post while stopping already counts as stale.
                                                      ++workers.generation;
                                                      workers.StopAll();
                                                      workers.authority.clear();
                                                      workers.limits = HttpLimits{};
                                                  }),
                                                  true);

// What curl's callbacks share during one transfer. It lives on Fetch's stack, and its pointers
// lead into the request, which the worker keeps alive.
struct Transfer {
    std::atomic<bool>* abandoned;
    std::atomic<float>* progress;
    std::size_t maxBytes;
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Counts the bytes that really arrive, so an answer that declares no length is limited too.
    // With a limit of 100 and 90 stored, a chunk of 10 fits and one of 11 ends the transfer.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // anything but `bytes` ends the transfer
    }
    transfer.body.insert(transfer.body.end(), data, data + bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // The total is 0 while the length is unknown; progress then keeps its last value instead of
    // being divided by zero.
    if (total > 0) transfer.progress->store(static_cast<float>(now) / static_cast<float>(total), std::memory_order_relaxed);
    // A value other than 0 tells curl to abort the transfer.
    return transfer.abandoned->load() ? 1 : 0;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    // Done before a worker starts, as curl_easy_init would otherwise set the library up itself,
    // possibly on two threads at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResult HttpWorkers::Fetch(const std::string& url, HttpRequest& request, const std::filesystem::path& authority,
                              const HttpLimits& limits) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the HTTP client could not start";
        return result;
    }
    Transfer transfer{&request.abandoned_, &request.progress_, limits.maxBytes, {}};
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string authorityFile = authority.string();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects have their own setting; with it, one that leads to plain http fails instead of
    // being followed.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.timeoutSeconds);
    // Keeps curl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no authority file set, curl keeps its default certificates.
    if (!authorityFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authorityFile.c_str());
    // The loopback never goes through a proxy the environment may name.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Arvex");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is 0; otherwise neither progress nor
    // abandoning would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    // Tested first, because curl reports a body refused by OnBody as a mere write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        result.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        result.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    else if (result.status >= 400)
        result.error = "HTTP status " + std::to_string(result.status);
    // A status such as 404 is still a successful transfer to curl, hence the status test above.
    // The body is passed on only when no error was set.
    result.ok = result.error.empty();
    if (result.ok) result.bytes = std::move(transfer.body);
    return result;
}

void HttpWorkers::Deliver(std::shared_ptr<HttpRequest> request, HttpResult result,
                          std::function<void(const HttpRequest&)> done, std::uint64_t generation) {
    // The request's result is written only inside this task, so the main thread can read it
    // without a lock.
    Engine::PostToMainThread([request = std::move(request), result = std::move(result), done = std::move(done),
                              generation]() mutable {
        // Compared when the task runs, not when it is posted, so a reset in between also discards
        // the result.
        if (generation != Workers().generation.load()) return;
        request->result_ = std::move(result);
        request->done_ = true;
        if (done) done(*request);
    });
}

namespace Http {

std::shared_ptr<const HttpRequest> Get(const std::string& url, std::function<void(const HttpRequest&)> done) {
    HttpWorkers& workers = Workers();
    auto request = std::make_shared<HttpRequest>();
    const std::uint64_t generation = workers.generation.load();
    // A refusal takes the same posted route as a real answer, so the callback has one way of
    // arriving and the caller gets its request back first.
    if (std::string refusal = WebAddress::Refusal(url); !refusal.empty()) {
        HttpResult refused;
        refused.error = "refused address: " + refusal;
        HttpWorkers::Deliver(request, std::move(refused), std::move(done), generation);
        return request;
    }
    InitialiseCurlOnce();
    // Each new request clears away workers that have ended, so they do not pile up until a reset.
    workers.JoinFinished();

    HttpWorkers::Job job;
    job.request = request;
    job.thread = std::thread([request, url, done = std::move(done), generation, finished = job.finished,
                              authority = workers.authority, limits = workers.limits]() mutable {
        HttpResult result = HttpWorkers::Fetch(url, *request, authority, limits);
        // Delivered even when abandoned, so the game's callback is let go on the main thread.
        HttpWorkers::Deliver(request, std::move(result), std::move(done), generation);
        // Comes last, so a worker marked finished has already posted its result.
        finished->store(true);
    });
    std::lock_guard lock(workers.mutex);
    // The worker may be done before it is listed here; its flag is then already set, and a later
    // JoinFinished collects it.
    workers.jobs.push_back(std::move(job));
    return request;
}

// Not guarded by the mutex, so this and SetLimits belong on the thread that calls Get.
void TrustOnlyAuthority(std::filesystem::path caFile) { Workers().authority = std::move(caFile); }
void SetLimits(const HttpLimits& limits) { Workers().limits = limits; }
const HttpLimits& limits() { return Workers().limits; }

}  // namespace Http

}  // namespace arvex::platform
