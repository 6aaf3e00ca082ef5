/*
 * Connects class names written as strings with the C++ screen types. RegisterScreenTypes passes
 * each screen through RegisterScreen, which records the name in a local set and registers the type
 * with the platform's TypeRegistry. IsScreenClass then answers from that set alone, so
 * registration has to run first: before it, every name gives false. A new screen class needs its
 * include and its own line in the list.
 */
#include "screens/ScreenTypes.h"

#include "screens/PlimBattleGUI.h"
#include "screens/PlimDefaultArvexScreen.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "screens/PlimDefaultCharacterSelectionScreen.h"
#include "screens/PlimDefaultCongratulationsScreen.h"
#include "screens/PlimDefaultConnectionLostScreen.h"
#include "screens/PlimDefaultContinueScreen.h"
#include "screens/PlimDefaultCreditsScreen.h"
#include "screens/PlimDefaultGameOverScreen.h"
#include "screens/PlimDefaultHostGameScreen.h"
#include "screens/PlimDefaultJoinGameScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultMainMenuScreen.h"
#include "screens/PlimDefaultNetworkScreen.h"
#include "screens/PlimDefaultOptionsScreen.h"
#include "screens/PlimDefaultPauseScreen.h"
#include "screens/PlimDefaultStageSelectionScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"
#include "screens/PlimGridStageSelectionScreen.h"
#include "screens/PlimStoryModeTextureScreen.h"
#include "screens/PlimStoryModeVideoScreen.h"
#include "screens/PlimTextureIntroScreen.h"
#include "screens/PlimVideoIntroScreen.h"
#include "screens/ScreenKeyLegend.h"

#include <set>
#include <string>

#include "platform/TypeRegistry.h"

namespace arvex {
namespace {
// The set lives inside the function, so it is built on first use and does not depend on the order
// in which other globals are initialized. Handing out a reference lets registration and lookup
// share the one set.
std::set<std::string, std::less<>>& ScreenClasses() {
    // The transparent comparator std::less<> lets the lookup take a string_view without building a
    // std::string first.
    static std::set<std::string, std::less<>> names;
    return names;
}

// T and the name are given separately and nothing checks that they agree, so a mistyped string
// compiles and registers the type under the wrong name.
template <class T>
void RegisterScreen(std::string name) {
    // The name must be copied into the set before the next line moves it away; in the other order
    // the set could receive an emptied string. Inserting a name twice leaves one entry.
    ScreenClasses().insert(name);
    platform::TypeRegistry::Register<T>(std::move(name));
}
}  // namespace

void RegisterScreenTypes() {
    // Registered directly, not through RegisterScreen, because it is a component placed on a
    // screen: the registry knows it, yet IsScreenClass("ScreenKeyLegend") is false.
    platform::TypeRegistry::Register<ScreenKeyLegend>("ScreenKeyLegend");
    RegisterScreen<PlimArvexScreen>("PlimArvexScreen");
    RegisterScreen<PlimDefaultArvexScreen>("PlimDefaultArvexScreen");
    // Base classes are listed beside their Default variants, each under its own name. Inheritance
    // plays no part in the screen test: a subclass without a line here is not counted as a screen,
    // even if its base is listed.
    RegisterScreen<PlimBattleGUI>("PlimBattleGUI");
    RegisterScreen<PlimDefaultBattleGUI>("PlimDefaultBattleGUI");
    RegisterScreen<PlimPauseScreen>("PlimPauseScreen");
    RegisterScreen<PlimDefaultPauseScreen>("PlimDefaultPauseScreen");
    RegisterScreen<PlimVersusModeScreen>("PlimVersusModeScreen");
    RegisterScreen<PlimDefaultVersusModeScreen>("PlimDefaultVersusModeScreen");
    RegisterScreen<PlimLoadingBattleScreen>("PlimLoadingBattleScreen");
    RegisterScreen<PlimDefaultLoadingBattleScreen>("PlimDefaultLoadingBattleScreen");
    RegisterScreen<PlimVersusModeAfterBattleScreen>("PlimVersusModeAfterBattleScreen");
    RegisterScreen<PlimDefaultVersusModeAfterBattleScreen>("PlimDefaultVersusModeAfterBattleScreen");
    RegisterScreen<PlimIntroScreen>("PlimIntroScreen");
    RegisterScreen<PlimTextureIntroScreen>("PlimTextureIntroScreen");
    RegisterScreen<PlimVideoIntroScreen>("PlimVideoIntroScreen");
    RegisterScreen<PlimMainMenuScreen>("PlimMainMenuScreen");
    RegisterScreen<PlimDefaultMainMenuScreen>("PlimDefaultMainMenuScreen");
    RegisterScreen<PlimCreditsScreen>("PlimCreditsScreen");
    RegisterScreen<PlimDefaultCreditsScreen>("PlimDefaultCreditsScreen");
    RegisterScreen<PlimCharacterSelectionScreen>("PlimCharacterSelectionScreen");
    RegisterScreen<PlimDefaultCharacterSelectionScreen>("PlimDefaultCharacterSelectionScreen");
    RegisterScreen<PlimStageSelectionScreen>("PlimStageSelectionScreen");
    RegisterScreen<PlimDefaultStageSelectionScreen>("PlimDefaultStageSelectionScreen");
    RegisterScreen<PlimGridStageSelectionScreen>("PlimGridStageSelectionScreen");
    RegisterScreen<PlimOptionsScreen>("PlimOptionsScreen");
    RegisterScreen<PlimDefaultOptionsScreen>("PlimDefaultOptionsScreen");
    RegisterScreen<PlimStoryModeScreen>("PlimStoryModeScreen");
    RegisterScreen<PlimStoryModeTextureScreen>("PlimStoryModeTextureScreen");
    RegisterScreen<PlimStoryModeVideoScreen>("PlimStoryModeVideoScreen");
    // Game over and congratulations are registered only in their Default form, unlike the continue
    // screen below, which has both.
    RegisterScreen<PlimDefaultGameOverScreen>("PlimDefaultGameOverScreen");
    RegisterScreen<PlimDefaultCongratulationsScreen>("PlimDefaultCongratulationsScreen");
    RegisterScreen<PlimStoryModeContinueScreen>("PlimStoryModeContinueScreen");
    RegisterScreen<PlimDefaultContinueScreen>("PlimDefaultContinueScreen");
    RegisterScreen<PlimNetworkGameScreen>("PlimNetworkGameScreen");
    RegisterScreen<PlimDefaultNetworkScreen>("PlimDefaultNetworkScreen");
    RegisterScreen<PlimHostGameScreen>("PlimHostGameScreen");
    RegisterScreen<PlimDefaultHostGameScreen>("PlimDefaultHostGameScreen");
    RegisterScreen<PlimJoinGameScreen>("PlimJoinGameScreen");
    RegisterScreen<PlimDefaultJoinGameScreen>("PlimDefaultJoinGameScreen");
    RegisterScreen<PlimConnectionLostScreen>("PlimConnectionLostScreen");
    RegisterScreen<PlimDefaultConnectionLostScreen>("PlimDefaultConnectionLostScreen");
}

// The match is exact and case-sensitive: "PlimPauseScreen" gives true, while "plimpausescreen" or
// an empty name gives false.
bool IsScreenClass(std::string_view className) { return ScreenClasses().contains(className); }

}  // namespace arvex
