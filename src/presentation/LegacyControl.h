#pragma once
// The legacy clip player of a character model; stepped by hand when the fighting layer drives it.
#include "platform/Component.h"

namespace arvex {

class LegacyControl : public platform::Component {
public:
    virtual void DoFixedUpdate() {}
};

}  // namespace arvex
