#pragma once
// The input source of a player seat: reads its device once a rendered frame (DoUpdate) and commits
// that reading once a simulation step (DoFixedUpdate), keeping the previous and the current step's
// sample of every input reference so readers can ask for held, pressed and released.
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "content/Enums.h"
#include "content/StoryRecords.h"
#include "input/InputSample.h"
#include "platform/Component.h"

namespace arvex {

class PlimAbstractInputController : public platform::Component {
public:
    // Keyed by the identity of the configuration's own reference records, not by their contents.
    using InputMap = std::map<const InputReferences*, InputSample>;

    virtual int player() const { return player_; }
    virtual void player(int number) { player_ = number; }
    virtual bool isReady() const { return true; }

    virtual const InputMap& inputs() const { return inputHistory.at(1); }
    virtual const InputMap& previousInputs() const { return inputHistory.at(0); }

    void Initialize(std::span<InputReferences> references) { Initialize(references, 2); }
    virtual void Initialize(std::span<InputReferences> references, int historySize);
    virtual InputSample ReadInput(const InputReferences* reference) = 0;
    virtual void DoFixedUpdate();
    virtual void DoUpdate();

    bool initialized() const { return inputHistory.size() >= 2; }

    std::optional<InputSample> GetCurrentInput(const InputReferences* reference) const;
    std::optional<InputSample> GetPreviousInput(const InputReferences* reference) const;
    float GetAxis(const InputReferences* reference) const;
    float GetAxisRaw(const InputReferences* reference) const;
    bool GetButton(const InputReferences* reference) const;
    bool GetButtonDown(const InputReferences* reference) const;
    bool GetButtonUp(const InputReferences* reference) const;
    bool GetButton(CommandInput command) const;
    bool GetButtonDown(CommandInput command) const;
    bool GetButtonUp(CommandInput command) const;
    InputReferences* GetInputReference(CommandInput command) const;

    // The configuration's own records, shared by the seat and both of its sources.
    std::span<InputReferences> inputReferences() const { return inputReferences_; }
    const std::vector<InputReferences*>& buttons() const { return buttons_; }
    InputReferences* horizontalAxis = nullptr;
    InputReferences* verticalAxis = nullptr;

    // Entry 0 the previous step, entry 1 the current one; further entries are for sources that
    // look further back (the rule-based opponent).
    std::vector<InputMap> inputHistory;
    InputMap pendingInputs;

protected:
    InputMap& inputsForWrite() { return inputHistory.at(1); }
    InputMap& previousInputsForWrite() { return inputHistory.at(0); }
    // A sample a source did not have is stored as absent, which every query reads as no input.
    static void Store(InputMap& map, const InputReferences* reference, const std::optional<InputSample>& sample);

private:
    static std::optional<InputSample> Lookup(const InputMap& map, const InputReferences* reference);
    template <class Query>
    bool AnyButton(CommandInput command, Query query) const;

    int player_ = 0;
    std::span<InputReferences> inputReferences_;
    std::vector<InputReferences*> buttons_;
};

}  // namespace arvex
