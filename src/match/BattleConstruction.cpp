#include "match/BattleConstruction.h"

#include <string>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "match/ScreenWorkers.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/net/Ads.h"
#include "platform/render/Shader.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/PlimCameraScript.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {
namespace {

// Each switched-on walk, then its line when preloads are logged, so the first use of an effect,
// a projectile or a model in the battle does not stall.
void PreloadBattleTemplates(const PlimGlobalInfo& config) {
    const auto preload = [&config](bool wanted, const auto* object, const char* loaded) {
        if (!wanted) return;
        PlimArvex::PreloadTemplates(object);
        if (config.debugOptions.preloadedObjects) platform::Log::Info(loaded);
    };
    preload(config.preloadHitEffects, config.hitOptions ? &*config.hitOptions : nullptr, "Hit Effects Loaded");
    preload(config.preloadStage, config.selectedStage.get(), "Stage Loaded");
    preload(config.preloadCharacter1, config.player1Character.get(), "Character 1 Loaded");
    preload(config.preloadCharacter2, config.player2Character.get(), "Character 2 Loaded");
}

// The HUD from its template, or a plain screen standing in for it so the battle still runs.
void BuildBattleGui() {
    PlimArvexScreen* hud = ScreenWorkers::InstantiateScreen(ScreenWorkers::Gui().battleGUI);
    if (hud == nullptr) {
        platform::Log::Error(std::string("Battle GUI not found!") + ScreenWorkers::kPrefabHint);
        hud = platform::Scene::CreateObject("BattleGUI", ScreenWorkers::CanvasTransform())->AddComponent<PlimArvexScreen>();
    }
    PlimArvex::battleGUI = hud;
    hud->OnShow();
}

// A stage whose template is missing is reported and left out; the fight goes on without it.
void BuildStage(const StageOptions& stage, platform::SceneObject& game) {
    const bool built = ScreenWorkers::Available(stage.prefab) &&
                       platform::Scene::Instantiate(stage.prefab.name(), &game.transform()) != nullptr;
    if (!built) platform::Log::Error(std::string("Stage prefab not found!") + ScreenWorkers::kPrefabHint);
}

// The file the character of `player` was read from, for the messages: the stored character of a
// battle started at once (also when it could not be read), else the roster's entry; empty when unknown.
std::string CharacterFile(const PlimGlobalInfo& config, int player) {
    const PlimCharacterInfo* chosen = (player == 1 ? config.player1Character : config.player2Character).get();
    const DataRef<PlimCharacterInfo>& stored = player == 1 ? config.p1CharStorage : config.p2CharStorage;
    if (stored.get() == chosen && (chosen || config.debugOptions.startGameImmediately)) return stored.name();
    for (const DataRef<PlimCharacterInfo>& entry : config.characters)
        if (chosen && entry.get() == chosen) return entry.name();
    return {};
}

bool FighterCanPlay(const PlimGlobalInfo& config, int player) {
    const PlimCharacterInfo* chosen = (player == 1 ? config.player1Character : config.player2Character).get();
    const std::string file = CharacterFile(config, player);
    const std::string who = "Player " + std::to_string(player) + " character" + (file.empty() ? "" : " '" + file + "'");
    if (!chosen) {
        if (file.empty()) platform::Log::Error("No character selected for player " + std::to_string(player) + ".");
        else platform::Log::Error(who + " cannot be played: the file could not be read");
        return false;
    }
    if (!ScreenWorkers::Available(chosen->characterPrefab)) {
        const std::string model = chosen->characterPrefab.name();
        platform::Log::Error(who + " cannot be played: " +
                             (model.empty() ? std::string("it names no model (characterPrefab)")
                                            : "its model '" + model + "' cannot be loaded"));
        return false;
    }
    return true;
}

platform::Ref<PlimControlsScript> BuildFighter(const char* name, platform::SceneObject& game) {
    platform::SceneObject* fighter = platform::Scene::CreateObject(name, &game.transform());
    auto* controls = fighter->AddComponent<PlimControlsScript>();
    fighter->AddComponent<PlimPhysicsScript>();
    return controls;
}

}  // namespace

bool BattleConstruction::FightersCanPlay() {
    const PlimGlobalInfo& config = *PlimArvex::config;
    const bool first = FighterCanPlay(config, 1);
    return FighterCanPlay(config, 2) && first;  // both said, not just the first that cannot
}

void BattleConstruction::Build() {
    // The one place a match's state is reset; the last battle was torn down just before.
    PlimArvex::state.match = MatchState{};
    BuildBattleGui();
    // Hidden while the battle is built; the next fixed step shows the UI again.
    if (platform::CanvasGroup* group = PlimArvex::canvasGroup.get()) group->alpha = 0;

    platform::SceneObject* game = platform::Scene::CreateObject("Game");
    PlimArvex::gameEngine = game;
    PlimArvex::cameraScript = game->AddComponent<PlimCameraScript>();

    PlimGlobalInfo& config = *PlimArvex::config;
    if (!config.selectedStage) return platform::Log::Error("No stage selected.");
    if (config.aiOptions.engine == AIEngine::FuzzyAI) {
        PlimArvex::SetFuzzyAI(1, config.player1Character.get());
        PlimArvex::SetFuzzyAI(2, config.player2Character.get());
    }

    // Full life and an empty gauge need no writing here: each fighter plays its own copy of its
    // character, and a copy starts with its run-time values at their defaults, life set at start.
    BuildStage(*config.selectedStage, *game);

    config.currentRound = 1;
    config.lockInputs = true;
    PlimArvex::SetTimer(config.roundOptions ? config.roundOptions->timer : RoundOptions{}.timer);
    PlimArvex::PauseTimer();

    PlimArvex::p1ControlsScript = BuildFighter("Player1", *game);
    PlimArvex::p2ControlsScript = BuildFighter("Player2", *game);
    PreloadBattleTemplates(config);
    if (config.warmAllShaders) platform::Shader::WarmupAll();
    PlimArvex::preloadVisited.clear();
}

void BattleConstruction::EndGame() {
    const PlimGlobalInfo& config = *PlimArvex::config;
    // As at start-up, a configuration without a step rate leaves the engine's timing alone; but a
    // pause is the game's own, and leaving the game from it ends it, or the next battle stands frozen.
    if (config.fps > 0 || platform::Time::timeScale() == 0) platform::Time::SetTimeScale(config.gameSpeed);
    PlimArvex::gameRunning = false;
    PlimArvex::newRoundCast = false;
    if (PlimArvexScreen* hud = PlimArvex::battleGUI.get(); hud != nullptr && !ScreenWorkers::Hidden(hud)) {
        hud->OnHide();
        platform::Scene::Destroy(hud->gameObject());
        platform::Ads::ShowInterstitial();
        platform::Log::Info("Interstitial advertisement requested");
    }
    if (PlimArvex::gameEngine) {
        platform::Scene::Destroy(PlimArvex::gameEngine);
        PlimArvex::gameEngine = nullptr;
    }
}

}  // namespace arvex
