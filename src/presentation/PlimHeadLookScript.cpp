/*
 * Start measures each chain and stores its rest directions and rest rotations; LateUpdate works
 * from that record afterwards. Within a frame the order matters: note where the first children of
 * the chosen joints lie, bend the segments in list order, then turn those joints back. Directions
 * are compared in the frame of the parent of a chain's first bone, and the resulting turn is
 * carried into world space before it is laid on the bones.
 */
#include "presentation/PlimHeadLookScript.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/Time.h"

namespace arvex {

namespace {

// Zero counts as positive, so a multiplier of 0 leaves the catch-up term in ShapedAngle alive,
// where a sign of 0 would cancel it.
float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }

glm::quat ParentRotation(const platform::Transform& bone) {
    const platform::Transform* parent = bone.parent();
    return parent ? parent->rotation() : glm::quat(1, 0, 0, 0);
}

// Dead zone, scaled bend that never lags more than maxAngleDifference behind, then the limit.
float ShapedAngle(float x, const BendingSegment& segment) {
    // With threshold 10, multiplier 0.5, maxAngleDifference 30 and limit 80, an angle of 60 gives
    // max(50 * 0.5, 60 - 30) = 30, and an angle of 5 gives 0.
    const float t = std::max(0.0f, std::abs(x) - segment.thresholdAngleDifference) * Sign(x);
    const float bent = std::max(std::abs(t) * std::abs(segment.bendingMultiplier), std::abs(x) - segment.maxAngleDifference) *
                       Sign(x) * Sign(segment.bendingMultiplier);
    const float limit = std::abs(segment.maxBendingAngle);
    return std::clamp(bent, -limit, limit);
}

// From lastTransform up through the chain's bones, deepest first.
template <class Visit>
void WalkChain(platform::Transform* last, int chainLength, Visit visit) {
    // The index k counts down to match origRotations: in a chain of three, the last bone gets 2
    // and the topmost 0. The walk ends early when a bone has no parent.
    platform::Transform* bone = last;
    for (int k = chainLength - 1; k >= 0 && bone; --k, bone = bone->parent()) visit(*bone, k);
}

glm::vec3 FirstChildOffset(const platform::Transform& joint) {
    if (joint.children().empty()) return glm::vec3(0);
    return joint.children().front()->position() - joint.position();
}

}  // namespace

float PlimHeadLookScript::AngleAroundAxis(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis) {
    const float axisLength = glm::length(axis);
    // Without a usable axis there is no side to tell, so the angle comes back unsigned. The
    // negated test also catches a NaN length.
    if (!(axisLength > 1e-12f)) return platform::Angle(a, b);
    const glm::vec3 n = axis / axisLength;
    const glm::vec3 across = a - n * glm::dot(a, n);
    const glm::vec3 bAcross = b - n * glm::dot(b, n);
    const float angle = platform::Angle(across, bAcross);
    return glm::dot(n, glm::cross(across, bAcross)) < 0 ? -angle : angle;
}

void PlimHeadLookScript::Start() {
    if (!rootNode) rootNode = transform();
    states_.assign(segments.size(), SegmentState{});
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const BendingSegment& segment = segments[i];
        SegmentState& state = states_[i];
        platform::Transform* first = segment.firstTransform.get();
        platform::Transform* last = segment.lastTransform.get();
        if (!first || !last) continue;
        // Takes directions from rootNode's frame into the frame of the first bone's parent, where
        // Bend measures its angles.
        const glm::quat toParent = platform::Inverse(ParentRotation(*first)) * rootNode->rotation();
        state.referenceLookDir = toParent * glm::normalize(headLookVector);
        state.referenceUpDir = toParent * glm::normalize(headUpVector);
        state.dirUp = state.referenceUpDir;
        state.chainLength = 1;
        // Counts both ends: first, one bone between and last make 3. If first is not above last,
        // the count runs up to the root.
        for (const platform::Transform* bone = last; bone != first && bone->parent(); bone = bone->parent()) ++state.chainLength;
        state.origRotations.assign(static_cast<std::size_t>(state.chainLength), glm::quat(1, 0, 0, 0));
        WalkChain(last, state.chainLength, [&](platform::Transform& bone, int k) { state.origRotations[k] = bone.localRotation(); });
    }
}

void PlimHeadLookScript::LateUpdate() {
    // A paused frame (dt 0) leaves the eased state as it is; the bend is still laid on again,
    // because the animation components write their pose anew on every frame, paused or not.
    const float dt = platform::Time::deltaTime();
    // Segments and states are paired by index, so a list resized after Start must not reach Bend.
    if (states_.size() != segments.size()) return;

    std::vector<glm::vec3> before;
    // An empty joint still gets an entry, which keeps the indices in step with nonAffectedJoints.
    for (const NonAffectedJoints& joint : nonAffectedJoints) before.push_back(joint.joint ? FirstChildOffset(*joint.joint) : glm::vec3(0));

    for (std::size_t i = 0; i < segments.size(); ++i) Bend(segments[i], states_[i], dt);

    for (std::size_t i = 0; i < nonAffectedJoints.size(); ++i) {
        platform::Transform* joint = nonAffectedJoints[i].joint.get();
        if (!joint) continue;
        const glm::vec3 now = FirstChildOffset(*joint);
        // An effect of 0 brings back the direction from before the bend, 1 keeps the bent one.
        const glm::vec3 wanted = platform::Slerp(before[i], now, nonAffectedJoints[i].effect);
        joint->SetRotation(platform::FromToRotation(now, wanted) * joint->rotation());
    }
}

void PlimHeadLookScript::Bend(const BendingSegment& segment, SegmentState& state, float dt) {
    platform::Transform* first = segment.firstTransform.get();
    platform::Transform* last = segment.lastTransform.get();
    if (!first || !last) return;
    // Must come before last->position() is read, so that the aim is taken from the pose that will
    // be bent.
    if (overrideAnimation)
        WalkChain(last, state.chainLength, [&](platform::Transform& bone, int k) { bone.SetLocalRotation(state.origRotations[k]); });

    const glm::quat parent = ParentRotation(*first);
    const glm::vec3 toTarget = target - last->position();
    if (!(glm::length(toTarget) > 1e-6f)) return;  // looking at its own bone: no direction to turn to
    const glm::vec3 goal = platform::Inverse(parent) * glm::normalize(toTarget);

    const glm::vec3& up = state.referenceUpDir;
    const float h = AngleAroundAxis(state.referenceLookDir, goal, up);
    const glm::vec3 right = glm::cross(up, goal);
    const glm::vec3 flat = goal - up * glm::dot(goal, up);
    // Measured from the goal's own horizontal part. With up on y, a goal ahead and above gives a
    // negative angle, which the turn about the rest right axis below carries upwards.
    const float v = AngleAroundAxis(flat, goal, right);

    state.angleH = platform::Lerp(state.angleH, ShapedAngle(h, segment), dt * segment.responsiveness);
    state.angleV = platform::Lerp(state.angleV, ShapedAngle(v, segment), dt * segment.responsiveness);

    // The vertical turn comes first, about the rest right axis, then the horizontal one about up.
    glm::vec3 look = platform::AngleAxis(state.angleH, up) *
                     platform::AngleAxis(state.angleV, glm::cross(up, state.referenceLookDir)) * state.referenceLookDir;
    glm::vec3 lookUp = up;
    platform::OrthoNormalize(look, lookUp);
    // Blending two directions can leave dirUp off the perpendicular to look, hence the second
    // OrthoNormalize.
    state.dirUp = platform::Slerp(state.dirUp, lookUp, dt * 5);
    platform::OrthoNormalize(look, state.dirUp);

    const glm::quat bend = (parent * platform::LookRotation(look, state.dirUp)) *
                           platform::Inverse(parent * platform::LookRotation(state.referenceLookDir, up));
    // The bones' turns add up down the chain: with effect 0.6 and three bones each takes 0.2, and
    // the last bone ends with 0.6 of the bend.
    const float share = state.chainLength > 0 ? effect / static_cast<float>(state.chainLength) : 0.0f;
    const glm::quat perBone = platform::Slerp(glm::quat(1, 0, 0, 0), bend, share);
    WalkChain(last, state.chainLength, [&](platform::Transform& bone, int) { bone.SetRotation(perBone * bone.rotation()); });
}

}  // namespace arvex
