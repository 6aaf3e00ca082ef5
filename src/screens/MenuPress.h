#pragma once
// What one seat asks of a menu screen in this step: a move of the cursor, a confirm, a cancel. The
// configuration's confirm and cancel buttons count, and so do its menu-only ones (the keys every
// desktop game confirms and goes back with). A seat whose samples were read before the screen
// opened asks for nothing (without a screen, every seat is read).
#include <glm/vec3.hpp>

namespace arvex {

class PlimArvexController;
class PlimArvexScreen;

struct MenuPress {
    glm::vec3 direction{0};  // raw axis values, z 0
    bool horizontalMoved = false;
    bool verticalMoved = false;
    bool confirm = false;
    bool cancel = false;

    bool moved() const { return horizontalMoved || verticalMoved; }
};

MenuPress ReadMenuPress(const PlimArvexScreen* screen, const PlimArvexController* seat);

}  // namespace arvex
