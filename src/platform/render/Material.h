#pragma once
// The look of one part of a mesh: a colour and a shader. Each renderer owns its materials by
// value, so tinting one fighter's model never reaches the other's.
#include "platform/Color.h"
#include "platform/FieldVisitor.h"
#include "platform/render/Shader.h"

namespace arvex::platform {

struct Material {
    Color color = Color::White();
    const Shader* shader = &Shader::Default();  // null draws as the default

    // Templates name the shader: an unknown name is warned about and the shader kept.
    void VisitFields(FieldVisitor& v);
};

}  // namespace arvex::platform
