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

platform::Ref<PlimControlsScript> BuildFighter(const char* name, platform::SceneObject& game) {
    platform::SceneObject* fighter = platform::Scene::CreateObject(name, &game.transform());
    auto* controls = fighter->AddComponent<PlimControlsScript>();
    fighter->AddComponent<PlimPhysicsScript>();
    return controls;
}

}  // namespace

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
    if (!config.player1Character) return platform::Log::Error("No character selected for player 1.");
    if (!config.player2Character) return platform::Log::Error("No character selected for player 2.");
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
    // As at start-up, a configuration without a step rate leaves the engine's timing alone.
    if (config.fps > 0) platform::Time::SetTimeScale(config.gameSpeed);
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
