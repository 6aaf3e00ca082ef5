#pragma once
// Where lines of text sit in their rectangle (widget texts) or on the screen (debug texts).
#include "platform/EnumNames.h"

namespace arvex::platform {

ARVEX_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
           LowerRight);
enum class TextAlignment { Left, Center, Right };

}  // namespace arvex::platform
