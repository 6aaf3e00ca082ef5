#pragma once
// Ref<T>: a weak handle to a scene object, component or transform. It reads as null from the end
// of the frame in which its target was destroyed; until then the target exists and is usable.
// Game code keeps Refs, never raw pointers, across frames.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/Object.h"

namespace arvex::platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), token_(target ? target->lifeToken() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.target_), token_(other.token_) {}

    T* get() const { return token_ && token_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The same target seen as another class; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

}  // namespace arvex::platform
