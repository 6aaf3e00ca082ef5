/*
 * Adds the text typed in a frame to the field while its object is the event system's selection and
 * the field is interactable.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace arvex::platform {
namespace {

void EraseLastCharacter(std::string& text) {
    // UTF-8 continuation bytes are 10xxxxxx: drop them with the byte that starts the character.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Type(std::string_view typed) {
    if (typed.empty()) return;
    // Edits gather in a copy that is stored once at the end, so the text widget is written a
    // single time: "ab\bc" typed after "x" gives "xac".
    std::string edited = text_;
    for (const char c : typed) {
        if (c == '\b') EraseLastCharacter(edited);
        else edited += c;
    }
    SetText(std::move(edited));
}

void InputField::Update() {
    const EventSystem* events = EventSystem::current();
    if (events == nullptr || events->currentSelectedGameObject() != gameObject() || !IsInteractable()) return;
    Type(Input::typedText());
}

}  // namespace arvex::platform
