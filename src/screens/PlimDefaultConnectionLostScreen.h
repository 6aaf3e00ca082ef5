#pragma once
// The connection-lost screen as shown: its template's texts and buttons, nothing more.
#include "screens/PlimConnectionLostScreen.h"

namespace arvex {

class PlimDefaultConnectionLostScreen : public PlimConnectionLostScreen {};

}  // namespace arvex
