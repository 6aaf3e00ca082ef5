/*
 * Builds a recording fighter on a scene object named after its label and points it at the caller's
 * character record, which must outlive the fighter.
 */
#include "MatchFakes.h"

#include "platform/Scene.h"

namespace arvex::test {

RecordingFighter* AddFighter(const std::string& label, PlimCharacterInfo& info, float life, int maxLife) {
    auto* fighter = platform::Scene::CreateObject(label)->AddComponent<RecordingFighter>();
    fighter->label = label;
    info.characterName = label;
    info.lifePoints = maxLife;
    info.currentLifePoints = life;
    fighter->myInfo = &info;
    return fighter;
}

}  // namespace arvex::test
