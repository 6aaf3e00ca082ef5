#pragma once

// Makes the fighter classes known by the names character model templates give them.
namespace arvex {

void RegisterFighterTypes();

}  // namespace arvex
