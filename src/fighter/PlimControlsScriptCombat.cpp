// The fighter's hit reception, blocking and parrying, stun, rounds and facing. The step and the
// move playback already call them where they belong; their bodies come with the combat work, and
// until then a hit is never taken, a block never raised and the fighter never turns.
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
void PlimControlsScript::ApplyStun() {}
void PlimControlsScript::EndRound() {}
void PlimControlsScript::NewRound() {}
void PlimControlsScript::ResetData(bool) {}
void PlimControlsScript::SetMoveToOutro() {}
void PlimControlsScript::ForceMirror(bool) {}
void PlimControlsScript::CheckMirror(float, bool) {}
void PlimControlsScript::UpdateRotation() {}
void PlimControlsScript::InvertRotation() {}
void PlimControlsScript::ToggleHeadLook(bool) {}
void PlimControlsScript::HitPause(float) {}
void PlimControlsScript::HitUnpause() {}
void PlimControlsScript::OverrideAnimationSpeed(float, float) {}
void PlimControlsScript::ShakeCharacter() {}
void PlimControlsScript::ShakeCamera() {}
void PlimControlsScript::ReleaseCamera() {}

}  // namespace arvex
