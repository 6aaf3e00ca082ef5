#pragma once
// Registers the app services' components under their class names, for templates.
namespace arvex {

void RegisterServiceTypes();

}  // namespace arvex
