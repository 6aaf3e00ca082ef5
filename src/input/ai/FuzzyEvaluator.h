#pragma once
// Runs one instruction set's evaluations for one opponent, on the caller's thread or on a worker
// thread (not deterministic in when it ends: callers that must repeat a match collect with Wait at
// a fixed point). The worker is started with the first evaluation it is given and then waits for
// the next, since starting a thread per reading costs more than the reading. It shares ownership
// of what it reads and writes, so dropping the evaluator mid-evaluation is safe; a failure on the
// worker is logged and published as done with no results.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "input/ai/InferenceSystem.h"

namespace arvex {

class FuzzyEvaluator {
public:
    using Results = InferenceSystem::Results;

    FuzzyEvaluator(InferenceSystem system, float defaultValue);
    ~FuzzyEvaluator();
    FuzzyEvaluator(const FuzzyEvaluator&) = delete;
    FuzzyEvaluator& operator=(const FuzzyEvaluator&) = delete;

    const FuzzyVariable* GetInputVariable(std::string_view name) const;
    // Only while IsDone(): the worker reads the inputs.
    void SetInput(std::string_view name, float value);
    float GetInput(std::string_view name) const;

    void EvaluateAsync(std::vector<std::string> outputs);
    void Evaluate(std::vector<std::string> outputs);
    bool IsDone() const;
    // Blocks until a running evaluation has ended (at once when none runs).
    void Wait();

    // The last evaluation's result; null while one runs, before the first, or after a failure.
    // A result never changes once published, so holders may keep it.
    std::shared_ptr<const Results> results() const;
    float defaultValue() const { return state_->defaultValue; }

private:
    struct State {
        InferenceSystem system;
        float defaultValue = 0;
        std::vector<std::string> requestedOutputs;
        std::shared_ptr<const Results> results;
        std::atomic<bool> isDone{true};
        // The worker's hand-shake: a job waiting, the owner leaving.
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable finished;
        bool pending = false;
        bool stop = false;
    };
    void Begin(std::vector<std::string> outputs);
    static void Run(State& state);
    static void Serve(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace arvex
