/*
 * Lets a visitor read or replace a material's colour and shader, the shader passing as its name.
 */
#include "platform/render/Material.h"

#include "platform/Log.h"

namespace arvex::platform {

void Material::VisitFields(FieldVisitor& v) {
    v("color", color);
    const std::string current = shader ? shader->name() : std::string();
    // A copy the visitor may overwrite; left unchanged, even a null shader stays null.
    std::string name = current;
    v("shader", name);
    if (name == current) return;
    if (const Shader* found = Shader::Find(name)) {
        shader = found;
    } else {
        Log::Warning("Unknown shader \"" + name + "\": the material keeps \"" + current + "\"");
    }
}

}  // namespace arvex::platform
