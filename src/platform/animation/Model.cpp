/*
 * Builds a loaded model asset into scene objects and gives its mesh nodes what skinned or rigid
 * drawing needs. Load first creates the whole node tree, then attaches a SkinnedMesh to each built
 * node with a mesh, linking joints by node index. The SkinnedMesh methods later derive bounds and
 * joint matrices from the shared asset and the current transforms. FindTransform looks up bones in
 * the finished tree by object name.
 */
#include "platform/animation/Model.h"

#include "platform/FieldVisitor.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/animation/AnimationAssets.h"

namespace arvex::platform {
namespace {

Transform* FindInSubtree(Transform& at, std::string_view name) {
    if (at.gameObject()->name == name) return &at;
    for (Transform* child : at.children())
        if (Transform* found = FindInSubtree(*child, name)) return found;
    return nullptr;
}

}  // namespace

void Model::VisitFields(FieldVisitor& visitor) {
    visitor("model", model);
    visitor("tint", tint);
}

void Model::Awake() {
    if (!model.empty()) Load(model);
}

bool Model::Load(std::string_view assetName) {
    // Once an asset is held, later calls succeed without looking at the name, so a second model is
    // not built. A failed load leaves asset_ null, and Load can be tried again.
    if (asset_) return true;
    model = std::string(assetName);  // the view may be of `model` itself: read the copy from here on
    asset_ = AnimationAssets::LoadModel(model);
    if (!asset_) return false;

    // Indexed like the asset's nodes. A node that no root leads to stays null and gets no mesh
    // below.
    std::vector<Transform*> built(asset_->nodes.size(), nullptr);
    auto build = [&](auto& self, int node, Transform* parent) -> void {
        const ModelNode& source = asset_->nodes[node];
        SceneObject* object = Scene::CreateObject(source.name, parent);
        object->layer = gameObject()->layer;
        Transform& t = object->transform();
        t.SetLocalPosition(source.local.position);
        t.SetLocalRotation(source.local.rotation);
        t.SetLocalScale(source.local.scale);
        built[node] = &t;
        for (int child : source.children) self(self, child, &t);
    };
    for (int root : asset_->roots) build(build, root, transform());

    // Meshes last, so that every joint exists when a skin binds to it.
    for (size_t node = 0; node < asset_->nodes.size(); ++node) {
        const ModelNode& source = asset_->nodes[node];
        if (source.mesh < 0 || !built[node]) continue;
        auto* mesh = built[node]->gameObject()->AddComponent<SkinnedMesh>();
        mesh->asset = asset_;
        mesh->mesh = source.mesh;
        mesh->skin = source.skin;
        if (source.skin >= 0)
            for (int joint : asset_->skins[source.skin].joints) mesh->joints.emplace_back(built[joint]);
        if (const MeshData* data = mesh->meshData()) {
            mesh->UseMeshColors(*data);
            // Tint is multiplied in once, here, after the file's colours are set: a red of 0.8
            // with tint 0.5 becomes 0.4. Changing tint after Load does not recolour the materials.
            for (Material& material : mesh->materials)
                material.color = {material.color.r * tint.r, material.color.g * tint.g, material.color.b * tint.b,
                                  material.color.a * tint.a};
            if (source.skin >= 0) mesh->skinBounds = SkinBounds(*data, asset_->skins[source.skin]);
        }
    }
    return true;
}

const MeshData* SkinnedMesh::meshData() const {
    return asset && mesh >= 0 && mesh < static_cast<int>(asset->meshes.size()) ? &asset->meshes[mesh] : nullptr;
}

std::shared_ptr<const MeshData> SkinnedMesh::sharedMesh() const {
    const MeshData* data = meshData();
    // Points at the mesh but shares ownership of the whole asset, so the mesh data stays alive as
    // long as the caller holds the result.
    return data ? std::shared_ptr<const MeshData>(asset, data) : nullptr;
}

Bounds SkinnedMesh::bounds() const {
    const MeshData* data = meshData();
    if (!data) return Bounds::At(transform()->position());
    if (skin < 0 || skin >= static_cast<int>(asset->skins.size()))
        return TransformBounds(LocalBounds(*data), transform()->localToWorldMatrix());
    return skinBounds.Around(joints, transform()->position());
}

std::vector<glm::mat4> SkinnedMesh::JointMatrices() const {
    std::vector<glm::mat4> matrices;
    if (!asset || skin < 0 || skin >= static_cast<int>(asset->skins.size())) return matrices;
    const SkinData& data = asset->skins[skin];
    const glm::mat4 toMesh = transform()->worldToLocalMatrix();
    for (size_t i = 0; i < joints.size(); ++i) {
        const glm::mat4& inverseBind = data.inverseBindMatrices[i];
        // Read right to left. With a joint bound at x = 3 and now at 5, and the mesh node at 2, a
        // vertex at 3 goes to 0, then 5, then 3. A null joint still gets an entry, so later
        // matrices keep their joint's index.
        matrices.push_back(joints[i] ? toMesh * joints[i]->localToWorldMatrix() * inverseBind : glm::mat4(1.0f));
    }
    return matrices;
}

SceneObject* InstantiateModel(std::string_view assetName, Transform* parent) {
    // Loaded before any object is created, so a failure leaves nothing behind in the scene.
    auto asset = AnimationAssets::LoadModel(assetName);
    if (!asset) return nullptr;
    SceneObject* root = Scene::CreateObject(asset->name, parent);
    root->AddComponent<Model>()->Load(assetName);
    return root;
}

Transform* FindTransform(Transform& model, std::string_view name) {
    const std::string plain(name);
    // Each candidate searches the whole subtree before the next is tried, so a prefixed bone deep
    // down wins over a plain name near the top. For "Hips" under an object named "Hero" the order
    // is "mixamorig:Hips", "Hero:Hips", "Hips".
    for (const std::string& candidate : {"mixamorig:" + plain, model.gameObject()->name + ":" + plain, plain})
        if (Transform* found = FindInSubtree(model, candidate)) return found;
    return nullptr;
}

}  // namespace arvex::platform
