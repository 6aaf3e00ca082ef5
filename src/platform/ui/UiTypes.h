#pragma once
// Registers every UI component under its class name, so screen templates can name them.
namespace arvex::platform {

void RegisterUiTypes();

}  // namespace arvex::platform
