#pragma once
// The skeleton description a character gives its animator: the rest pose of each bone by name,
// taken from the model file. Bones no clip animates return to it, whatever pose an earlier
// animator on the same model (a previous stance's) left behind.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/ModelAsset.h"

namespace arvex::platform {

class Avatar {
public:
    explicit Avatar(const ModelAsset& model);

    // Null for a bone the model does not have.
    const Trs* RestPoseOf(std::string_view bone) const;

private:
    std::map<std::string, Trs, std::less<>> rest_;
};

}  // namespace arvex::platform
