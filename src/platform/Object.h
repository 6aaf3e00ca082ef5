#pragma once
// The base of everything the scene owns (objects, components, transforms). Each carries a life
// token that outlives it: weak handles test the token, so a destroyed target reads as absent
// instead of dangling.
#include <cstdint>
#include <memory>

namespace arvex::platform {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the scene has destroyed this (end of frame, or RemoveNow).
    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    // Creation serial: callbacks, starts and lookups run in this order.
    std::uint64_t instanceId() const { return instanceId_; }

protected:
    // For parts that live and die with another object (a transform with its scene object).
    explicit Object(std::shared_ptr<LifeToken> shared);

private:
    friend class World;
    void Kill() { token_->alive = false; }

    std::shared_ptr<LifeToken> token_;
    std::uint64_t instanceId_;
};

}  // namespace arvex::platform
