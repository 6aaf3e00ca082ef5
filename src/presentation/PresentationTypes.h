#pragma once
// Makes the presentation components that templates may carry known by their class names.
namespace arvex {

void RegisterPresentationTypes();

}  // namespace arvex
