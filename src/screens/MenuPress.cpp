/*
 * Reads one seat's axes and buttons into a MenuPress, taking the choice of buttons from the
 * configuration or, while there is none, from default options.
 */
#include "screens/MenuPress.h"

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {
namespace {

bool Pressed(const PlimArvexController& seat, CommandInput button, const std::optional<CommandInput>& menuButton) {
    return seat.GetButtonDown(button) || (menuButton && seat.GetButtonDown(*menuButton));
}

}  // namespace

MenuPress ReadMenuPress(const PlimArvexScreen* screen, const PlimArvexController* seat) {
    MenuPress press;
    // The press returned here is still the default one, with zero direction and every flag false,
    // so callers may pass a null seat.
    if (seat == nullptr || (screen != nullptr && !screen->TakesInputFrom(*seat))) return press;
    static const InputOptions defaults;
    const InputOptions& options = PlimArvex::config ? PlimArvex::config->inputOptions : defaults;
    press.direction = {seat->GetAxisRaw(seat->horizontalAxis), seat->GetAxisRaw(seat->verticalAxis), 0};
    // The moved flags come from GetButtonDown and not from the axis values above, so a direction
    // and its flag are separate readings.
    press.horizontalMoved = seat->GetButtonDown(seat->horizontalAxis);
    press.verticalMoved = seat->GetButtonDown(seat->verticalAxis);
    press.confirm = Pressed(*seat, options.confirmButton, options.menuConfirmButton);
    press.cancel = Pressed(*seat, options.cancelButton, options.menuCancelButton);
    return press;
}

}  // namespace arvex
