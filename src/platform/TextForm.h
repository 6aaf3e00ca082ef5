#pragma once
// How numbers and vectors read in log lines, debug texts and event streams: numbers in their
// shortest form that reads back exactly ("0.1", "2", "-0.5"), vectors as "(x, y, z)".
#include <string>

#include <glm/glm.hpp>

namespace arvex::platform {

std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const glm::vec2& value);
std::string ToText(const glm::vec3& value);

}  // namespace arvex::platform
