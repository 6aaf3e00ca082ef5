/*
 * Keeps one fixed table of shaders, built at first use and not changed afterwards, so the pointers
 * and references that lookups hand out stay valid and can be compared by address. One replaceable
 * callback sits beside the table and is run over it on request.
 */
#include "platform/render/Shader.h"

#include <array>

namespace arvex::platform {
namespace {

const std::array<Shader, 2>& Shaders() {
    // Default() returns element 0, so the per-pixel shader has to stay first.
    static const std::array<Shader, 2> shaders{Shader(std::string(Shader::kDefaultName), Shader::Lighting::PerPixel),
                                               Shader(std::string(Shader::kVertexLitName), Shader::Lighting::PerVertex)};
    return shaders;
}

std::function<void(const Shader&)>& Warmup() {
    static std::function<void(const Shader&)> prepare;
    return prepare;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : Shaders())
        if (shader.name() == name) return &shader;
    return nullptr;
}

const Shader& Shader::Default() { return Shaders()[0]; }

std::span<const Shader> Shader::All() { return Shaders(); }

void Shader::WarmupAll() {
    if (!Warmup()) return;
    for (const Shader& shader : Shaders()) Warmup()(shader);
}

void Shader::SetWarmup(std::function<void(const Shader&)> prepare) { Warmup() = std::move(prepare); }

}  // namespace arvex::platform
