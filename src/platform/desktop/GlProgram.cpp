/*
 * Builds a GL program from two shader bodies that share a set of defines. Each stage is compiled
 * with the version line in front, then both are linked, and a failure at any step returns the
 * driver's log and frees what was made so far. The program is kept only once linking succeeds.
 */
#include "platform/desktop/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace arvex::platform::desktop {
namespace {

// The same sources serve a GLES 3.0 context, should the window ever get one.
std::string_view VersionLine() { return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n"; }

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, std::string_view defines, std::string_view body, std::string* error) {
    // GLSL wants #version ahead of everything else, so the defines can only follow it.
    const std::string source = std::string(VersionLine()) + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    *error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// Frees nothing on the GPU: the owner must call Release() first, while the context is current.
GlProgram::~GlProgram() = default;

bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines,
                      std::string* error) {
    // The old program goes first, so after a failed build built() is false and the old one is not
    // kept.
    Release();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexSource, error);
    if (vertex == 0) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion and goes when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        *error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

void GlProgram::Release() {
    if (program_ != 0) glDeleteProgram(program_);
    program_ = 0;
}

void GlProgram::Use() const { glUseProgram(program_); }

// Gives -1 for a name the program lacks or the linker removed as unused; glUniform calls ignore
// that location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace arvex::platform::desktop
