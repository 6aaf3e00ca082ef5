#pragma once
// A player seat: owns a human and a CPU source and answers, per reference and per step, with the
// samples of the one in charge. Everything that reads input asks the seat, never a source.
#include <cstdint>

#include "input/PlimAbstractInputController.h"
#include "platform/Ref.h"

namespace arvex {

class PlimArvexController : public PlimAbstractInputController {
public:
    using PlimAbstractInputController::player;
    void player(int number) override;

    using PlimAbstractInputController::Initialize;
    void Initialize(std::span<InputReferences> references, int historySize) override;
    InputSample ReadInput(const InputReferences* reference) override;
    void DoFixedUpdate() override;
    void DoUpdate() override;

    PlimAbstractInputController* humanController() const { return humanController_.get(); }
    void humanController(PlimAbstractInputController* source);
    PlimAbstractInputController* cpuController() const { return cpuController_.get(); }
    void cpuController(PlimAbstractInputController* source);

    bool UsesHumanInput(const InputReferences* reference) const;
    // The rendered frame whose reading the current samples hold (-1 before the first commit), so a
    // screen can tell presses made before it opened from those made after.
    std::int64_t committedReadingFrame() const { return committedReadingFrame_; }

    bool isCPU = false;

private:
    bool CpuActive() const;
    void AdoptSource(platform::Ref<PlimAbstractInputController>& slot, PlimAbstractInputController* source);

    // The sources are components beside the seat; the seat refers to them and never destroys them.
    platform::Ref<PlimAbstractInputController> humanController_;
    platform::Ref<PlimAbstractInputController> cpuController_;
    std::int64_t readingFrame_ = -1;
    std::int64_t committedReadingFrame_ = -1;
};

}  // namespace arvex
