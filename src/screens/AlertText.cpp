/*
 * Turns an alert's raw text into what the HUD shows. ShownAlertText looks up the fighter whose
 * character record was passed, but only for the four texts that are filled with one, then hands
 * the text to FillAlertPlaceholders. Texts come from the configuration, which must be set for
 * every function here except ShownAlertText.
 */
#include "screens/AlertText.h"

#include "content/StoryRecords.h"
#include "fighter/PlimControlsScript.h"
#include "match/PlimArvex.h"

namespace arvex {
namespace {

// The search resumes behind the inserted value, so a value that itself contains the placeholder is
// not replaced again. The placeholder must not be empty.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

const LanguageOptions& AlertLanguage() {
    static const LanguageOptions fallback;
    const LanguageOptions* selected = PlimArvex::config->selectedLanguage.get();
    return selected ? *selected : fallback;
}

std::string FillAlertPlaceholders(const std::string& message, const PlimControlsScript* fighter) {
    std::string filled = message;
    if (fighter) {
        // A fighter without an opponent shows 0 hits. Without a fighter, the combo, number and
        // character placeholders stay in the text as they are.
        const PlimControlsScript* opponent = fighter->opControlsScript.get();
        const std::string hits = std::to_string(opponent ? opponent->comboHits() : 0);
        ReplaceAll(filled, "%combo%", hits);
        ReplaceAll(filled, "%number%", hits);
        if (fighter->myInfo) ReplaceAll(filled, "%character%", fighter->myInfo->characterName);
    }
    ReplaceAll(filled, "%round%", std::to_string(static_cast<int>(PlimArvex::config->currentRound)));
    return filled;
}

bool AlertFilledWithFighter(const std::string& message) {
    const LanguageOptions& language = AlertLanguage();
    return message == language.combo || message == language.parry || message == language.counterHit ||
           message == language.firstHit;
}

std::string ShownAlertText(const std::string& message, const PlimCharacterInfo* character) {
    if (!PlimArvex::config) return message;
    // Stays null when neither seat holds this character record; the text is then filled with the
    // round alone.
    const PlimControlsScript* fighter = nullptr;
    if (character && AlertFilledWithFighter(message))
        for (int player : {1, 2})
            if (const PlimControlsScript* seat = PlimArvex::GetControlsScript(player); seat && seat->myInfo == character)
                fighter = seat;
    return FillAlertPlaceholders(message, fighter);
}

}  // namespace arvex
