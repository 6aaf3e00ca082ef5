/*
 * Runs fuzzy evaluations in place or on a worker thread, both over one shared State. Each path
 * goes through Begin, which waits out the previous job and clears its result, and then Run, which
 * stores the new result before raising isDone. The mutex guards pending and stop. Inputs and
 * requested outputs are used without it, so they may change only between evaluations.
 */
#include "input/ai/FuzzyEvaluator.h"

#include <exception>

#include "platform/Log.h"

namespace arvex {

FuzzyEvaluator::FuzzyEvaluator(InferenceSystem system, float defaultValue) : state_(std::make_shared<State>()) {
    state_->system = std::move(system);
    state_->defaultValue = defaultValue;
}

// An evaluation takes microseconds, so finishing it costs nothing and no thread outlives its owner.
FuzzyEvaluator::~FuzzyEvaluator() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(state_->mutex);
        state_->stop = true;
    }
    state_->wake.notify_one();
    worker_.join();
}

const FuzzyVariable* FuzzyEvaluator::GetInputVariable(std::string_view name) const {
    return state_->system.GetInputVariable(name);
}

void FuzzyEvaluator::SetInput(std::string_view name, float value) { state_->system.SetInput(name, value); }
float FuzzyEvaluator::GetInput(std::string_view name) const { return state_->system.GetInput(name); }

void FuzzyEvaluator::Begin(std::vector<std::string> outputs) {
    Wait();
    state_->isDone.store(false, std::memory_order_seq_cst);
    state_->results = nullptr;
    state_->requestedOutputs = std::move(outputs);
}

void FuzzyEvaluator::EvaluateAsync(std::vector<std::string> outputs) {
    Begin(std::move(outputs));
    {
        const std::lock_guard lock(state_->mutex);
        state_->pending = true;
    }
    if (worker_.joinable()) state_->wake.notify_one();
    else worker_ = std::thread(Serve, state_);
}

void FuzzyEvaluator::Serve(std::shared_ptr<State> state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->wake.wait(lock, [&] { return state->pending || state->stop; });
        // pending is tested rather than stop, so a job handed over just before the destructor
        // still runs and the thread leaves on the next pass.
        if (!state->pending) return;
        state->pending = false;
        lock.unlock();
        Run(*state);
        // Retaking the mutex before notifying means a Wait that has just found isDone false is
        // already asleep, so it cannot miss the signal.
        lock.lock();
        state->finished.notify_all();
    }
}

void FuzzyEvaluator::Evaluate(std::vector<std::string> outputs) {
    Begin(std::move(outputs));
    // A worker left from an earlier call sleeps through this, because pending stays false.
    Run(*state_);
}

void FuzzyEvaluator::Run(State& state) {
    try {
        state.results = std::make_shared<const Results>(state.system.Evaluate(state.requestedOutputs, state.defaultValue));
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("AI evaluation failed: ") + failure.what());
        state.results = nullptr;
    }
    state.isDone.store(true, std::memory_order_seq_cst);
}

bool FuzzyEvaluator::IsDone() const { return state_->isDone.load(std::memory_order_seq_cst); }

void FuzzyEvaluator::Wait() {
    if (!worker_.joinable()) return;
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [&] { return !state_->pending && state_->isDone.load(std::memory_order_seq_cst); });
}

std::shared_ptr<const FuzzyEvaluator::Results> FuzzyEvaluator::results() const {
    // isDone is read first because Run may still be writing results until it turns true.
    return IsDone() ? state_->results : nullptr;
}

}  // namespace arvex
