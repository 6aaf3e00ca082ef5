#include "platform/animation/Avatar.h"

namespace arvex::platform {

Avatar::Avatar(const ModelAsset& model) {
    for (const ModelNode& node : model.nodes) rest_.emplace(node.name, node.local);  // the first of a name wins
}

const Trs* Avatar::RestPoseOf(std::string_view bone) const {
    auto found = rest_.find(bone);
    return found == rest_.end() ? nullptr : &found->second;
}

}  // namespace arvex::platform
