#pragma once
// The main menu as shown: the first control selected, menu sounds and pad navigation; cancel only
// sounds. Without the network add-on its network button cannot be pressed.
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "screens/MenuScreenSounds.h"
#include "screens/PlimMainMenuScreen.h"

namespace arvex {

class PlimDefaultMainMenuScreen : public PlimMainMenuScreen {
public:
    MenuScreenSounds sounds;
    platform::Ref<platform::Button> buttonNetwork;

    void OnShow() override;
    void DoFixedUpdate() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
