#include "screens/ScreenTypes.h"

#include "platform/TypeRegistry.h"
#include "screens/PlimBattleGUI.h"
#include "screens/PlimDefaultArvexScreen.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultPauseScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"

namespace arvex {

void RegisterScreenTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<PlimArvexScreen>("PlimArvexScreen");
    TypeRegistry::Register<PlimDefaultArvexScreen>("PlimDefaultArvexScreen");
    TypeRegistry::Register<PlimBattleGUI>("PlimBattleGUI");
    TypeRegistry::Register<PlimDefaultBattleGUI>("PlimDefaultBattleGUI");
    TypeRegistry::Register<PlimPauseScreen>("PlimPauseScreen");
    TypeRegistry::Register<PlimDefaultPauseScreen>("PlimDefaultPauseScreen");
    TypeRegistry::Register<PlimVersusModeScreen>("PlimVersusModeScreen");
    TypeRegistry::Register<PlimDefaultVersusModeScreen>("PlimDefaultVersusModeScreen");
    TypeRegistry::Register<PlimLoadingBattleScreen>("PlimLoadingBattleScreen");
    TypeRegistry::Register<PlimDefaultLoadingBattleScreen>("PlimDefaultLoadingBattleScreen");
    TypeRegistry::Register<PlimVersusModeAfterBattleScreen>("PlimVersusModeAfterBattleScreen");
    TypeRegistry::Register<PlimDefaultVersusModeAfterBattleScreen>("PlimDefaultVersusModeAfterBattleScreen");
}

}  // namespace arvex
