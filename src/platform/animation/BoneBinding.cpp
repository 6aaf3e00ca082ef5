/*
 * Connects a Skeleton, which works with names and rest poses, to the live transforms of an
 * object's subtree. Bind collects the bones and builds the skeleton in the same order, so one
 * index addresses a bone in both and in the evaluated pose; index 0 is the object itself. Show
 * evaluates and stores a pose, and Reapply writes the stored pose out.
 */
#include "platform/animation/BoneBinding.h"

#include "platform/SceneObject.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Model.h"

namespace arvex::platform {
namespace {

// Each parent is listed before its children, which puts the starting object at index 0.
void CollectBones(Transform& at, std::vector<Transform*>& bones) {
    bones.push_back(&at);
    for (Transform* child : at.children()) CollectBones(*child, bones);
}

}  // namespace

void BoneBinding::Bind(Transform& root, const std::shared_ptr<const Avatar>& avatar) {
    std::shared_ptr<const Avatar> restSource = avatar;
    if (!restSource)
        if (const Model* model = root.gameObject()->GetComponentInParent<Model>(); model && model->asset())
            restSource = AnimationAssets::LoadAvatar(model->model);
    std::vector<Transform*> bones;
    CollectBones(root, bones);
    std::vector<std::string> names;
    std::vector<Trs> rest;
    bones_.clear();
    for (Transform* bone : bones) {
        names.push_back(bone->gameObject()->name);
        // The object itself never takes an authored rest pose, since its placement in the scene is
        // not the model's. A bone the avatar lacks rests as it stands now.
        const Trs* authored = restSource && bone != &root ? restSource->RestPoseOf(names.back()) : nullptr;
        rest.push_back(authored ? *authored : Trs{bone->localPosition(), bone->localRotation(), bone->localScale()});
        bones_.emplace_back(bone);
    }
    skeleton_ = Skeleton(std::move(names), std::move(rest));
    // Drops the pose of the old binding, whose indices may mean other bones now; until the next
    // Show, Reapply has nothing to write.
    pose_ = {};
    bound_ = true;
}

void BoneBinding::Show(std::span<const ClipSample> samples, bool mirrored, bool rootMotion) {
    pose_ = skeleton_.Evaluate(samples, mirrored);
    moveRoot_ = pose_.rootDriven && rootMotion;
    Reapply();
}

void BoneBinding::Reapply() const {
    for (size_t bone = 0; bone < pose_.bones.size() && bone < bones_.size(); ++bone) {
        if (bone == 0 && !moveRoot_) continue;
        Transform* target = bones_[bone].get();
        // An entry whose transform can't be had is skipped but keeps its slot, so the indices of
        // the others still match the pose.
        if (!target) continue;
        const Trs& pose = pose_.bones[bone];
        target->SetLocalPosition(pose.position);
        target->SetLocalRotation(pose.rotation);
        target->SetLocalScale(pose.scale);
    }
}

}  // namespace arvex::platform
