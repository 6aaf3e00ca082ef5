#pragma once
// Builds a binary glTF 2.0 model in memory for the model generators: one buffer holding every
// array, a view per array and accessors over the views. Each generator adds its own nodes, meshes
// and materials to `model`; the same calls always give the same bytes.
#include <tiny_gltf.h>

#include <glm/glm.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace arvex::gltf {

// Values written to JSON are the float values stored in the buffer, so min and max agree with the
// data bit for bit.
std::vector<double> AsStored(std::initializer_list<float> values);

class GltfBuilder {
public:
    tinygltf::Model model;

    explicit GltfBuilder(std::string generator);

    // A view over a copy of `data`, starting 4-byte aligned in the buffer; `target` 0 for none.
    int AddView(const void* data, std::size_t bytes, int target);
    int AddAccessor(int view, std::size_t byteOffset, int componentType, int type, std::size_t count,
                    std::vector<double> min = {}, std::vector<double> max = {});

    // One view and one accessor over the whole of `values`.
    template <typename T>
    int AddArray(const std::vector<T>& values, int componentType, int type, std::size_t count, int target,
                 std::vector<double> min = {}, std::vector<double> max = {}) {
        const int view = AddView(values.data(), values.size() * sizeof(T), target);
        return AddAccessor(view, 0, componentType, type, count, std::move(min), std::move(max));
    }

    // A vertex attribute of float triples; `withBounds` stores their min and max, which a position
    // attribute must have.
    int AddVertexVec3s(const std::vector<glm::vec3>& values, bool withBounds);

    // The model as .glb bytes; empty when serialising fails.
    std::string Glb();

private:
    std::size_t Append(const void* data, std::size_t bytes);
};

}  // namespace arvex::gltf
