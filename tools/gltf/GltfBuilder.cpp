/*
 * Packs arrays into one glTF buffer and describes them in layers: Append copies the bytes, AddView
 * records where they lie and AddAccessor says what they hold. Views and accessors are referred to
 * by the index returned when they were added, so entries must not be removed or reordered
 * afterwards. Glb serialises whatever `model` holds when it is called.
 */
#include "GltfBuilder.h"

#include <cstring>
#include <sstream>
#include <utility>

namespace arvex::gltf {

std::vector<double> AsStored(std::initializer_list<float> values) { return {values.begin(), values.end()}; }

GltfBuilder::GltfBuilder(std::string generator) {
    model.asset.version = "2.0";
    model.asset.generator = std::move(generator);
    // Append and AddView both refer to buffer 0, so it has to exist before the first array is
    // added.
    model.buffers.emplace_back();
}

int GltfBuilder::AddView(const void* data, std::size_t bytes, int target) {
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = Append(data, bytes);
    view.byteLength = bytes;
    view.target = target;
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size() - 1);
}

int GltfBuilder::AddAccessor(int view, std::size_t byteOffset, int componentType, int type, std::size_t count,
                             std::vector<double> min, std::vector<double> max) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.byteOffset = byteOffset;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    accessor.minValues = std::move(min);
    accessor.maxValues = std::move(max);
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

int GltfBuilder::AddVertexVec3s(const std::vector<glm::vec3>& values, bool withBounds) {
    std::vector<float> flat;
    flat.reserve(values.size() * 3);
    for (const glm::vec3& value : values) flat.insert(flat.end(), {value.x, value.y, value.z});
    std::vector<double> min, max;
    if (withBounds && !values.empty()) {
        // Starting from the first value rather than zero keeps the true range of data that lies
        // wholly to one side of the origin. Components are taken separately: (1, 5, 0) and (2, 3,
        // 0) give a low of (1, 3, 0) and a high of (2, 5, 0).
        glm::vec3 low = values.front(), high = values.front();
        for (const glm::vec3& value : values) {
            low = glm::min(low, value);
            high = glm::max(high, value);
        }
        min = AsStored({low.x, low.y, low.z});
        max = AsStored({high.x, high.y, high.z});
    }
    return AddArray(flat, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, values.size(),
                    TINYGLTF_TARGET_ARRAY_BUFFER, std::move(min), std::move(max));
}

std::string GltfBuilder::Glb() {
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    if (!writer.WriteGltfSceneToStream(&model, out, false, true)) return {};
    return out.str();
}

std::size_t GltfBuilder::Append(const void* data, std::size_t bytes) {
    std::vector<unsigned char>& buffer = model.buffers[0].data;
    // Pads with zero bytes up to a multiple of 4: a size of 10 gives 13 / 4 * 4 = 12, and 12 stays
    // 12. The offset is read after this, so it points at the new data and not at the padding.
    buffer.resize((buffer.size() + 3) / 4 * 4, 0);
    const std::size_t offset = buffer.size();
    buffer.resize(offset + bytes);
    std::memcpy(buffer.data() + offset, data, bytes);
    return offset;
}

}  // namespace arvex::gltf
