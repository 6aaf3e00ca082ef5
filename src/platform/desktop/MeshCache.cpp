/*
 * Uploads CPU meshes into GL vertex arrays and buffers, and keeps them in a map keyed by mesh
 * address. Use uploads on a miss and marks the entry as used; EndFrame later sweeps out entries
 * left unmarked, through the same Free that Release applies to all. The list that Use returns
 * lives inside the map entry, so it stays valid only until that entry is freed.
 */
#include "platform/desktop/MeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/animation/ModelAsset.h"
#include "platform/desktop/FrameUseCache.h"

namespace arvex::platform::desktop {
namespace {

// Files may leave normals out: each vertex then takes the sum of its faces' normals.
std::vector<glm::vec3> NormalsOf(const MeshPrimitive& part) {
    // Normals count only when there is one for each vertex; a shorter or longer list is ignored
    // and rebuilt from the faces.
    if (part.normals.size() == part.positions.size()) return part.normals;
    std::vector<glm::vec3> normals(part.positions.size(), glm::vec3(0));
    // The bound drops a trailing incomplete triangle: 7 indices give two faces, and the last index
    // is ignored.
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
        // The cross product's length is twice the face's area, so large faces weigh more in the
        // sum. Sums stay unnormalised here because the mesh vertex shader normalises.
        const glm::vec3 face = glm::cross(part.positions[b] - part.positions[a], part.positions[c] - part.positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    return normals;
}

template <class T>
GLuint ArrayBuffer(const std::vector<T>& data) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

const std::vector<GpuPart>& MeshCache::Use(const std::shared_ptr<const MeshData>& mesh) {
    auto found = entries_.find(mesh.get());
    if (found == entries_.end()) found = entries_.emplace(mesh.get(), Upload(mesh)).first;
    found->second.used = true;
    return found->second.parts;
}

MeshCache::Entry MeshCache::Upload(const std::shared_ptr<const MeshData>& mesh) {
    Entry entry;
    entry.mesh = mesh;
    for (const MeshPrimitive& part : mesh->primitives) {
        // The largest index is looked up next, which needs a list that is not empty.
        if (part.positions.empty() || part.indices.empty()) continue;
        // Meshes made in code are not checked as files are: an index past the vertices would have
        // the GPU read beyond the buffer, so such a part is left out.
        if (*std::max_element(part.indices.begin(), part.indices.end()) >= part.positions.size()) {
            Log::Error("Mesh \"" + mesh->name + "\" has an index past its vertices: that part is not drawn");
            continue;
        }
        GpuPart gpu;
        glGenVertexArrays(1, &gpu.vertexArray);
        glBindVertexArray(gpu.vertexArray);

        entry.buffers.push_back(ArrayBuffer(part.positions));
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        entry.buffers.push_back(ArrayBuffer(NormalsOf(part)));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, 0, nullptr);

        // Skinning needs joints and weights for each vertex; with either count off, the part is
        // uploaded as rigid.
        gpu.skinned = part.joints.size() == part.positions.size() && part.weights.size() == part.positions.size();
        if (gpu.skinned) {
            entry.buffers.push_back(ArrayBuffer(part.joints));
            glEnableVertexAttribArray(kJoints);
            glVertexAttribPointer(kJoints, 4, GL_UNSIGNED_SHORT, GL_FALSE, 0, nullptr);  // joint numbers as floats
            entry.buffers.push_back(ArrayBuffer(part.weights));
            glEnableVertexAttribArray(kWeights);
            glVertexAttribPointer(kWeights, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        }

        GLuint indices = 0;
        glGenBuffers(1, &indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);  // kept by the vertex array
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.indices.size() * sizeof(std::uint32_t)),
                     part.indices.data(), GL_STATIC_DRAW);
        entry.buffers.push_back(indices);
        gpu.indexCount = static_cast<int>(part.indices.size());
        // Unbound before the next part, whose index buffer would otherwise replace this one in the
        // vertex array.
        glBindVertexArray(0);
        entry.parts.push_back(gpu);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return entry;
}

// Clearing both lists leaves an entry that can be freed again without deleting a GL name twice.
void MeshCache::Free(Entry& entry) {
    for (const GpuPart& part : entry.parts) glDeleteVertexArrays(1, &part.vertexArray);
    if (!entry.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(entry.buffers.size()), entry.buffers.data());
    entry.parts.clear();
    entry.buffers.clear();
}

void MeshCache::EndFrame() { FreeEntriesUnusedThisFrame(entries_, Free); }

void MeshCache::Release() {
    for (auto& [mesh, entry] : entries_) Free(entry);
    entries_.clear();
}

}  // namespace arvex::platform::desktop
