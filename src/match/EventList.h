#pragma once
// A static event of the match manager: handlers called at once, in subscription order. Subscribing
// and unsubscribing replace the whole list, and a raise holds the list it started with, so a
// handler that subscribes or unsubscribes during a raise changes only the next one.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/BoundAction.h"

namespace arvex {

template <class Signature>
class EventList;

template <class... Args>
class EventList<void(Args...)> {
public:
    using Handler = platform::BoundCall<void(Args...)>;

    void Subscribe(Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    // Removes the last equal handler (same member on the same target); nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        const auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (found == handlers_->rend()) return;
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        next->erase(next->begin() + (std::distance(found, handlers_->rend()) - 1));
        handlers_ = std::move(next);
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Handler>> held = handlers_;
        for (const Handler& handler : *held) handler(args...);
    }

    bool empty() const { return handlers_->empty(); }
    std::size_t size() const { return handlers_->size(); }

private:
    std::shared_ptr<const std::vector<Handler>> handlers_ = std::make_shared<const std::vector<Handler>>();
};

}  // namespace arvex
