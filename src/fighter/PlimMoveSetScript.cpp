/*
 * Loads the moves of one combat stance into a fighter and sends animation calls to the player that
 * the character's animationType selects. ChangeMoveStances drives the loading: it points the
 * shared lists at the stance's set, rebuilds the player, registers the clips by name and finally
 * sorts the attack moves for matching. Playback then works by those names, so a clip has to be
 * registered before it can be played or queried. Basic moves pass through one blending step that
 * can carry a blend time over to the next basic move. The remaining methods forward to the active
 * player or convert move frames into clip positions.
 */
#include "fighter/PlimMoveSetScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content/EnumTraits.h"
#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/LegacyAnimation.h"
#include "presentation/PlimStateMachineControl.h"

namespace arvex {

namespace {

// The order the basic moves are registered in, each under its field name.
struct BasicMoveSlot {
    // The name is also the key the clip is registered and played under, and the stem for the extra
    // clips: "idle" leads to "idle_2" up to "idle_6".
    const char* name;
    BasicMoveId id;
};
// RebuildAnimationControl walks just this table, so a basic move left out of it would get no name,
// no reference and no registered clip there.
constexpr BasicMoveSlot kBasicMoveOrder[] = {
    {"idle", BasicMoveId::Idle},
    {"moveForward", BasicMoveId::MoveForward},
    {"moveBack", BasicMoveId::MoveBack},
    {"takeOff", BasicMoveId::TakeOff},
    {"jumpStraight", BasicMoveId::JumpStraight},
    {"jumpBack", BasicMoveId::JumpBack},
    {"jumpForward", BasicMoveId::JumpForward},
    {"fallStraight", BasicMoveId::FallStraight},
    {"fallBack", BasicMoveId::FallBack},
    {"fallForward", BasicMoveId::FallForward},
    {"landing", BasicMoveId::Landing},
    {"crouching", BasicMoveId::Crouching},
    {"blockingCrouchingPose", BasicMoveId::BlockingCrouchingPose},
    {"blockingCrouchingHit", BasicMoveId::BlockingCrouchingHit},
    {"blockingHighPose", BasicMoveId::BlockingHighPose},
    {"blockingHighHit", BasicMoveId::BlockingHighHit},
    {"blockingLowHit", BasicMoveId::BlockingLowHit},
    {"blockingAirPose", BasicMoveId::BlockingAirPose},
    {"blockingAirHit", BasicMoveId::BlockingAirHit},
    {"parryCrouching", BasicMoveId::ParryCrouching},
    {"parryHigh", BasicMoveId::ParryHigh},
    {"parryLow", BasicMoveId::ParryLow},
    {"parryAir", BasicMoveId::ParryAir},
    {"getHitHigh", BasicMoveId::GetHitHigh},
    {"getHitLow", BasicMoveId::GetHitLow},
    {"getHitCrouching", BasicMoveId::GetHitCrouching},
    {"getHitHighKnockdown", BasicMoveId::GetHitHighKnockdown},
    {"getHitHighLowKnockdown", BasicMoveId::GetHitHighLowKnockdown},
    {"getHitSweep", BasicMoveId::GetHitSweep},
    {"getHitCrumple", BasicMoveId::GetHitCrumple},
    {"getHitAir", BasicMoveId::GetHitAir},
    {"fallDown", BasicMoveId::FallDown},
    {"bounce", BasicMoveId::Bounce},
    {"fallingFromBounce", BasicMoveId::FallingFromBounce},
    {"getHitKnockBack", BasicMoveId::GetHitKnockBack},
    {"standUp", BasicMoveId::StandUp},
};

// Loops over the slots run from 1 to this value inclusive; raising it needs a matching case in
// ClipSlot.
constexpr int kClipSlots = 6;

// Slot 1 is clip1, slot 6 is clip6.
const platform::AssetHandle<platform::AnimationClip>& ClipSlot(const BasicMoveInfo& move, int slot) {
    // Numbers outside 1 to 5 all fall through to clip6, so callers keep the slot within 1 to
    // kClipSlots.
    switch (slot) {
        case 1: return move.clip1;
        case 2: return move.clip2;
        case 3: return move.clip3;
        case 4: return move.clip4;
        case 5: return move.clip5;
        default: return move.clip6;
    }
}

std::string ExtraClipName(const std::string& name, int slot) { return name + "_" + std::to_string(slot); }

// One stable pass of the move ordering, ascending by an integer key.
template <class Key>
void StableSortBy(MoveList& moves, Key key) {
    // Stability lets several passes build one ordering: a later pass decides first, and moves
    // equal under its key keep the order of the passes before it. The key dereferences each entry,
    // so the list must hold no empty reference by now.
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const DataRef<PlimMoveInfo>& a, const DataRef<PlimMoveInfo>& b) { return key(*a) < key(*b); });
}

// Foward and Back are the two inputs that count as a direction here; a list holding neither, the
// empty one included, gives false.
bool HasDirection(const std::vector<CommandInput>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(),
                       [](CommandInput input) { return input == CommandInput::Foward || input == CommandInput::Back; });
}

}  // namespace

// ---- Set-up ----

void PlimMoveSetScript::Awake() {
    // The controls component is looked up on the parent object, while the hit boxes sit beside
    // this component. Without a parent or controls, Awake stops before any stance is loaded and
    // the move lists stay null.
    if (auto* parent = transform()->parent()) controlsScript = parent->gameObject()->GetComponent<PlimControlsScript>();
    hitBoxesScript = GetComponent<PlimHitBoxesScript>();
    // Gives each input an entry of 0. The cast relies on CommandInput values running from 0
    // without gaps.
    for (std::size_t i = 0; i < EnumCount<CommandInput>(); ++i) chargeValues[static_cast<CommandInput>(i)] = 0;
    PlimCharacterInfo* character = controlsScript ? controlsScript->myInfo : nullptr;
    if (!character) return;
    // Start from a stance no set uses by default, so loading the first stance is never skipped.
    character->currentCombatStance = CombatStance::Stance10;
    ChangeMoveStances(CombatStance::Stance1);
}

void PlimMoveSetScript::Start() {
    // StateMachine() returns a player only when controlsScript is set, so reading the mirror needs
    // no further check. A mirror of 1 gives true, while -1 and 0 give false.
    if (auto* player = StateMachine()) player->SetMirror(controlsScript->mirror > 0);
}

// ---- Stances and lists ----

void PlimMoveSetScript::ChangeMoveStances(CombatStance stance) {
    PlimCharacterInfo* character = controlsScript ? controlsScript->myInfo : nullptr;
    // Asking for the stance already loaded does nothing, which spares a rebuild of the player and
    // leaves the running clip alone.
    if (!character || stance == character->currentCombatStance.get()) return;
    const auto set = std::find_if(character->moves.begin(), character->moves.end(),
                                  [&](const MoveSetData& data) { return data.combatStance == stance; });
    // When the character has no set for the stance, the old lists, player and current stance all
    // stay as they were.
    if (set == character->moves.end()) return;

    // These pointers lead into the character's own set rather than to a copy, so the sets must
    // stay in place while the stance is loaded. Erasing and sorting through moves changes the
    // character's record.
    basicMoves = &set->basicMoves;
    attackMoves = moves = &set->attackMoves;
    // The order of these steps matters. The warnings come first and skip empty entries, the
    // rebuild then erases those entries, and only after that can OrderMoves dereference every
    // element. The cinematic clips below must also wait for the rebuild, because it replaces the
    // player they are added to.
    WarnAboutMoves();
    RebuildAnimationControl();

    const auto cinematic = [&](const DataRef<PlimMoveInfo>& authored, const char* name, std::shared_ptr<MoveInstance>& slot) {
        if (!authored) return;
        // The instance is built under the fixed name, the same one its clip is registered with,
        // whatever the authored move is called. A set without this cinematic returns above and
        // leaves the slot's earlier value in place.
        slot = std::make_shared<MoveInstance>(*authored, name);
        AddClip(slot->animationClip, name, slot->animationSpeed, slot->wrapMode);
    };
    cinematic(set->cinematicIntro, "Intro", intro);
    cinematic(set->cinematicOutro, "Outro", outro);

    // Recorded after loading has gone through, so a request that returned early can be made again.
    character->currentCombatStance = stance;
    OrderMoves();
}

void PlimMoveSetScript::WarnAboutMoves() const {
    const float executionTiming = controlsScript->myInfo->executionTiming;
    for (const auto& move : *moves) {
        if (!move) continue;
        const std::string described = MoveAssetName(move) + " (" + move->moveName + ")";
        // Equality is reported too: with an execution timing of 0.3, a charge timing of 0.3 draws
        // the warning and 0.31 does not.
        if (move->chargeMove && move->chargeTiming <= executionTiming)
            platform::Log::Warning("Warning: " + described + " charge timing must be higher then the character's execution timing.");
        for (const auto& other : *moves) {
            // Entries naming the same asset are not compared, so a move listed twice stays silent.
            // Two different assets sharing a moveName are reported twice, once from each side.
            if (!other || MoveAssetName(other) == MoveAssetName(move) || other->moveName != move->moveName) continue;
            platform::Log::Warning("Warning: " + described + " has the same name as " + MoveAssetName(other) + " (" +
                                   other->moveName + ")");
        }
    }
}

// Longest sequence first; then more opponent state conditions, opponent and own basic-move
// limitations, direction-less multi-button moves, longer execution; full ties in reverse order.
void PlimMoveSetScript::OrderMoves() {
    // The passes run from the least to the most important key, and the reversal turns ascending
    // into descending. Sequence lengths 0, 3 and 2 are sorted to 0, 2, 3 and end as 3, 2, 0, so a
    // long sequence is met before a shorter one that its inputs might also satisfy.
    StableSortBy(*moves, [](const PlimMoveInfo& m) { return m.buttonExecution.size(); });
    StableSortBy(*moves, [](const PlimMoveInfo& m) { return m.buttonExecution.size() > 1 && !HasDirection(m.buttonExecution) ? 1 : 0; });
    StableSortBy(*moves, [](const PlimMoveInfo& m) { return m.selfConditions.basicMoveLimitation.size(); });
    StableSortBy(*moves, [](const PlimMoveInfo& m) { return m.opponentConditions.basicMoveLimitation.size(); });
    StableSortBy(*moves, [](const PlimMoveInfo& m) { return m.opponentConditions.possibleMoveStates.size(); });
    StableSortBy(*moves, [](const PlimMoveInfo& m) { return m.buttonSequence.size(); });
    std::reverse(moves->begin(), moves->end());
}

std::shared_ptr<MoveInstance> PlimMoveSetScript::GetIntro() const { return InstantiateMove(intro.get()); }
std::shared_ptr<MoveInstance> PlimMoveSetScript::GetOutro() const { return InstantiateMove(outro.get()); }

// Answers false until a stance has been loaded, since moves is still null then.
bool PlimMoveSetScript::HasMove(const std::string& moveName) const { return moves && SearchMove(moveName, *moves); }

// ---- The animation player ----

void PlimMoveSetScript::RebuildAnimationControl() {
    PlimCharacterInfo& character = *controlsScript->myInfo;
    platform::SceneObject& model = *gameObject();
    // Old components are removed before new ones are added, so the model does not end up with two
    // animators driving it after a stance change.
    if (auto* legacyAnimation = model.GetComponent<platform::LegacyAnimation>()) platform::Scene::RemoveNow(legacyAnimation);
    if (auto* animator = model.GetComponent<platform::Animator>()) platform::Scene::RemoveNow(animator);
    if (auto* previous = stateMachineControl.get()) platform::Scene::RemoveNow(previous);
    stateMachineControl = nullptr;

    // This writes the flow into the character's record, so the forced value also holds for later
    // rebuilds. It must come before the player is set up, because both branches read animationFlow
    // below.
    if (PlimArvex::isNetworkAddonInstalled && FighterConfig().networkOptions.forceAnimationControl)
        character.animationFlow = AnimationFlow::ArvexEngine;

    if (character.animationType == AnimationType::StateMachine) {
        model.AddComponent<platform::Animator>()->SetAvatar(platform::AnimationAssets::Loaded(character.avatar));
        auto* player = model.AddComponent<PlimStateMachineControl>();
        // The reference has to be stored before any AddClip call: AddClip finds its player through
        // StateMachine(), which would still return null.
        stateMachineControl = player;
        player->defaultTransitionDuration = character.blendingTime;
        // The idle clip serves as the looping default, with its own speed and the current
        // mirroring. It is registered again as "idle" through the table at the end.
        player->SetDefaultClip(platform::AnimationAssets::Loaded(basicMoves->idle.clip1).get(), "default", basicMoves->idle.animationSpeed,
                               platform::WrapMode::Loop, MirrorFlag());
        player->defaultWrapMode = platform::WrapMode::Once;
        if (character.animationFlow == AnimationFlow::ArvexEngine) player->overrideAnimatorUpdate = true;
    } else {
        auto* legacyAnimation = model.AddComponent<platform::LegacyAnimation>();
        legacyAnimation->clip = platform::AnimationAssets::Loaded(basicMoves->idle.clip1);
        legacyAnimation->wrapMode = platform::WrapMode::Once;
        // The previous legacy player stays on the model, unused: its handle to the clip component reads null.
        auto* player = model.AddComponent<arvex::LegacyControl>();
        legacyControl = player;
        if (character.animationFlow == AnimationFlow::ArvexEngine) player->overrideAnimatorUpdate = true;
    }

    // An entry that names no loadable move file would break every reader of the list: report it
    // and keep it out of the fighter's copy.
    const auto empty = std::remove_if(moves->begin(), moves->end(), [](const DataRef<PlimMoveInfo>& m) { return !m; });
    // remove_if has moved the valid entries to the front, so what is left up to the end has one
    // position for each empty entry. The loop therefore logs one error per entry without reading
    // the leftover elements.
    for (auto it = empty; it != moves->end(); ++it)
        platform::Log::Error("Error: You have an empty move file in your character editor.");
    moves->erase(empty, moves->end());
    // Attack moves are registered under their asset name, not their moveName, which is why two
    // moves sharing a moveName can still have separate clips.
    for (const auto& move : *moves) AddClip(move->animationClip, MoveAssetName(move), move->animationSpeed, move->wrapMode);

    for (const auto& slot : kBasicMoveOrder) RegisterBasicMove(basicMoves->Get(slot.id), slot.name, slot.id);
}

void PlimMoveSetScript::AddClip(const platform::AssetHandle<platform::AnimationClip>& clip, const std::string& name,
                                float speed, platform::WrapMode wrapMode) {
    // A clip that cannot be loaded is not registered with either player.
    const auto loaded = platform::AnimationAssets::Loaded(clip);
    if (!loaded) return;
    // At most one of these two calls happens, since each getter returns null unless the character
    // uses that kind of player.
    if (auto* player = StateMachine()) player->AddClip(loaded.get(), name, speed, wrapMode);
    if (auto* player = Legacy()) player->AddClip(loaded, name, speed, wrapMode);
}

void PlimMoveSetScript::RegisterBasicMove(BasicMoveInfo& move, const std::string& name, BasicMoveId id) {
    // The first clip decides whether the basic move exists: without it the extra clips are ignored
    // too, and name and reference are not written. Callers therefore test clip1 before playing a
    // basic move.
    if (move.clip1.empty()) return;
    move.name = name;
    move.reference = id;
    AddClip(move.clip1, name, move.animationSpeed, move.wrapMode);
    // The extra idle clips are rests between idles: each plays once.
    const platform::WrapMode extraWrapMode = name == "idle" ? platform::WrapMode::Once : move.wrapMode;
    for (int slot = 2; slot <= kClipSlots; ++slot)
        if (!ClipSlot(move, slot).empty()) AddClip(ClipSlot(move, slot), ExtraClipName(name, slot), move.animationSpeed, extraWrapMode);
}

// Compares against the character's record at the moment of the call, so a player left over from
// the other kind is not picked up.
bool PlimMoveSetScript::Uses(AnimationType type) const {
    const PlimCharacterInfo* character = controlsScript ? controlsScript->myInfo : nullptr;
    return character && character->animationType == type;
}

PlimStateMachineControl* PlimMoveSetScript::StateMachine() const {
    return Uses(AnimationType::StateMachine) ? stateMachineControl.get() : nullptr;
}

arvex::LegacyControl* PlimMoveSetScript::Legacy() const {
    return Uses(AnimationType::Legacy) ? legacyControl.get() : nullptr;
}

bool PlimMoveSetScript::MirrorFlag() const {
    return controlsScript && controlsScript->mirror >= 1 && RotationOptions().autoMirror;
}

// ---- Basic moves ----

void PlimMoveSetScript::PlayBasicMove(const BasicMoveInfo& move) { PlayBasicMove(move, move.name, true); }

void PlimMoveSetScript::PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName) {
    PlayBasicMove(move, clipName, true);
}

void PlimMoveSetScript::PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName, bool replay) {
    if (!controlsScript || !controlsScript->myInfo) return;
    // A value above -1 was left by the previous basic move's blendingOut and takes precedence over
    // this move's own blendingIn. It also starts the clip anew whatever replay says, then is used
    // up.
    if (overrideNextBlendingValue > -1) {
        const float blend = overrideNextBlendingValue;
        PlayBasicMove(move, clipName, blend, true);
        overrideNextBlendingValue = -1;
    } else {
        const float blend = move.overrideBlendingIn ? move.blendingIn : controlsScript->myInfo->blendingTime;
        PlayBasicMove(move, clipName, blend, replay);
    }
    // Has to follow the reset above, or the value meant for the next basic move would be lost.
    // With a blendingOut of 0.2, the next basic move played through this overload blends over 0.2,
    // and the one after it returns to its own setting.
    if (move.overrideBlendingOut) overrideNextBlendingValue = move.blendingOut;
}

// The type of the third argument selects the overload: a bool means replay, a float means blending
// time. An int or a double converts equally well to both and does not compile. The forms taking a
// blending time neither use nor set overrideNextBlendingValue.
void PlimMoveSetScript::PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName, float blendingTime) {
    PlayBasicMove(move, clipName, blendingTime, true);
}

void PlimMoveSetScript::PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName, float blendingTime, bool replay) {
    // With replay off, a clip already playing is left to run, and its sound, particle effect and
    // head-look setting are not triggered again.
    if (!controlsScript || (!replay && IsAnimationPlaying(clipName, 0))) return;
    PlayAnimation(clipName, blendingTime, 0);
    controlsScript->ToggleHeadLook(!move.disableHeadLook);
    PlayBasicMoveEffects(move);
}

void PlimMoveSetScript::PlayBasicMoveEffects(const BasicMoveInfo& move) {
    PlimArvex::PlaySound(move.soundEffects);
    // PlayBasicMove has already checked controlsScript, so it is used here directly. The reference
    // was filled in when the move was registered.
    controlsScript->currentBasicMove = move.reference;
    const ParticleInfo& effect = move.particleEffect;
    if (effect.prefab.empty()) return;
    // The x offset follows the mirroring: an authored 0.5 stays 0.5 when mirror is -1 and becomes
    // -0.5 when mirror is 1.
    const glm::vec3 offset(effect.offSet.x * static_cast<float>(-controlsScript->mirror), effect.offSet.y, effect.offSet.z);
    const glm::vec3 bodyPart = hitBoxesScript ? hitBoxesScript->GetPosition(effect.bodyPart) : transform()->position();
    const glm::vec3 position = bodyPart + offset;
    platform::SceneObject* instance = platform::Scene::Instantiate(effect.prefab.name(), position, glm::quat(1, 0, 0, 0));
    if (!instance) return;
    // A sticking effect becomes a child of this object and moves along with it; otherwise it stays
    // where it was spawned. Both kinds are destroyed after the effect's duration.
    if (effect.stick) instance->transform().SetParent(transform());
    platform::Scene::Destroy(instance, effect.duration);
}

bool PlimMoveSetScript::IsBasicMovePlaying(const BasicMoveInfo& move) const {
    // Any of the move's clips counts, so a fighter resting in "idle_3" is still playing idle and
    // callers will not restart it.
    for (int slot = 1; slot <= kClipSlots; ++slot)
        if (!ClipSlot(move, slot).empty() && IsAnimationPlaying(GetAnimationString(move, slot), 0)) return true;
    return false;
}

std::string PlimMoveSetScript::GetAnimationString(const BasicMoveInfo& move, int clipNumber) {
    // An unset slot falls back to the main clip's name, so the result does not name an extra clip
    // that has no asset.
    if (clipNumber < 2 || clipNumber > kClipSlots || ClipSlot(move, clipNumber).empty()) return move.name;
    return ExtraClipName(move.name, clipNumber);
}

// ---- Animation front end ----

void PlimMoveSetScript::PlayAnimation(const std::string& name, float blendingTime) { PlayAnimation(name, blendingTime, 0); }

void PlimMoveSetScript::PlayAnimation(const std::string& name, float blendingTime, float normalizedTime) {
    if (auto* player = StateMachine()) player->Play(name, blendingTime, normalizedTime, MirrorFlag());
    if (auto* player = Legacy()) player->Play(name, blendingTime, normalizedTime);
}

bool PlimMoveSetScript::IsAnimationPlaying(const std::string& name) const { return IsAnimationPlaying(name, 0); }

bool PlimMoveSetScript::IsAnimationPlaying(const std::string& name, float weight) const {
    // The weight reaches the state-machine player alone; the legacy player is asked by name and
    // ignores it.
    if (const auto* player = StateMachine()) return player->IsPlaying(name, weight);
    const auto* player = Legacy();
    return player && player->IsPlaying(name);
}

float PlimMoveSetScript::GetAnimationSpeed() const {
    // WithPlayer compiles the lambda against both player types, so a method used in one must exist
    // on both and return the same type. The same goes for the forwarding methods below.
    return WithPlayer([](auto& player) { return player.GetSpeed(); });
}

float PlimMoveSetScript::GetAnimationSpeed(const std::string& name) const {
    return WithPlayer([&](auto& player) { return player.GetSpeed(name); });
}

void PlimMoveSetScript::SetAnimationSpeed(float speed) {
    // Anything below 1 counts as paused, so slow motion at 0.5 sets the flag too. Going back to 1
    // through this method does not clear it; RestoreAnimationSpeed does. The overload for a named
    // clip leaves the flag alone.
    if (speed < 1) animationPaused = true;
    WithPlayer([&](auto& player) { player.SetSpeed(speed); });
}

void PlimMoveSetScript::SetAnimationSpeed(const std::string& name, float speed) {
    WithPlayer([&](auto& player) { player.SetSpeed(name, speed); });
}

void PlimMoveSetScript::SetAnimationNormalizedSpeed(const std::string& name, float speed) {
    WithPlayer([&](auto& player) { player.SetNormalizedSpeed(name, speed); });
}

void PlimMoveSetScript::RestoreAnimationSpeed() {
    WithPlayer([&](auto& player) {
        player.RestoreSpeed();
        const std::shared_ptr<MoveInstance>& move = controlsScript->currentMove;
        // If another clip is playing, its position says nothing about the running move, so the
        // move's frame is kept.
        if (!move || !player.IsPlaying(move->name)) return;
        // Halves go to the even neighbour (the default rounding mode, never changed here).
        const int frame = static_cast<int>(std::nearbyint(GetCurrentClipPosition() * static_cast<float>(move->totalFrames)));
        // Frame and tick are set together so that both continue from the same point. At position
        // 0.5, a move of 25 frames gives 12.5 and lands on frame 12, while one of 27 frames gives
        // 13.5 and lands on 14.
        move->currentFrame = frame;
        move->currentTick = static_cast<float>(frame);
    });
    animationPaused = false;
}

float PlimMoveSetScript::GetAnimationLengh(const std::string& name) const {
    return WithPlayer([&](auto& player) {
        const auto record = player.GetAnimationData(name);
        return record && record->clip ? record->clip->length() : 0.0f;
    });
}

bool PlimMoveSetScript::AnimationExists(const std::string& name) const {
    return WithPlayer([&](auto& player) { return player.GetAnimationData(name) != nullptr; });
}

float PlimMoveSetScript::GetCurrentClipPosition() const {
    return WithPlayer([](auto& player) { return player.GetCurrentClipPosition(); });
}

void PlimMoveSetScript::SetAnimationPosition(const std::string&, float position) {
    // The name is ignored: the position applies to the player's current clip, so callers must have
    // started the intended clip first.
    WithPlayer([&](auto& player) { player.SetCurrentClipPosition(position); });
}

void PlimMoveSetScript::StopAnimation(const std::string& name) {
    // The state-machine player is stopped as a whole, whereas the legacy player stops the named
    // clip.
    if (auto* player = StateMachine()) player->Stop();
    if (auto* player = Legacy()) player->Stop(name);
}

void PlimMoveSetScript::SetStateMachineMirror(bool mirror) {
    // Does nothing for a character on the legacy player, since StateMachine() is null then.
    if (auto* player = StateMachine()) player->SetMirror(mirror, RotationOptions().mirrorBlending, true);
}

// The state-machine player plays a reversed move on its reversing controller, which already turns
// the position around; the legacy player runs the clip backwards from the position it is given.
float PlimMoveSetScript::GetAnimationNormalizedTime(int frame, const PlimMoveInfo* move) const {
    // Frame 15 of 60 gives 0.25. With a negative animationSpeed the legacy player gets 0.75
    // instead, and the state-machine player still gets 0.25. The check on totalFrames prevents a
    // division by zero.
    if (!move || move->totalFrames <= 0) return 0;
    const float position = static_cast<float>(frame) / static_cast<float>(move->totalFrames);
    const bool legacy = controlsScript && controlsScript->myInfo && controlsScript->myInfo->animationType == AnimationType::Legacy;
    return move->animationSpeed < 0 && legacy ? 1 - position : position;
}

float PlimMoveSetScript::GetAnimationTime(int frame, const PlimMoveInfo* move) const {
    if (!move) return 0;
    // A move at speed 2 has reached 1 second of its clip at frame 30 when running at 60 frames per
    // second.
    const float time = move->animationSpeed * (static_cast<float>(frame) / static_cast<float>(EffectiveFps(FighterConfig())));
    if (move->animationSpeed >= 0) return time;
    const auto clip = platform::AnimationAssets::Loaded(move->animationClip);
    // For a reversed move the time is negative and counts back from the clip's end: speed -1,
    // frame 30 at 60 frames per second and a 2-second clip give 2 - 0.5 = 1.5. An unloadable clip
    // counts as length 0.
    return (clip ? clip->length() : 0) + time;
}

}  // namespace arvex
