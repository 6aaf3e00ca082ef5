#pragma once
// The host screen as shown: a connection status line the template shows (nothing writes it).
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PlimHostGameScreen.h"

namespace arvex {

class PlimDefaultHostGameScreen : public PlimHostGameScreen {
public:
    platform::Ref<platform::Text> connectionStatus;

    void VisitFields(platform::FieldVisitor& v) override {
        PlimHostGameScreen::VisitFields(v);
        v("connectionStatus", connectionStatus);
    }
};

}  // namespace arvex
