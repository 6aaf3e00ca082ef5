#pragma once
// The bones an animation component drives: the object's subtree taken once (pre-order, the object
// itself first), and the pose last written to them, which the frame re-applies after the
// animation phase.
#include <memory>
#include <span>
#include <vector>

#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/animation/Avatar.h"
#include "platform/animation/Skeleton.h"

namespace arvex::platform {

class BoneBinding {
public:
    // Rest poses come from the avatar, else from the model file the object (or a parent) was
    // built from, else from the bones as they stand now.
    void Bind(Transform& root, const std::shared_ptr<const Avatar>& avatar);
    bool bound() const { return bound_; }
    void Invalidate() { bound_ = false; }

    // Evaluates the samples and writes the pose. The object itself moves only when a clip drives
    // it and `rootMotion` allows it; its placement is otherwise its owner's.
    void Show(std::span<const ClipSample> samples, bool mirrored, bool rootMotion);
    // Writes the last pose again (late bends of the previous frame never pile up).
    void Reapply() const;

    const Skeleton& skeleton() const { return skeleton_; }
    const SkeletonPose& pose() const { return pose_; }

private:
    bool bound_ = false;
    bool moveRoot_ = false;
    Skeleton skeleton_;
    std::vector<Ref<Transform>> bones_;
    SkeletonPose pose_;
};

}  // namespace arvex::platform
