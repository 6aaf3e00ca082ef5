#pragma once
// One flying projectile, kept in its caster's `projectiles` and stepped by the manager, player 1's
// first. The caster hands it its record, both fighters and its facing when it is cast; from its
// start it flies on its own, prompts the opponent to block, clashes with the opponent's
// projectiles, strikes the opponent, and goes after its last hit or its duration.
#include <optional>

#include <glm/vec3.hpp>

#include "content/HitRecords.h"
#include "content/ValueTypes.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace arvex {

namespace platform {
class Renderer;
}

class PlimControlsScript;
class PlimHitBoxesScript;

class PlimProjectileMoveScript : public platform::Component {
public:
    // The caster's copy of the record, with the gauge values of its move.
    Projectile data;
    int mirror = -1;  // the caster's facing when cast: -1 left of the opponent, 1 right
    platform::Ref<PlimHitBoxesScript> opHitBoxesScript;
    platform::Ref<PlimControlsScript> opControlsScript;
    platform::Ref<PlimControlsScript> myControlsScript;
    // The attack area and the block zone are the record's own; both are empty until the start.
    HurtBox* hurtBox = nullptr;
    BlockArea* blockableArea = nullptr;
    // The projectile's own body, which the opponent's projectiles clash against.
    std::optional<HitBox> hitBox;
    // Set when a clash used up the last hit or the round ended: the manager then removes it.
    bool destroyMe = false;

    // True when the projectile asked to go; its object is destroyed now.
    virtual bool IsDestroyed();
    virtual void DoFixedUpdate();

    // The drawn bounds as (min x, min y, max x, max y); all zero without a renderer.
    Rect GetBounds() const;
    // Keeps the last renderer of the object and its children when the hurt area follows bounds.
    void UpdateRenderer();

    int hitsRemaining() const { return hitsRemaining_; }
    float pauseTimer() const { return pauseTimer_; }
    const glm::vec3& velocity() const { return velocity_; }

protected:
    void Start() override;

private:
    bool StepFrozen() const;
    void PromptBlock();
    // The first of the opponent's projectiles this one meets; null for none.
    const PlimProjectileMoveScript* FindClash() const;
    void Clash();
    void StrikeOpponent();
    void SpawnImpact() const;
    void DestroyAfter(float seconds);
    glm::vec3 position() const;

    Hit hit_;
    glm::vec3 direction_{1, 0, 0};
    int hitsRemaining_ = 0;
    float pauseTimer_ = 0;
    float hitSpacing_ = 0.1f;
    glm::vec3 velocity_{};
    platform::Ref<platform::Renderer> projectileRenderer_;
};

}  // namespace arvex
