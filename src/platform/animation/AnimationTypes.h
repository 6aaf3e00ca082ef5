#pragma once
// Registers the animation components under their class names, so templates can build models
// ("Model" with its "model" field) and animators. Call once at start-up; calling again is harmless.
namespace arvex::platform {

void RegisterAnimationTypes();

}  // namespace arvex::platform
