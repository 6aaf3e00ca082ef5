#pragma once
// The text an alert shows once its placeholders are filled, as the default battle HUD fills them;
// the --events stream prints the same, so what it reports is what the player saw.
#include <string>

namespace arvex {

class PlimControlsScript;
struct LanguageOptions;
struct PlimCharacterInfo;

// The configuration's selected language, or one of default texts.
const LanguageOptions& AlertLanguage();

// With a fighter, "%combo%" (and "%number%", which the default combo text uses) becomes its
// opponent's combo hits and "%character%" its own name; "%round%" is always the current round.
std::string FillAlertPlaceholders(const std::string& message, const PlimControlsScript* fighter);

// Only the language's combo, parry, counter-hit and first-hit texts are filled with their fighter.
bool AlertFilledWithFighter(const std::string& message);

// What the HUD shows for an alert raised about `character` (none for a centre alert).
std::string ShownAlertText(const std::string& message, const PlimCharacterInfo* character);

}  // namespace arvex
