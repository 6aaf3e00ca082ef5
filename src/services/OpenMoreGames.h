#pragma once
// The more-games button: a click opens the store page of the maker's other apps. Without a usable
// store address the button hides itself when it starts.
#include <string>

#include "platform/Component.h"
#include "platform/ui/OperationTarget.h"

namespace arvex {

class OpenMoreGames : public platform::Component, public platform::OperationTarget {
public:
    std::string storeAddress;  // an https address; empty: the button is hidden

    OpenMoreGames();
    // Bound to the button's click.
    void OnClicked();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace arvex
