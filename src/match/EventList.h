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

    void Subscribe(Handler handler) { Add(handlers_, std::move(handler)); }

    // Removes the last equal handler (same member on the same target); nothing when there is none.
    void Unsubscribe(const Handler& handler) { Remove(handlers_, handler); }

    // A watcher sees every raise before the listeners but is no listener itself: `empty` and `size`
    // leave it out, so following a match from outside never changes what the game does.
    void Watch(Handler handler) { Add(watchers_, std::move(handler)); }
    void Unwatch(const Handler& handler) { Remove(watchers_, handler); }

    void Raise(Args... args) const {
        const List heldWatchers = watchers_;
        const List held = handlers_;
        for (const Handler& watcher : *heldWatchers) watcher(args...);
        for (const Handler& handler : *held) handler(args...);
    }

    bool empty() const { return handlers_->empty(); }
    std::size_t size() const { return handlers_->size(); }

private:
    using List = std::shared_ptr<const std::vector<Handler>>;

    static void Add(List& list, Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>(*list);
        next->push_back(std::move(handler));
        list = std::move(next);
    }

    static void Remove(List& list, const Handler& handler) {
        const auto found = std::find(list->rbegin(), list->rend(), handler);
        if (found == list->rend()) return;
        auto next = std::make_shared<std::vector<Handler>>(*list);
        next->erase(next->begin() + (std::distance(found, list->rend()) - 1));
        list = std::move(next);
    }

    List handlers_ = std::make_shared<const std::vector<Handler>>();
    List watchers_ = std::make_shared<const std::vector<Handler>>();
};

}  // namespace arvex
