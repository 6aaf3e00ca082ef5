#include "screens/ScreenTypes.h"

#include <set>
#include <string>

#include "platform/TypeRegistry.h"
#include "screens/PlimBattleGUI.h"
#include "screens/PlimDefaultArvexScreen.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultPauseScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"

namespace arvex {
namespace {
std::set<std::string, std::less<>>& ScreenClasses() {
    static std::set<std::string, std::less<>> names;
    return names;
}

template <class T>
void RegisterScreen(std::string name) {
    ScreenClasses().insert(name);
    platform::TypeRegistry::Register<T>(std::move(name));
}
}  // namespace

void RegisterScreenTypes() {
    RegisterScreen<PlimArvexScreen>("PlimArvexScreen");
    RegisterScreen<PlimDefaultArvexScreen>("PlimDefaultArvexScreen");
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
}

bool IsScreenClass(std::string_view className) { return ScreenClasses().contains(className); }

}  // namespace arvex
