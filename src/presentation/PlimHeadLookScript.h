#pragma once
// Head look: bends short bone chains of a character toward a world point after each rendered
// frame's animation, so a fighter keeps looking at its opponent whatever clip plays. Each chain
// gets a horizontal and a vertical angle (dead zone, multiplier, catch-up limit, maximum), eased
// over time and spread evenly over its bones; chosen joints are then turned back toward the
// direction they had before the bend. The animation components write their pose again every
// frame, so a bend never piles up on the previous frame's.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/CharacterRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace arvex {

class PlimHeadLookScript : public platform::Component {
public:
    platform::Ref<platform::Transform> rootNode;  // frame of the two rest vectors; own transform by default
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    glm::vec3 headLookVector{0, 0, 1};
    glm::vec3 headUpVector{0, 1, 0};
    glm::vec3 target{0, 0, 0};
    float effect = 1;
    bool overrideAnimation = false;  // the chain starts from its rest pose every frame

    // The signed angle in degrees from a to b around the axis, both seen across the axis.
    static float AngleAroundAxis(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis);

    // What the bend of one chain has reached, eased from frame to frame.
    struct SegmentState {
        float angleH = 0;
        float angleV = 0;
        glm::vec3 dirUp{0, 1, 0};
        glm::vec3 referenceLookDir{0, 0, 1};  // rest directions, in the frame of firstTransform's parent
        glm::vec3 referenceUpDir{0, 1, 0};
        int chainLength = 1;
        std::vector<glm::quat> origRotations;  // rest local rotations, index 0 the topmost bone
    };
    const std::vector<SegmentState>& segmentStates() const { return states_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Bend(const BendingSegment& segment, SegmentState& state, float dt);

    std::vector<SegmentState> states_;
};

}  // namespace arvex
