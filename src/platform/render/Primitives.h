#pragma once
// Meshes built in code for stages and stand-ins: shared, made once. Faces wind counter-clockwise
// seen from outside (as glTF files do), with outward normals.
#include <memory>
#include <span>
#include <string_view>

#include "platform/EnumNames.h"
#include "platform/animation/ModelAsset.h"

namespace arvex::platform {

ARVEX_ENUM(PrimitiveType, None, Box, Capsule, Plane);

namespace Primitives {
// A cube of side 1 centred on the origin.
std::shared_ptr<const MeshData> Box();
// Radius 0.5, 2 tall along y, centred on the origin.
std::shared_ptr<const MeshData> Capsule();
// 10 x 10 on the x-z plane, facing +y.
std::shared_ptr<const MeshData> Plane();
// The mesh of a type; null for None.
std::shared_ptr<const MeshData> Of(PrimitiveType type);
}  // namespace Primitives

}  // namespace arvex::platform
