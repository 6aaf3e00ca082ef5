#pragma once
// A stored callable with a weak target, for delayed actions, events and widget bindings.
// A call on a destroyed target does nothing; a call with no target always runs. Two actions are
// equal when they bind the same member to the same target (or one is a copy of the other), which
// is how queues find and update an action and how handlers unsubscribe.
#include <functional>
#include <memory>
#include <utility>

#include "platform/Object.h"

namespace arvex::platform {

template <class Signature>
class BoundCall;

template <class... Args>
class BoundCall<void(Args...)> {
public:
    BoundCall() = default;
    // No target: runs whenever called.
    BoundCall(std::function<void(Args...)> call)
        : call_(std::move(call)), key_(std::make_shared<IdentityKey>()) {}
    // Runs only while `target` lives.
    BoundCall(const Object* target, std::function<void(Args...)> call)
        : call_(std::move(call)), key_(std::make_shared<IdentityKey>()) {
        SetTarget(target);
    }

    // target->member(args...), dispatched virtually to the most derived override.
    template <class T, class M>
    static BoundCall Bind(T* target, void (M::*member)(Args...)) {
        static_assert(std::is_base_of_v<M, T>, "member of another class");
        BoundCall bound;
        M* self = target;
        bound.call_ = [self, member](Args... args) { (self->*member)(std::forward<Args>(args)...); };
        bound.key_ = std::make_shared<MemberKey<M>>(member);
        bound.SetTarget(target);
        return bound;
    }

    void operator()(Args... args) const {
        if (!call_ || expired()) return;
        call_(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    bool hasTarget() const { return hasTarget_; }
    // A targeted action whose target is gone; such actions can be dropped.
    bool expired() const {
        auto token = token_.lock();
        return hasTarget_ && !(token && token->alive);
    }
    const void* target() const { return target_; }

    friend bool operator==(const BoundCall& a, const BoundCall& b) {
        if (a.target_ != b.target_ || a.hasTarget_ != b.hasTarget_) return false;
        if (a.key_ == b.key_) return true;
        return a.key_ && b.key_ && a.key_->Equals(*b.key_);
    }

private:
    struct Key {
        virtual ~Key() = default;
        virtual bool Equals(const Key& other) const = 0;
    };
    struct IdentityKey : Key {
        bool Equals(const Key& other) const override { return this == &other; }
    };
    template <class M>
    struct MemberKey : Key {
        explicit MemberKey(void (M::*m)(Args...)) : member(m) {}
        bool Equals(const Key& other) const override {
            auto* same = dynamic_cast<const MemberKey*>(&other);
            return same && same->member == member;
        }
        void (M::*member)(Args...);
    };

    void SetTarget(const Object* target) {
        hasTarget_ = true;
        target_ = target;
        if (target) token_ = target->lifeToken();
    }

    std::function<void(Args...)> call_;
    std::shared_ptr<const Key> key_;
    std::weak_ptr<const LifeToken> token_;
    const void* target_ = nullptr;
    bool hasTarget_ = false;
};

using BoundAction = BoundCall<void()>;

}  // namespace arvex::platform
