#pragma once
// Makes the screen classes known by the names screen templates give them.
namespace arvex {

void RegisterScreenTypes();

}  // namespace arvex
