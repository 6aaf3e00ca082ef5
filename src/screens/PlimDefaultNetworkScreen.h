#pragma once
// The network menu as shown: the machine's address and the configured port.
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PlimNetworkGameScreen.h"

namespace arvex {

class PlimDefaultNetworkScreen : public PlimNetworkGameScreen {
public:
    platform::Ref<platform::Text> myInfoText;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    // Written once, before the first frame.
    void Start() override;
};

}  // namespace arvex
