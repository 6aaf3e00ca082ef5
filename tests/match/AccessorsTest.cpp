// The manager's lookups of seats, fighters, characters, stages, languages, move sets and inputs.
#include <gtest/gtest.h>

#include "MatchFakes.h"

namespace arvex::test {
namespace {

// Lookups answer null or false for a bad number instead of falling back to a seat, and setters
// ignore it.
TEST(AccessorsTest, PlayerNumbersOtherThanOneAndTwoFindNothingAndChangeNothing) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    PlimCharacterInfo someone;
    for (int player : {0, 3, -1}) {
        EXPECT_EQ(PlimArvex::GetController(player), nullptr);
        EXPECT_EQ(PlimArvex::GetControlsScript(player), nullptr);
        EXPECT_EQ(PlimArvex::GetPlayer(player), nullptr);
        PlimArvex::SetCPU(player, true);
        EXPECT_FALSE(PlimArvex::GetCPU(player));
        PlimArvex::SetPlayer(player, &someone);
    }
    // Shows that SetPlayer didn't store the character under a valid seat, as it would if every
    // number other than 1 were taken for 2.
    EXPECT_EQ(PlimArvex::GetPlayer1(), nullptr);
    EXPECT_EQ(PlimArvex::GetPlayer2(), nullptr);
    // The counterpart with a valid number: the flag is set for seat 2 and leaves seat 1 alone.
    PlimArvex::SetCPU(2, true);
    EXPECT_TRUE(PlimArvex::GetCPU(2));
    EXPECT_FALSE(PlimArvex::GetCPU(1));
}

TEST(AccessorsTest, NamedStagesAndLanguagesSelectTheFirstMatch) {
    GameHarness harness;
    auto config = std::make_shared<PlimGlobalInfo>();
    config->stages.resize(3);
    config->stages[0].stageName = "Dojo";
    config->stages[1].stageName = "Harbour";
    // The duplicate name is deliberate: the lookup must settle on index 1, not 2.
    config->stages[2].stageName = "Harbour";
    config->languages.resize(2);
    config->languages[1].languageName = "Deutsch";
    // The entry marked as default is selected at boot even though it isn't the first in the list.
    config->languages[1].defaultSelection = true;
    harness.Boot(config);

    // Addresses are compared, so the selection must point at the entry in the manager's own
    // configuration, not at an equal one elsewhere.
    EXPECT_EQ(PlimArvex::config->selectedLanguage.get(), &PlimArvex::config->languages[1]);
    PlimArvex::SetLanguage("English");
    EXPECT_EQ(PlimArvex::config->selectedLanguage.get(), &PlimArvex::config->languages[0]);
    // An unknown name leaves the previous selection in place instead of clearing it.
    PlimArvex::SetLanguage("Klingon");
    EXPECT_EQ(PlimArvex::config->selectedLanguage.get(), &PlimArvex::config->languages[0]);

    PlimArvex::SetStage("Harbour");
    EXPECT_EQ(PlimArvex::GetStage(), &PlimArvex::config->stages[1]);
    PlimArvex::SetStage("Moon");
    EXPECT_EQ(PlimArvex::GetStage(), &PlimArvex::config->stages[1]);
}

TEST(AccessorsTest, MoveSetsAndInputNamesAreFoundByStanceTypeAndCommand) {
    PlimCharacterInfo character;
    character.moves.resize(2);
    character.moves[0].combatStance = CombatStance::Stance2;
    character.moves[1].combatStance = CombatStance::Stance1;
    // currentCombatStance hasn't been set yet and defaults to Stance1, so the second move set is
    // found, whatever its position.
    EXPECT_EQ(PlimArvex::GetCurrentMoveSet(&character), &character.moves[1]);
    character.currentCombatStance = CombatStance::Stance3;
    EXPECT_EQ(PlimArvex::GetCurrentMoveSet(&character), nullptr);
    EXPECT_EQ(PlimArvex::GetCurrentMoveSet(nullptr), nullptr);

    std::vector<InputReferences> inputs(3);
    // The type isn't set, and the default is the horizontal axis. That is why the direction
    // command below finds this entry although it names no button.
    inputs[0].inputButtonName = "Horizontal";
    inputs[1].inputType = InputType::Button;
    inputs[1].engineRelatedButton = CommandInput::Button2;
    inputs[1].inputButtonName = "Kick";
    inputs[2].inputType = InputType::Button;
    // Same type and button as the entry before it, so both lookups must return Kick and never
    // Kick2.
    inputs[2].engineRelatedButton = CommandInput::Button2;
    inputs[2].inputButtonName = "Kick2";
    EXPECT_EQ(*PlimArvex::GetInputReference(InputType::Button, inputs), "Kick");
    EXPECT_EQ(*PlimArvex::GetInputReference(CommandInput::Button2, inputs), "Kick");
    EXPECT_EQ(*PlimArvex::GetInputReference(CommandInput::Foward, inputs), "Horizontal");
    EXPECT_EQ(PlimArvex::GetInputReference(InputType::VerticalAxis, inputs), nullptr);
}

}  // namespace
}  // namespace arvex::test
