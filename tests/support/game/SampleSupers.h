#pragma once
// The sample characters' gauge-spending supers: Brann's swings the fight camera in, Vela's hands it
// to a template.
#include <string>

namespace arvex::test {

// The super of the character `player` plays, as the player 1 / player 2 sample battle casts them.
std::string SampleSuperOf(int player);

// Fills the player's gauge and casts its super as its buttons would; whether the super started.
bool CastSampleSuper(int player);

}  // namespace arvex::test
