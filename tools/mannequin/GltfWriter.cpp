/*
 * Builds the glTF model piece by piece in a GltfBuilder and returns it as binary glTF bytes. The
 * pieces refer to each other by index: the body node names mesh 0 and skin 0 before these exist,
 * and joints and animation targets use the fixed node numbers below. Key data is gathered for all
 * clips first, then stored once, then wired to the bones by channels. A clip without keys must not
 * get here, as its first and last key times are read.
 */
#include "GltfWriter.h"

#include "BodyMesh.h"
#include "Skeleton.h"

#include "GltfBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace arvex::mannequin {

namespace {

constexpr int kRootNode = 0;
constexpr int kBodyNode = 1;
// Bone i is node 2 + i. Bone 0 has to be the hips and the top of the skeleton: the root node lists
// it as a child, and the translation track targets it.
constexpr int kFirstBoneNode = 2;

using gltf::AsStored;
using gltf::GltfBuilder;

// The push order must match the node constants: root 0, body 1, then the bones.
void AddNodes(GltfBuilder& builder) {
    tinygltf::Node root;
    root.name = "mannequin";
    root.children = {kBodyNode, kFirstBoneNode};
    builder.model.nodes.push_back(root);

    tinygltf::Node body;
    body.name = "body";
    body.mesh = 0;
    body.skin = 0;
    builder.model.nodes.push_back(body);

    for (int i = 0; i < kBoneCount; ++i) {
        const Bone& bone = Bones()[i];
        tinygltf::Node node;
        node.name = std::string(bone.name);
        node.translation = {bone.offset.x, bone.offset.y, bone.offset.z};
        // glTF links parent to child while Bones() stores the parent, so each bone searches the
        // table for its children.
        for (int child = 0; child < kBoneCount; ++child) {
            if (Bones()[child].parent == i) node.children.push_back(kFirstBoneNode + child);
        }
        builder.model.nodes.push_back(node);
    }

    tinygltf::Scene scene;
    scene.name = "mannequin";
    scene.nodes = {kRootNode};
    builder.model.scenes.push_back(scene);
    builder.model.defaultScene = 0;
}

void AddSkin(GltfBuilder& builder) {
    std::vector<float> inverseBinds;
    for (int i = 0; i < kBoneCount; ++i) {
        // Takes a vertex from model space to bone space by removing the bone's rest position. This
        // is a full inverse only because the bone nodes have no rotation at rest.
        const glm::mat4 inverse = glm::translate(glm::dmat4(1.0), -RestPosition(i));
        inverseBinds.insert(inverseBinds.end(), glm::value_ptr(inverse), glm::value_ptr(inverse) + 16);
    }
    tinygltf::Skin skin;
    skin.name = "mannequin";
    skin.skeleton = kFirstBoneNode;
    // Joint i is bone i, so the bone numbers in the mesh's joints need no remapping.
    for (int i = 0; i < kBoneCount; ++i) skin.joints.push_back(kFirstBoneNode + i);
    skin.inverseBindMatrices = builder.AddArray(inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                          TINYGLTF_TYPE_MAT4, kBoneCount, 0);
    builder.model.skins.push_back(skin);
}

void AddBody(GltfBuilder& builder) {
    const BodyMesh mesh = BuildBodyMesh();
    // Joints and weights hold four values per vertex but count as one VEC4 each, so the four
    // attributes share this count, as glTF requires.
    const size_t vertices = mesh.positions.size();

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;
    primitive.attributes["POSITION"] = builder.AddVertexVec3s(mesh.positions, true);
    primitive.attributes["NORMAL"] = builder.AddVertexVec3s(mesh.normals, false);
    primitive.attributes["JOINTS_0"] = builder.AddArray(
        mesh.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, vertices,
        TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["WEIGHTS_0"] = builder.AddArray(
        mesh.weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, vertices, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.indices = builder.AddArray(mesh.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                                   TINYGLTF_TYPE_SCALAR, mesh.indices.size(),
                                                   TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

    tinygltf::Mesh body;
    body.name = "body";
    body.primitives.push_back(primitive);
    builder.model.meshes.push_back(body);

    // Light grey, so a character's tint shows as its own colour.
    tinygltf::Material material;
    material.name = "mannequin";
    material.pbrMetallicRoughness.baseColorFactor = {0.8, 0.8, 0.8, 1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.8;
    builder.model.materials.push_back(material);
}

// All keys of all clips go in one view; each sampler reads its own slice of it.
struct AnimationData {
    std::vector<float> values;
    struct Slice {
        size_t byteOffset, count;
        int type;
        std::vector<double> min, max;
    };
    std::vector<Slice> slices;

    size_t Add(const std::vector<float>& data, int type, size_t count, std::vector<double> min = {},
               std::vector<double> max = {}) {
        // The offset is taken before the append, so it points at this slice's first value. If the
        // first clip has two keys, its times start at byte 0 and take 8 bytes, bone 0's rotations
        // start at 8 and take 32, and bone 1's start at 40.
        slices.push_back({values.size() * sizeof(float), count, type, std::move(min), std::move(max)});
        values.insert(values.end(), data.begin(), data.end());
        return slices.size() - 1;
    }
};

// Holds positions in AnimationData::slices, not byte offsets or accessor numbers.
struct ClipSlices {
    size_t times;
    std::vector<size_t> rotations;  // per bone
    size_t hipsTranslation;
};

ClipSlices CollectClip(const ClipSpec& clip, AnimationData& data) {
    ClipSlices slices;
    std::vector<float> times;
    for (const Key& key : clip.keys) times.push_back(static_cast<float>(key.time));
    // glTF requires min and max on key times; the first and last key serve because the times rise.
    slices.times = data.Add(times, TINYGLTF_TYPE_SCALAR, times.size(), AsStored({times.front()}),
                            AsStored({times.back()}));

    for (int bone = 0; bone < kBoneCount; ++bone) {
        std::vector<float> rotations;
        // Starting from identity gives the first key a w of zero or more, and each later key is
        // compared with the one before it as stored. For example, w = -0.985 after identity is
        // negated, so 340 degrees one way is written as 20 degrees the other way.
        glm::dquat previous(1, 0, 0, 0);
        for (const Key& key : clip.keys) {
            glm::dquat q = Rotation(key.pose.joints[bone]);
            if (glm::dot(q, previous) < 0.0) q = -q;  // the short way round between keys
            previous = q;
            // glTF wants x, y, z, w, while the glm constructor above takes w first.
            rotations.insert(rotations.end(), {static_cast<float>(q.x), static_cast<float>(q.y),
                                               static_cast<float>(q.z), static_cast<float>(q.w)});
        }
        slices.rotations.push_back(data.Add(rotations, TINYGLTF_TYPE_VEC4, clip.keys.size()));
    }

    std::vector<float> translations;
    for (const Key& key : clip.keys) {
        const glm::dvec3 hips = HipsTranslation(key.pose);
        translations.insert(translations.end(),
                            {static_cast<float>(hips.x), static_cast<float>(hips.y), static_cast<float>(hips.z)});
    }
    slices.hipsTranslation = data.Add(translations, TINYGLTF_TYPE_VEC3, clip.keys.size());
    return slices;
}

// Each channel gets a sampler of its own, numbered within its animation; many samplers can read
// the same time accessor.
void AddChannel(tinygltf::Animation& animation, int input, int output, int node, const char* path) {
    tinygltf::AnimationSampler sampler;
    sampler.input = input;
    sampler.output = output;
    sampler.interpolation = "LINEAR";
    animation.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = static_cast<int>(animation.samplers.size() - 1);
    channel.target_node = node;
    channel.target_path = path;
    animation.channels.push_back(channel);
}

void AddAnimations(GltfBuilder& builder, const std::vector<ClipSpec>& clips) {
    AnimationData data;
    std::vector<ClipSlices> perClip;
    for (const ClipSpec& clip : clips) perClip.push_back(CollectClip(clip, data));

    // Only now is the data complete; a pointer taken while clips were still being added could
    // dangle when the vector grows.
    const int view = builder.AddView(data.values.data(), data.values.size() * sizeof(float), 0);
    // Must be read before the loop. Accessors are added in slice order, so with six already there,
    // slice 3 becomes accessor 9.
    const size_t firstAccessor = builder.model.accessors.size();
    for (const AnimationData::Slice& slice : data.slices) {
        builder.AddAccessor(view, slice.byteOffset, TINYGLTF_COMPONENT_TYPE_FLOAT, slice.type, slice.count,
                            slice.min, slice.max);
    }
    const auto accessor = [&](size_t slice) { return static_cast<int>(firstAccessor + slice); };

    for (size_t c = 0; c < clips.size(); ++c) {
        tinygltf::Animation animation;
        animation.name = clips[c].name;
        const ClipSlices& slices = perClip[c];
        // Bones get a track even if they do not move in the clip, so playing it sets every joint
        // and leaves nothing from another clip.
        for (int bone = 0; bone < kBoneCount; ++bone) {
            AddChannel(animation, accessor(slices.times), accessor(slices.rotations[bone]), kFirstBoneNode + bone,
                       "rotation");
        }
        // An animated translation replaces the node's own, so these values have to be the hips'
        // full position relative to the parent, not an offset from rest.
        AddChannel(animation, accessor(slices.times), accessor(slices.hipsTranslation), kFirstBoneNode,
                   "translation");
        builder.model.animations.push_back(animation);
    }
}

}  // namespace

std::vector<unsigned char> WriteMannequinGlb(const std::vector<ClipSpec>& clips, std::string& error) {
    GltfBuilder builder("arvex_mannequin");
    AddNodes(builder);
    AddBody(builder);
    AddSkin(builder);
    AddAnimations(builder, clips);

    const std::string bytes = builder.Glb();
    if (bytes.empty()) {
        error = "could not serialise the model";
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

}  // namespace arvex::mannequin
