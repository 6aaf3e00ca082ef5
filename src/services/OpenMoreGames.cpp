/*
 * The address is checked at start, to hide the button's object, and again on the click, since the
 * public field may have changed in between. Emptiness is tested first, so an unset address never
 * reaches Usable and logs no warning.
 */
#include "services/OpenMoreGames.h"

#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/net/Browser.h"
#include "services/RemoteAddress.h"

namespace arvex {

OpenMoreGames::OpenMoreGames() { RegisterOperation("OnClicked", &OpenMoreGames::OnClicked); }

void OpenMoreGames::VisitFields(platform::FieldVisitor& v) { v("storeAddress", storeAddress); }

// A button that opens nothing is not offered.
void OpenMoreGames::Start() {
    if (storeAddress.empty() || !RemoteAddress::Usable(storeAddress, "storeAddress")) gameObject()->SetActive(false);
}

void OpenMoreGames::OnClicked() {
    if (storeAddress.empty() || !RemoteAddress::Usable(storeAddress, "storeAddress")) return;
    std::string error;
    if (!platform::Browser::OpenUrl(storeAddress, &error))
        platform::Log::Warning("The store page could not be opened: " + error);
}

}  // namespace arvex
