/*
 * Offers a light's switch, colour and strength to a field visitor by name.
 */
#include "platform/render/Light.h"

#include "platform/FieldVisitor.h"

namespace arvex::platform {

void Light::VisitFields(FieldVisitor& v) {
    v("enabled", enabled);
    v("color", color);
    v("intensity", intensity);
}

}  // namespace arvex::platform
