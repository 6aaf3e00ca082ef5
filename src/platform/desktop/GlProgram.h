#pragma once
// One linked OpenGL program from a vertex and a fragment source, with its uniforms by name.
// The sources are written for GLSL 3.30 and GLSL ES 3.00 alike; the version line for the current
// context is added here.
#include <string>
#include <string_view>

namespace arvex::platform::desktop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log in `error`. `defines` go after the version line.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines, std::string* error);
    // Call while the context still exists.
    void Release();

    bool built() const { return program_ != 0; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace arvex::platform::desktop
