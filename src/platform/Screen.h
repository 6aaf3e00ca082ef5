#pragma once
// The screen the game is shown on, as the backend reports it.
namespace arvex::platform {

class Screen {
public:
    static int width();   // pixels
    static int height();  // pixels
    static float dpi();   // 0 when unknown
};

}  // namespace arvex::platform
