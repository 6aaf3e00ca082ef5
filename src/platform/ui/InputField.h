#pragma once
// An editable line of text; what it shows is mirrored into its text widget.
#include <string>

#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace arvex::platform {

class InputField : public Selectable {
public:
    Ref<Text> textComponent;

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        text_ = std::move(text);
        if (textComponent) textComponent->text = text_;
    }

    void VisitFields(FieldVisitor& v) override {
        Selectable::VisitFields(v);
        v("text", text_);
        v("textComponent", textComponent);
    }

protected:
    void Awake() override {
        Selectable::Awake();
        SetText(text_);
    }

private:
    std::string text_;
};

}  // namespace arvex::platform
