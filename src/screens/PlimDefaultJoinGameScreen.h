#pragma once
// The join screen as shown: a connection status line the template shows (nothing writes it).
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PlimJoinGameScreen.h"

namespace arvex {

class PlimDefaultJoinGameScreen : public PlimJoinGameScreen {
public:
    platform::Ref<platform::Text> connectionStatus;

    void VisitFields(platform::FieldVisitor& v) override {
        PlimJoinGameScreen::VisitFields(v);
        v("connectionStatus", connectionStatus);
    }
};

}  // namespace arvex
