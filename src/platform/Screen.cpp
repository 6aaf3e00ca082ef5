/*
 * Each call asks the engine's backend again, so no value is kept between calls.
 */
#include "platform/Screen.h"

#include "platform/Engine.h"

namespace arvex::platform {

int Screen::width() { return Engine::backend().Display().width; }
int Screen::height() { return Engine::backend().Display().height; }
float Screen::dpi() { return Engine::backend().Display().dpi; }

}  // namespace arvex::platform
