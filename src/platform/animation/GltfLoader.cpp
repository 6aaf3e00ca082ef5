// glTF 2.0 reading through tinygltf (the system's shared library: its implementation lives there).
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/AssetPaths.h"
#include "platform/animation/ModelAsset.h"

namespace arvex::platform {
namespace {

// We draw base colours only, so embedded images are skipped rather than decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Returning true reports success; a false would make tinygltf fail the whole file over a
    // picture nobody uses.
    return true;
}

// Referenced files are opened only inside the allowed folder, never expanded like shell words.
struct FileGuard {
    std::filesystem::path folder;

    bool Allows(const std::string& file) const { return AssetPaths::LiesInside(file, folder); }
    // The callbacks are static because tinygltf calls them with a plain user pointer; self is the
    // guard that LoadGltfFile registers. A file outside the folder is reported as not existing.
    static bool Exists(const std::string& file, void* self) {
        return static_cast<FileGuard*>(self)->Allows(file) && tinygltf::FileExists(file, nullptr);
    }
    // Returns the name unchanged, so "~" or "$" in a file name is taken literally.
    static std::string Expand(const std::string& file, void*) { return file; }
    static bool Read(std::vector<unsigned char>* out, std::string* error, const std::string& file, void* self) {
        // Checks the folder again instead of relying on an earlier Exists call, so each read
        // stands on its own test.
        if (static_cast<FileGuard*>(self)->Allows(file)) return tinygltf::ReadWholeFile(out, error, file, nullptr);
        if (error) *error += "'" + file + "' is outside the asset root";
        return false;
    }
    static bool Write(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
        if (error) *error += "models are never written";
        return false;
    }
};

// Turns one stored number into a float. Normalized integers are divided by their type's largest
// value: an unsigned byte 255 becomes 1, and a signed byte -128 gives about -1.008 and is clamped
// to -1. Floats and 32-bit integers ignore the flag.
float ReadComponent(const unsigned char* at, int componentType, bool normalized) {
    auto scaled = [normalized](auto raw, float unit) {
        const float value = static_cast<float>(raw);
        return normalized ? std::max(value / unit, -1.0f) : value;
    };
    switch (componentType) {
        // Copied with memcpy because the address comes from byte offsets in the file and may not
        // be aligned for the type.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: { float v; std::memcpy(&v, at, 4); return v; }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scaled(*at, 255.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return scaled(static_cast<std::int8_t>(*at), 127.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: { std::uint16_t v; std::memcpy(&v, at, 2); return scaled(v, 65535.0f); }
        case TINYGLTF_COMPONENT_TYPE_SHORT: { std::int16_t v; std::memcpy(&v, at, 2); return scaled(v, 32767.0f); }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: { std::uint32_t v; std::memcpy(&v, at, 4); return static_cast<float>(v); }
        default: return 0.0f;
    }
}

// Reads accessors for the functions below and carries the error text for all of them. It keeps a
// reference to the model and the caller's error pointer, so both must outlive it.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string* error) : model_(model), error_(error) {}

    // The accessor's elements as `components` floats each; false (with the reason) on any
    // reference or size the file gets wrong, so a broken file never reads out of bounds.
    bool Floats(int index, int components, std::vector<float>& out) {
        out.clear();
        if (index < 0 || index >= static_cast<int>(model_.accessors.size())) return Fail("accessor " + std::to_string(index) + " does not exist");
        const tinygltf::Accessor& accessor = model_.accessors[index];
        const std::string what = "accessor " + std::to_string(index);
        if (accessor.sparse.isSparse) return Fail(what + " is sparse, which is not supported");
        // The component count must match exactly: a three-component accessor is refused where four
        // are asked for, so callers can step through the result in fixed groups.
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components)
            return Fail(what + " has " + std::to_string(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type))) +
                        " components where " + std::to_string(components) + " are needed");
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        // Size 8 is the double type, which ReadComponent has no case for.
        if (componentSize <= 0 || componentSize == 8) return Fail(what + " has an unknown component type");
        // An accessor without elements succeeds with an empty result, and this must come before
        // count - 1 below, which would wrap for a count of 0.
        if (accessor.count == 0) return true;
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model_.bufferViews.size()))
            return Fail(what + " has no buffer view");
        const tinygltf::BufferView& view = model_.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model_.buffers.size())) return Fail(what + " has no buffer");
        const auto& data = model_.buffers[view.buffer].data;
        // Each element starts at least one byte after the one before, so a count above the view's
        // byte length can't fit.
        if (accessor.count > view.byteLength) return Fail(what + " reaches past its buffer");  // before any product can wrap
        const int stride = accessor.ByteStride(view);
        const size_t elementSize = static_cast<size_t>(componentSize) * components;
        if (stride <= 0) return Fail(what + " has an invalid stride");
        // The last element needs only its own size, not a full stride. Three float vec3
        // interleaved at stride 32 span 2 x 32 + 12 = 76 bytes, not 96.
        const size_t span = accessor.byteOffset + static_cast<size_t>(stride) * (accessor.count - 1) + elementSize;
        if (span > view.byteLength || view.byteOffset + view.byteLength > data.size()) return Fail(what + " reaches past its buffer");
        out.resize(accessor.count * components);
        // The view's offset counts from the start of the buffer and the accessor's offset from the
        // start of the view, so the two add up.
        const unsigned char* base = data.data() + view.byteOffset + accessor.byteOffset;
        for (size_t element = 0; element < accessor.count; ++element)
            for (int c = 0; c < components; ++c) {
                const float value = ReadComponent(base + element * stride + c * componentSize, accessor.componentType, accessor.normalized);
                // glTF forbids them, and a NaN time or index passes every check below unseen.
                if (!std::isfinite(value)) return Fail(what + " holds a value that is not a finite number");
                out[element * components + c] = value;
            }
        return true;
    }

    template <class Vec>
    bool Vectors(int index, std::vector<Vec>& out) {
        // Everything is read as floats first, so the bounds, type and finiteness checks live in
        // Floats alone; a wrong component count fails there too. The flat list is then cut into
        // groups of n.
        std::vector<float> raw;
        constexpr int n = Vec::length();
        if (!Floats(index, n, raw)) return false;
        using Value = typename Vec::value_type;
        out.resize(raw.size() / n);
        for (size_t i = 0; i < out.size(); ++i)
            for (int c = 0; c < n; ++c) {
                const float value = raw[i * n + c];
                // Joint numbers stored as floats by a careless exporter may not fit the joint type.
                if constexpr (std::is_integral_v<Value>)
                    if (value < static_cast<float>(std::numeric_limits<Value>::min()) ||
                        value > static_cast<float>(std::numeric_limits<Value>::max()))
                        return Fail("accessor " + std::to_string(index) + " holds " + std::to_string(value) +
                                    ", which no index of this kind reaches");
                // For integer vectors the cast drops any fraction; the range test above must come
                // first, since casting a float that doesn't fit is undefined.
                out[i][c] = static_cast<Value>(value);
            }
        return true;
    }

    // Stores the reason and returns false, so callers can write "return Fail(...)". A later reason
    // replaces an earlier one, and a null error pointer just loses the text.
    bool Fail(const std::string& reason) {
        if (error_) *error_ = reason;
        return false;
    }

private:
    const tinygltf::Model& model_;
    std::string* error_;
};

// An unnamed node 3 is called "node3". Nodes and clip channels both get their names here, and they
// must agree, because clips find their bones by name. The index must already be checked.
std::string NodeName(const tinygltf::Model& model, int index) {
    const std::string& name = model.nodes[index].name;
    return name.empty() ? "node" + std::to_string(index) : name;
}

Trs LocalPose(const tinygltf::Node& node) {
    Trs pose;
    // A full matrix takes precedence over separate parts. glTF and glm both store matrices by
    // column, so the 16 values need no transposing. Trs has no place for skew and perspective, so
    // they are dropped.
    if (node.matrix.size() == 16) {
        float values[16];
        for (int i = 0; i < 16; ++i) values[i] = static_cast<float>(node.matrix[i]);
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(glm::make_mat4(values), pose.scale, pose.rotation, pose.position, skew, perspective);
        return pose;
    }
    // A part the file leaves out has an empty list here and keeps the Trs default: origin, no
    // rotation, scale 1.
    if (node.translation.size() == 3) pose.position = {node.translation[0], node.translation[1], node.translation[2]};
    if (node.rotation.size() == 4)  // glTF stores x, y, z, w
        pose.rotation = glm::normalize(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                                 static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) pose.scale = {node.scale[0], node.scale[1], node.scale[2]};
    return pose;
}

// Copies the nodes in file order, so node indices in skins and channels also index asset.nodes,
// and makes sure the children form a forest. It must run first: the later readers and
// CheckJointIndices use the nodes and roots it fills.
bool ReadNodes(const tinygltf::Model& model, ModelAsset& asset, Reader& reader) {
    const int count = static_cast<int>(model.nodes.size());
    std::vector<int> parentCount(count, 0);
    for (int i = 0; i < count; ++i) {
        const tinygltf::Node& node = model.nodes[i];
        ModelNode out{NodeName(model, i), LocalPose(node), {}, node.mesh, node.skin};
        for (int child : node.children) {
            if (child < 0 || child >= count || child == i) return reader.Fail("node " + std::to_string(i) + " has an invalid child");
            // Counting parents while copying catches shared children: if nodes 0 and 2 both list
            // node 1, the second sighting brings its count to 2 and refuses the file.
            if (++parentCount[child] > 1) return reader.Fail("node " + std::to_string(child) + " has two parents");
            out.children.push_back(child);
        }
        // A mesh or skin number past the end becomes -1, meaning none, instead of failing the
        // file. Later code then only has to test for negative numbers.
        if (out.mesh >= static_cast<int>(model.meshes.size())) out.mesh = -1;
        if (out.skin >= static_cast<int>(model.skins.size())) out.skin = -1;
        asset.nodes.push_back(std::move(out));
    }
    // Without a default scene the first one is used. If the file has no such scene, each node
    // without a parent becomes a root.
    const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (scene < static_cast<int>(model.scenes.size())) {
        // Scene entries that don't exist or that have a parent are left out, so a root is truly
        // the top of its tree.
        for (int root : model.scenes[scene].nodes)
            if (root >= 0 && root < count && parentCount[root] == 0) asset.roots.push_back(root);
    } else {
        for (int i = 0; i < count; ++i)
            if (parentCount[i] == 0) asset.roots.push_back(i);
    }
    // A node that is its own ancestor has a parent but no way down from a root; refuse it.
    std::vector<bool> reached(count, false);
    // A walk with an explicit stack, so deep trees don't use up the call stack. It ends because no
    // node has two parents and roots have none, so no path leads back to a node above. In a cycle
    // such as 1 to 2 to 1 both have a parent, and neither is ever reached.
    std::vector<int> open(asset.roots);
    while (!open.empty()) {
        const int node = open.back();
        open.pop_back();
        reached[node] = true;
        for (int child : asset.nodes[node].children) open.push_back(child);
    }
    for (int i = 0; i < count; ++i)
        if (parentCount[i] > 0 && !reached[i]) return reader.Fail("node " + std::to_string(i) + " is part of a cycle");
    return true;
}

// Converts each mesh's triangle primitives into plain vertex arrays with an index list. Meshes
// keep their file order and are added even when no primitive was usable, because nodes refer to
// them by number.
bool ReadMeshes(const tinygltf::Model& model, ModelAsset& asset, Reader& reader) {
    for (const tinygltf::Mesh& mesh : model.meshes) {
        MeshData out{mesh.name, {}};
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // A mode of -1 means that the file gave none, which glTF defines as triangles. Points,
            // lines, strips and fans are skipped.
            if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            MeshPrimitive prim;
            auto attribute = [&primitive](const char* name) {
                auto found = primitive.attributes.find(name);
                // Gives -1 for an attribute the primitive lacks. Positions are required; normals,
                // joints and weights stay empty when absent, but one that is present and broken
                // refuses the file.
                return found == primitive.attributes.end() ? -1 : found->second;
            };
            if (attribute("POSITION") < 0 || !reader.Vectors(attribute("POSITION"), prim.positions)) return false;
            if (attribute("NORMAL") >= 0 && !reader.Vectors(attribute("NORMAL"), prim.normals)) return false;
            if (attribute("JOINTS_0") >= 0 && !reader.Vectors(attribute("JOINTS_0"), prim.joints)) return false;
            if (attribute("WEIGHTS_0") >= 0 && !reader.Vectors(attribute("WEIGHTS_0"), prim.weights)) return false;
            std::vector<float> indices;
            if (primitive.indices >= 0) {
                if (!reader.Floats(primitive.indices, 1, indices)) return false;
                for (float index : indices) {
                    // Indices were read as floats, so the range is tested before the cast: with 24
                    // vertices, 0 to 23 pass and 24 refuses the file.
                    if (index < 0.0f || index >= static_cast<float>(prim.positions.size())) return reader.Fail("mesh '" + mesh.name + "' has an index past its vertices");
                    prim.indices.push_back(static_cast<std::uint32_t>(index));
                }
            } else {
                // A primitive without indices uses its vertices in order, so it gets the list 0,
                // 1, 2 and so on, and users of the mesh need only the indexed case.
                for (std::uint32_t i = 0; i < prim.positions.size(); ++i) prim.indices.push_back(i);
            }
            // Without a usable material or a four-part colour factor, the primitive keeps the
            // default colour of MeshPrimitive.
            if (primitive.material >= 0 && primitive.material < static_cast<int>(model.materials.size())) {
                const auto& factor = model.materials[primitive.material].pbrMetallicRoughness.baseColorFactor;
                if (factor.size() == 4) prim.baseColor = glm::vec4(factor[0], factor[1], factor[2], factor[3]);
            }
            out.primitives.push_back(std::move(prim));
        }
        asset.meshes.push_back(std::move(out));
    }
    return true;
}

// Joints are kept in the order of the file, since vertex joint numbers count positions in this
// list and not nodes.
bool ReadSkins(const tinygltf::Model& model, ModelAsset& asset, Reader& reader) {
    for (const tinygltf::Skin& skin : model.skins) {
        SkinData out;
        for (int joint : skin.joints) {
            if (joint < 0 || joint >= static_cast<int>(model.nodes.size())) return reader.Fail("skin '" + skin.name + "' names a node that does not exist");
            out.joints.push_back(joint);
        }
        // Starts from identity matrices, which is what glTF means when a skin gives no inverse
        // bind matrices.
        out.inverseBindMatrices.assign(out.joints.size(), glm::mat4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            std::vector<float> raw;
            if (!reader.Floats(skin.inverseBindMatrices, 16, raw)) return false;
            // Stops at whichever list ends first. With 3 joints and 2 matrices, raw holds 32
            // floats, the third would need 48, and that joint stays at identity; surplus matrices
            // are ignored.
            for (size_t i = 0; i < out.joints.size() && (i + 1) * 16 <= raw.size(); ++i)
                out.inverseBindMatrices[i] = glm::make_mat4(raw.data() + i * 16);
        }
        asset.skins.push_back(std::move(out));
    }
    return true;
}

// A skinned vertex must name a joint its node's skin has, or the renderer would read past it.
bool CheckJointIndices(const ModelAsset& asset, Reader& reader) {
    // Goes by node because the pairing of mesh and skin is made there; one mesh may be used with
    // skins of different sizes. Needs nodes, meshes and skins to be read already, and relies on
    // ReadNodes having turned bad mesh and skin numbers into -1.
    for (const ModelNode& node : asset.nodes) {
        if (node.mesh < 0 || node.skin < 0) continue;  // without a skin the mesh is drawn rigid
        const size_t joints = asset.skins[node.skin].joints.size();
        for (const MeshPrimitive& primitive : asset.meshes[node.mesh].primitives)
            for (const glm::u16vec4& vertex : primitive.joints)
                for (int c = 0; c < 4; ++c)
                    if (vertex[c] >= joints)
                        return reader.Fail("node '" + node.name + "' has a vertex bound to joint " + std::to_string(vertex[c]) +
                                           " of a skin with " + std::to_string(joints));
    }
    return true;
}

// glTF has no frame rate; an exporter may leave one in the clip's extras, else 30.
float FrameRate(const tinygltf::Animation& animation) {
    // IsObject and Has come first, so Get is only asked for a key that exists. A rate that is not
    // a number, or not above 0, falls back to the default.
    if (animation.extras.IsObject() && animation.extras.Has("frameRate") && animation.extras.Get("frameRate").IsNumber()) {
        const double rate = animation.extras.Get("frameRate").GetNumberAsDouble();
        if (rate > 0.0) return static_cast<float>(rate);
    }
    return 30.0f;
}

// Reads one sampler into one channel of a node. The track is assigned only at the end, so a
// failure leaves it untouched, and a second channel for the same node and path replaces the first.
template <class Value>
bool ReadTrack(Reader& reader, const tinygltf::AnimationSampler& sampler, std::optional<KeyTrack<Value>>& track) {
    KeyTrack<Value> out;
    std::vector<float> times;
    std::vector<Value> values;
    if (!reader.Floats(sampler.input, 1, times)) return false;
    if constexpr (std::is_same_v<Value, glm::quat>) {
        std::vector<glm::vec4> raw;
        if (!reader.Vectors(sampler.output, raw)) return false;
        // glm's constructor takes w first while the file has it last, hence the reordering.
        // Normalizing also removes the rounding of rotations stored as small integers.
        for (const glm::vec4& q : raw) values.push_back(glm::normalize(glm::quat(q.w, q.x, q.y, q.z)));
    } else if (!reader.Vectors(sampler.output, values)) {
        return false;
    }
    // Cubic splines store (in-tangent, value, out-tangent) per key; we keep the values and
    // interpolate them linearly, which is exact at the keys and close between dense ones.
    if (sampler.interpolation == "CUBICSPLINE") {
        std::vector<Value> points;
        // Two keys come as six values, of which numbers 1 and 4 are kept. This has to happen
        // before the counts are compared, or each spline would seem to have three times too many
        // values.
        for (size_t i = 1; i < values.size(); i += 3) points.push_back(values[i]);
        values = std::move(points);
    }
    // Sample uses one index for times and values and reads the first and last key, so the counts
    // must agree and there must be at least one key.
    if (times.empty() || values.size() != times.size()) return reader.Fail("a clip channel has " + std::to_string(times.size()) + " times and " + std::to_string(values.size()) + " values");
    // Sample finds its keys by binary search, which needs sorted times. Equal neighbours pass this
    // test.
    if (!std::is_sorted(times.begin(), times.end())) return reader.Fail("a clip channel's times are not ascending");
    out.times = std::move(times);
    out.values = std::move(values);
    // Everything except "STEP" is played linearly, including the splines reduced above.
    out.interpolation = sampler.interpolation == "STEP" ? KeyInterpolation::Step : KeyInterpolation::Linear;
    track = std::move(out);
    return true;
}

// Builds one AnimationClip per animation, gathering the channels of each node under its name.
// Needs asset.roots from ReadNodes to tell which node is the root.
bool ReadClips(const tinygltf::Model& model, ModelAsset& asset, Reader& reader) {
    for (size_t index = 0; index < model.animations.size(); ++index) {
        const tinygltf::Animation& animation = model.animations[index];
        auto keys = std::make_shared<ClipKeys>();
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int node = channel.target_node;
            if (node < 0 || node >= static_cast<int>(model.nodes.size())) continue;  // glTF allows untargeted channels
            if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size()))
                return reader.Fail("clip " + std::to_string(index) + " has a channel without sampler");
            const auto& sampler = animation.samplers[channel.sampler];
            const std::string name = NodeName(model, node);
            // A file has separate channels for a node's translation, rotation and scale; searching
            // by name puts them into one NodeChannels. Nodes that share a name share the entry
            // too.
            auto found = std::find_if(keys->channels.begin(), keys->channels.end(), [&](const NodeChannels& c) { return c.node == name; });
            // emplace_back may move the whole vector, so this reference holds only for the current
            // channel and is looked up anew for the next.
            NodeChannels& target = found != keys->channels.end() ? *found : keys->channels.emplace_back(NodeChannels{name, {}, {}, {}});
            // A path that matches none of the three leaves ok true and the entry without new keys,
            // and SampleInto passes over channels without keys.
            bool ok = true;
            if (channel.target_path == "translation") ok = ReadTrack(reader, sampler, target.translation);
            else if (channel.target_path == "rotation") ok = ReadTrack(reader, sampler, target.rotation);
            else if (channel.target_path == "scale") ok = ReadTrack(reader, sampler, target.scale);
            if (!ok) return false;  // morph weights are not animated by us and are skipped above
            // The first channel aimed at a root decides the name. If the clip moves no root,
            // rootNode stays empty.
            if (keys->rootNode.empty() && std::find(asset.roots.begin(), asset.roots.end(), node) != asset.roots.end())
                keys->rootNode = name;
        }
        // Taken once all channels are in: if translation ends at 0.8 seconds and rotation at 1.2,
        // the clip lasts 1.2.
        keys->length = LastKeyTime(keys->channels);
        // An unnamed animation is called by its position, so the third one in "a.glb" can be asked
        // for as "a.glb#2".
        const std::string name = animation.name.empty() ? std::to_string(index) : animation.name;
        asset.clips.push_back(std::make_shared<AnimationClip>(name, std::move(keys), FrameRate(animation)));
    }
    return true;
}

}  // namespace

// Lets tinygltf parse the file with guarded file access, then converts its model step by step into
// a ModelAsset. Returns the finished asset or null, never a partly filled one.
std::shared_ptr<const ModelAsset> LoadGltfFile(const std::string& file, const std::string& modelName,
                                               const std::filesystem::path& allowedFolder, std::string* error) {
    FileGuard guard{allowedFolder};
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    // The loader keeps a raw pointer to guard, so guard has to live until loading is done.
    loader.SetFsCallbacks({&FileGuard::Exists, &FileGuard::Expand, &FileGuard::Read, &FileGuard::Write, &guard});
    tinygltf::Model model;
    std::string loadError, warning;
    // The ending alone chooses the parser: exactly ".glb" means the binary container, anything
    // else is read as JSON text.
    const bool binary = file.size() >= 4 && file.compare(file.size() - 4, 4, ".glb") == 0;
    const bool loaded = binary ? loader.LoadBinaryFromFile(&model, &loadError, &warning, file)
                               : loader.LoadASCIIFromFile(&model, &loadError, &warning, file);
    if (!loaded) {
        // tinygltf may fail without a message, so the caller still gets some reason.
        if (error) *error = loadError.empty() ? "not a readable glTF file" : loadError;
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>();
    asset->name = modelName;
    Reader reader(model, error);
    // The order matters, and the first failure stops the chain: ReadNodes supplies the roots for
    // ReadClips, and CheckJointIndices needs nodes, meshes and skins together.
    if (!ReadNodes(model, *asset, reader) || !ReadMeshes(model, *asset, reader) || !ReadSkins(model, *asset, reader) ||
        !CheckJointIndices(*asset, reader) || !ReadClips(model, *asset, reader))
        return nullptr;
    return asset;
}

}  // namespace arvex::platform
