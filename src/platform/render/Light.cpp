#include "platform/render/Light.h"

#include "platform/FieldVisitor.h"

namespace arvex::platform {

void Light::VisitFields(FieldVisitor& v) {
    v.Field("enabled", enabled);
    v.Field("color", color);
    v.Field("intensity", intensity);
}

}  // namespace arvex::platform
