#include "fighter/PlimProjectileMoveScript.h"

#include <cmath>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace arvex {

namespace {

constexpr glm::vec3 kNoContact{0, 0, 0};

// The numbers of steps left that the reception calls are told (the hit-stun frame arithmetic).
constexpr int kRemainingFramesOnBlockOrParry = 20;
constexpr int kRemainingFramesOnHit = 30;

float SpacingSeconds(Intensity spaceBetweenHits) {
    switch (spaceBetweenHits) {
        case Intensity::Small: return 0.15f;
        case Intensity::Medium: return 0.2f;
        case Intensity::High: return 0.3f;
        default: return 0.1f;
    }
}

Hit HitOf(const Projectile& data) {
    Hit hit;
    static_cast<HitContact&>(hit) = data;
    hit.hitStunType = HitStunType::Frames;
    hit.hitStunOnHit = static_cast<float>(data.hitStunOnHit);
    hit.hitStunOnBlock = static_cast<float>(data.hitStunOnBlock);
    hit.resetPreviousHitStun = data.resetPreviousHitStun;
    // A projectile's push replaces whatever push the defender is already under.
    hit.resetPreviousHorizontalPush = true;
    return hit;  // no pull: the default pull names no body part
}

bool SeatReady(const PlimArvexController* seat) { return seat != nullptr && seat->isReady(); }

}  // namespace

void PlimProjectileMoveScript::Start() {
    gameObject()->AddComponent<platform::SphereCollider>();
    if (mirror == 1) direction_ = {-1, 0, 0};
    hitsRemaining_ = data.totalHits;
    const float angle = static_cast<float>(data.directionAngle) / 180.0f * 3.1415927f;
    velocity_ = (std::sin(angle) * glm::vec3{0, 1, 0} + std::cos(angle) * direction_) * static_cast<float>(data.speed);
    DestroyAfter(data.duration);
    // The offset is authored for a caster on the left; the object's own axes carry the flight angle.
    transform()->Translate({data.castingOffSet.x * static_cast<float>(-mirror), data.castingOffSet.y,
                            data.castingOffSet.z});
    data.position = platform::Ref<platform::Transform>(transform());
    blockableArea = &data.blockableArea;
    hurtBox = &data.hurtBox;
    // The projectile's own body, struck by the other side's projectiles, is its attacking area.
    HitBox body;
    static_cast<AreaShape&>(body) = *hurtBox;
    body.position = transform();
    hitBox = body;
    UpdateRenderer();
    hitSpacing_ = SpacingSeconds(data.spaceBetweenHits);
    hit_ = HitOf(data);
}

void PlimProjectileMoveScript::UpdateRenderer() {
    if (hurtBox == nullptr || !(hurtBox->followXBounds || hurtBox->followYBounds)) return;
    const auto renderers = gameObject()->GetComponentsInChildren<platform::Renderer>();
    if (renderers.empty()) {
        platform::Log::Warning("Warning: You are trying to access the projectile's bounds, but it does not have a renderer.");
        return;
    }
    projectileRenderer_ = renderers.back();
}

Rect PlimProjectileMoveScript::GetBounds() const {
    const platform::Renderer* renderer = projectileRenderer_.get();
    if (renderer == nullptr) return Rect{};
    const platform::Bounds bounds = renderer->bounds();
    return Rect{bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

bool PlimProjectileMoveScript::IsDestroyed() {
    if (!destroyMe) return false;
    platform::Scene::Destroy(gameObject());
    return true;
}

glm::vec3 PlimProjectileMoveScript::position() const { return transform()->position(); }

bool PlimProjectileMoveScript::StepFrozen() const {
    if (!SeatReady(PlimArvex::GetPlayer1Controller()) || !SeatReady(PlimArvex::GetPlayer2Controller())) return true;
    return PlimArvex::freeCamera;  // a cinematic camera move holds projectiles where they are
}

void PlimProjectileMoveScript::DoFixedUpdate() {
    if (!hasStarted()) return;
    const float dt = platform::Time::fixedDeltaTime();
    if (pauseTimer_ > 0) {
        pauseTimer_ -= dt;
        return;
    }
    if (StepFrozen()) return;

    transform()->SetPosition(position() + velocity_ * dt);
    hurtBox->position = position();
    if (projectileRenderer_ && (hurtBox->followXBounds || hurtBox->followYBounds)) {
        hurtBox->rendererBounds = GetBounds();
        hitBox->rendererBounds = GetBounds();
    }
    blockableArea->position = position();

    // An opponent without a model has no colliders to prompt or strike, yet its projectiles clash.
    if (!opControlsScript) return;
    if (opHitBoxesScript) PromptBlock();
    if (data.projectileCollision && FindClash() != nullptr) Clash();
    if (opHitBoxesScript) StrikeOpponent();
}

void PlimProjectileMoveScript::PromptBlock() {
    // Our choice: an unblockable projectile never makes the opponent raise a guard, block or parry.
    if (data.unblockable) return;
    PlimControlsScript& opponent = *opControlsScript;
    if (opponent.isBlocking || opponent.blockStunned || opponent.currentSubState == FighterSubState::Stunned) return;
    if (opHitBoxesScript->TestCollision(*blockableArea) != kNoContact) opponent.CheckBlocking(true);
}

const PlimProjectileMoveScript* PlimProjectileMoveScript::FindClash() const {
    for (const auto& entry : opControlsScript->projectiles) {
        const PlimProjectileMoveScript* other = entry.get();
        if (other == nullptr || !other->hitBox || other->hurtBox == nullptr) continue;
        std::vector<HitBox> body{*other->hitBox};
        std::vector<HurtBox> attack{*hurtBox};
        if (PlimHitBoxesScript::TestCollision(body, attack, HitConfirmType::Hit, mirror) != kNoContact) return other;
    }
    return nullptr;
}

// The other projectile is left alone: it finds the same clash from its side when its owner's
// projectiles step.
void PlimProjectileMoveScript::Clash() {
    SpawnImpact();
    if (--hitsRemaining_ < 1) destroyMe = true;
    pauseTimer_ = hitSpacing_;
    transform()->Translate(-velocity_ * platform::Time::fixedDeltaTime());
}

void PlimProjectileMoveScript::StrikeOpponent() {
    std::vector<HurtBox> attack{*hurtBox};
    if (opHitBoxesScript->TestCollision(attack, HitConfirmType::Hit) == kNoContact) return;
    PlimControlsScript& opponent = *opControlsScript;
    if (!opponent.ValidateHit(hit_)) return;

    SpawnImpact();
    if (--hitsRemaining_ < 1) {
        // Two steps' worth counted in whole seconds, which is no delay at all: the object goes in
        // the delayed-action walk of this very step.
        const int fps = PlimArvex::config ? PlimArvex::config->fps : 60;
        DestroyAfter(static_cast<float>(fps > 0 ? 2 / fps : 0));
    }
    PlimControlsScript* caster = myControlsScript.get();
    const auto castLink = [&](const DataRef<PlimMoveInfo>& link) {
        if (caster != nullptr && link) caster->CastMove(link, true, data.forceGrounded);
    };
    const bool blockable = !data.unblockable;
    if (blockable && opponent.currentSubState != FighterSubState::Stunned && opponent.isBlocking &&
        opponent.TestBlockStances(hit_.hitType)) {
        if (caster != nullptr) caster->AddGauge(static_cast<float>(data.gaugeGainOnBlock.get()));
        opponent.AddGauge(static_cast<float>(data.opGaugeGainOnBlock.get()));
        opponent.GetHitBlocking(hit_, kRemainingFramesOnBlockOrParry, position());
        castLink(data.moveLinkOnBlock);
    } else if (blockable && opponent.potentialParry > 0 && opponent.TestParryStances(hit_.hitType)) {
        opponent.AddGauge(static_cast<float>(data.opGaugeGainOnParry.get()));
        opponent.GetHitParry(hit_, kRemainingFramesOnBlockOrParry, position());
        castLink(data.moveLinkOnParry);
    } else {
        if (caster != nullptr) caster->AddGauge(static_cast<float>(data.gaugeGainOnHit.get()));
        opponent.AddGauge(static_cast<float>(data.opGaugeGainOnHit.get()));
        opponent.GetHit(hit_, kRemainingFramesOnHit, kNoContact);
        castLink(data.moveLinkOnStrike);
    }
    pauseTimer_ = opponent.GetHitFreezingTime(data.hitStrength) * 1.2f;
    opponent.CheckBlocking(false);
}

void PlimProjectileMoveScript::SpawnImpact() const {
    if (data.impactPrefab.empty()) return;
    const glm::quat rotation = platform::Euler(0, 0, static_cast<float>(data.directionAngle));
    platform::SceneObject* impact = platform::Scene::Instantiate(data.impactPrefab.name(), position(), rotation);
    if (impact == nullptr) return;
    PlimArvex::DelaySynchronizedAction(
        platform::BoundAction(impact, [impact] { platform::Scene::Destroy(impact); }), data.impactDuration);
}

// Bound to the object, so an action due after it is gone does nothing.
void PlimProjectileMoveScript::DestroyAfter(float seconds) {
    platform::SceneObject* object = gameObject();
    PlimArvex::DelaySynchronizedAction(platform::BoundAction(object, [object] { platform::Scene::Destroy(object); }),
                                       seconds);
}

}  // namespace arvex
