#pragma once
// How a material is lit, by name. Two exist: our default (lit per pixel) and "VertexLit" (lit per
// vertex, flatter: the parry highlight uses it). Find gives null for any other name.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace arvex::platform {

class Shader {
public:
    enum class Lighting { PerPixel, PerVertex };

    static constexpr std::string_view kDefaultName = "Default";
    static constexpr std::string_view kVertexLitName = "VertexLit";

    const std::string& name() const { return name_; }
    Lighting lighting() const { return lighting_; }

    // Exact, case-sensitive; null when no shader has that name.
    static const Shader* Find(std::string_view name);
    static const Shader& Default();
    static std::span<const Shader> All();

    // Prepares every shader now rather than at its first use (preloading hides the cost).
    static void WarmupAll();
    // The backend's preparation of one shader, which WarmupAll runs; none headless.
    static void SetWarmup(std::function<void(const Shader&)> prepare);

    Shader(std::string name, Lighting lighting) : name_(std::move(name)), lighting_(lighting) {}

private:
    std::string name_;
    Lighting lighting_;
};

}  // namespace arvex::platform
