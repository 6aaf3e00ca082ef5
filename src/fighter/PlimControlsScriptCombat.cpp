// The fighter's hit reception, blocking and parrying. The step and the move playback already call
// them where they belong; their bodies come with the hit work, and until then a hit is never taken
// and a block never raised.
#include "fighter/PlimControlsScript.h"

namespace arvex {

void PlimControlsScript::GetHit(Hit&, int, const glm::vec3&) {}
float PlimControlsScript::GetHitFreezingTime(HitStrength) const { return 0; }
float PlimControlsScript::GetHitAnimationSpeed(HitStrength) const { return 100; }
void PlimControlsScript::GetHitBlocking(Hit&, int, const glm::vec3&) {}
void PlimControlsScript::GetHitParry(Hit&, int, const glm::vec3&) {}
void PlimControlsScript::CheckBlocking(bool) {}
bool PlimControlsScript::TestBlockStances(HitType) const { return false; }
bool PlimControlsScript::TestParryStances(HitType) const { return false; }
bool PlimControlsScript::ValidateHit(const Hit&) const { return true; }

}  // namespace arvex
