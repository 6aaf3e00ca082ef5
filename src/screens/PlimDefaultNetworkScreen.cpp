/*
 * Writes the machine's address and the configured port into one text, on two lines; a port changed
 * after Start is not shown.
 */
#include "screens/PlimDefaultNetworkScreen.h"

#include <string>

#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"

namespace arvex {

void PlimDefaultNetworkScreen::Start() {
    if (platform::Text* text = myInfoText.get())
        text->text = "IP: " + GetIp() + "\nPort: " + std::to_string(PlimArvex::config->networkOptions.port);
}

void PlimDefaultNetworkScreen::VisitFields(platform::FieldVisitor& v) {
    PlimNetworkGameScreen::VisitFields(v);
    v("myInfoText", myInfoText);
}

}  // namespace arvex
