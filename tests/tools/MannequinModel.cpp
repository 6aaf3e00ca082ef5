/*
 * Loads the committed mannequin once per process and works out where its bones are at a given clip
 * time. Accessor data is decoded to plain floats, SampleNode interpolates those keys into a node's
 * local pose, and NodePosition chains local poses from the root down into a model-space point.
 * Only the loaded model is kept, so each sample decodes its keys again. Lookups by name answer -1
 * or null when nothing matches.
 */
#include "MannequinModel.h"

#include "support/Fixtures.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

namespace arvex::test {

const LoadedModel& Mannequin() {
    static const LoadedModel loaded = [] {
        LoadedModel result;
        tinygltf::TinyGLTF loader;
        std::string warning;
        const std::string path = (SourceDir() / "assets/models/mannequin.glb").string();
        // A failed load must leave some message, because the tests decide from an empty error
        // alone that the model can be used.
        if (!loader.LoadBinaryFromFile(&result.model, &result.error, &warning, path) && result.error.empty()) {
            result.error = "cannot load " + path;
        }
        return result;
    }();
    return loaded;
}

std::vector<float> Floats(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const size_t components = static_cast<size_t>(tinygltf::GetNumComponentsInType(accessor.type));
    std::vector<float> values(accessor.count * components);
    const auto& bytes = model.buffers.at(view.buffer).data;
    const size_t offset = view.byteOffset + accessor.byteOffset;
    // The copy below is one block, so it needs packed floats that lie wholly inside the buffer: 10
    // VEC3 elements take 30 floats, or 120 bytes from the offset. Anything else yields an empty
    // vector, which callers must expect.
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || view.byteStride != 0 ||
        offset + values.size() * sizeof(float) > bytes.size()) {
        return {};
    }
    std::memcpy(values.data(), bytes.data() + offset, values.size() * sizeof(float));
    return values;
}

int NodeNamed(const tinygltf::Model& model, const std::string& name) {
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const tinygltf::Animation* ClipNamed(const tinygltf::Model& model, const std::string& name) {
    for (const tinygltf::Animation& clip : model.animations) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

float ClipLength(const tinygltf::Model& model, const tinygltf::Animation& clip) {
    float length = 0.0f;
    for (const tinygltf::AnimationSampler& sampler : clip.samplers) {
        const std::vector<float> times = Floats(model, sampler.input);
        if (!times.empty()) length = std::max(length, times.back());
    }
    return length;
}

LocalPose SampleNode(const tinygltf::Model& model, const tinygltf::Animation* clip, int index, float time) {
    const tinygltf::Node& node = model.nodes.at(index);
    LocalPose pose;
    if (node.translation.size() == 3) pose.translation = {node.translation[0], node.translation[1], node.translation[2]};
    // glTF stores quaternions as x, y, z, w, while this constructor takes w first.
    if (node.rotation.size() == 4) pose.rotation = glm::quat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]);
    if (!clip) return pose;
    for (const tinygltf::AnimationChannel& channel : clip->channels) {
        if (channel.target_node != index) continue;
        const tinygltf::AnimationSampler& sampler = clip->samplers.at(channel.sampler);
        const std::vector<float> times = Floats(model, sampler.input);
        const std::vector<float> values = Floats(model, sampler.output);
        if (times.empty()) continue;
        // Finds the key interval that holds the time. With keys at 0, 0.5 and 1, time 0.5 gives k
        // = 1 and f = 0; time 3 also stops at k = 1, and the clamp then holds the last key.
        size_t k = 0;
        while (k + 2 < times.size() && times[k + 1] <= time) ++k;
        // With a single key, next equals k and the span is 0, so f stays 0 instead of dividing by
        // zero.
        const size_t next = std::min(k + 1, times.size() - 1);
        const float span = times[next] - times[k];
        const float f = span > 0.0f ? std::clamp((time - times[k]) / span, 0.0f, 1.0f) : 0.0f;
        if (channel.target_path == "rotation") {
            const auto key = [&](size_t i) {
                return glm::quat(values[i * 4 + 3], values[i * 4], values[i * 4 + 1], values[i * 4 + 2]);
            };
            pose.rotation = glm::slerp(key(k), key(next), f);
        } else if (channel.target_path == "translation") {
            const auto key = [&](size_t i) { return glm::vec3(values[i * 3], values[i * 3 + 1], values[i * 3 + 2]); };
            pose.translation = glm::mix(key(k), key(next), f);
        }
    }
    return pose;
}

glm::vec3 NodePosition(const tinygltf::Model& model, const tinygltf::Animation* clip, int node, float time) {
    std::vector<int> chain;
    // Nodes list their children but not their parent, so each step up scans the nodes for the one
    // that lists the current node. A root has none, which ends the climb.
    for (int current = node; current >= 0;) {
        chain.push_back(current);
        int parent = -1;
        for (size_t i = 0; i < model.nodes.size() && parent < 0; ++i) {
            const auto& children = model.nodes[i].children;
            if (std::find(children.begin(), children.end(), current) != children.end()) parent = static_cast<int>(i);
        }
        current = parent;
    }
    glm::mat4 world(1.0f);
    // The chain was gathered from the node upwards, so it is walked backwards to apply the root
    // first. Node scale takes no part.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const LocalPose pose = SampleNode(model, clip, *it, time);
        world = world * glm::translate(glm::mat4(1.0f), pose.translation) * glm::mat4_cast(pose.rotation);
    }
    return glm::vec3(world[3]);
}

}  // namespace arvex::test
