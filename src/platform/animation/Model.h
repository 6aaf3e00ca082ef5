#pragma once
// A glTF model in the scene: its nodes become scene objects under the object carrying `Model`
// (children in file order, each with the file's local TRS), and each node with a mesh gets a
// `SkinnedMesh` holding what the renderer needs. Templates name it as the "Model" class with
// a "model" field ("models/mannequin.glb").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/animation/ModelAsset.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinBounds.h"

namespace arvex::platform {

class Model : public Component {
public:
    std::string model;  // asset name of the glTF file
    // Multiplies the file's material colours, so one model file can dress several characters.
    Color tint = Color::White();

    // Builds the node tree under this object (once); false, with the loader's error logged,
    // when the file cannot be had.
    bool Load(std::string_view assetName);
    const std::shared_ptr<const ModelAsset>& asset() const { return asset_; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const ModelAsset> asset_;
};

// The mesh of one model node; a skinned one also has its joints (the bone transforms).
// Its materials start as the file's colours.
class SkinnedMesh : public Renderer {
public:
    std::shared_ptr<const ModelAsset> asset;
    int mesh = -1;
    int skin = -1;                        // -1: a rigid mesh that follows its own node
    std::vector<Ref<Transform>> joints;   // one per skin joint, in the skin's order
    SkinBounds skinBounds;                // measured once the skin is bound

    const MeshData* meshData() const;
    std::shared_ptr<const MeshData> sharedMesh() const override;
    // Skinned: the bones as posed, widened by the body they carry; rigid: the mesh's box placed
    // by its node.
    Bounds bounds() const override;
    // Per joint: the transform from the mesh's bind space to the mesh node's current space
    // (inverse(mesh node) x joint x inverse bind), as a skinning shader takes them. A joint whose
    // bone was destroyed keeps its bind pose.
    std::vector<glm::mat4> JointMatrices() const;
};

// A new root-level (or `parent`-level) object named after the file with the model built under it;
// null when the file cannot be loaded.
SceneObject* InstantiateModel(std::string_view assetName, Transform* parent = nullptr);

// The bone of a model by name, pre-order, trying "mixamorig:" + name, then the model's own
// name + ":" + name, then the name itself, as exporters prefix bone names.
Transform* FindTransform(Transform& model, std::string_view name);

}  // namespace arvex::platform
