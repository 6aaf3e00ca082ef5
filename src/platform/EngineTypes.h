#pragma once
// Registers every component class the engine layer ships (UI widgets, models and animators,
// cameras and lights, renderers, the touch kit, colliders) under its class name, so templates can name them.
// Registering twice is harmless.
namespace arvex::platform {

void RegisterEngineTypes();

}  // namespace arvex::platform
