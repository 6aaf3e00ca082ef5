#pragma once
// The committed mannequin model read back with tinygltf, and a small sampler that poses
// its skeleton at a clip time, so tests judge what a player would see.
#include <tiny_gltf.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace arvex::test {

// Loaded once; `error` says why when the model is empty.
struct LoadedModel {
    tinygltf::Model model;
    std::string error;
};
const LoadedModel& Mannequin();

std::vector<float> Floats(const tinygltf::Model& model, int accessor);
int NodeNamed(const tinygltf::Model& model, const std::string& name);  // -1 when absent
const tinygltf::Animation* ClipNamed(const tinygltf::Model& model, const std::string& name);
float ClipLength(const tinygltf::Model& model, const tinygltf::Animation& clip);

// A node's local pose: its own translation and rotation, overridden by the clip's
// channels sampled at `time` (linear keys, spherical for rotations).
struct LocalPose {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
LocalPose SampleNode(const tinygltf::Model& model, const tinygltf::Animation* clip, int node, float time);

// Model-space position of a node's origin (the scene root is the model's origin).
glm::vec3 NodePosition(const tinygltf::Model& model, const tinygltf::Animation* clip, int node, float time);

}  // namespace arvex::test
