#pragma once
// Content records list their fields for the engine's field visitor (platform/FieldVisitor.h):
// authored fields in VisitFields, run-time values (RunTime) in VisitRuntime.
#include "platform/FieldVisitor.h"

namespace arvex {

using platform::Measured;
using platform::RunTime;

}  // namespace arvex
