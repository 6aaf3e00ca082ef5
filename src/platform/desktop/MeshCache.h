#pragma once
// GPU copies of the meshes drawn: one vertex array per mesh part, made on first use and let go
// when a frame no longer draws the mesh. Each entry holds its mesh, so no other mesh can take its
// address while the copy lives.
#include <map>
#include <memory>
#include <vector>

namespace arvex::platform {
struct MeshData;
}

namespace arvex::platform::desktop {

// Vertex attribute slots the mesh programs read.
enum MeshAttribute : unsigned { kPosition = 0, kNormal = 1, kJoints = 2, kWeights = 3 };

struct GpuPart {
    unsigned vertexArray = 0;
    int indexCount = 0;
    bool skinned = false;  // carries joints and weights
};

class MeshCache {
public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The parts of `mesh`, uploaded if need be. Needs the GL context current.
    const std::vector<GpuPart>& Use(const std::shared_ptr<const MeshData>& mesh);
    // Frees what was not used since the last call.
    void EndFrame();
    // Frees everything; call while the context still exists.
    void Release();

private:
    struct Entry {
        std::shared_ptr<const MeshData> mesh;
        std::vector<GpuPart> parts;
        std::vector<unsigned> buffers;
        bool used = false;
    };
    static Entry Upload(const std::shared_ptr<const MeshData>& mesh);
    static void Free(Entry& entry);

    std::map<const MeshData*, Entry> entries_;
};

}  // namespace arvex::platform::desktop
