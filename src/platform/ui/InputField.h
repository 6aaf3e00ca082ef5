#pragma once
// An editable line of text; what it shows is mirrored into its text widget. While it is the event
// system's selection and usable, the text typed in a frame is added to it ('\b' erases the last
// character), so a player selects the field and types, by keyboard or the device's text input.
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
    // Typed text as the device delivers it: UTF-8, '\b' erasing one whole character.
    void Type(std::string_view typed);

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
    void Update() override;

private:
    std::string text_;
};

}  // namespace arvex::platform
