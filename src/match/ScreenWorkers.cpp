#include "match/ScreenWorkers.h"

#include <string>
#include <utility>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/Color.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/PlimCameraFade.h"
#include "presentation/PlimCameraScript.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {
namespace {

using platform::LogLevel;

constexpr const char* kPrefabHint = " Make sure you have set the prefab correctly in the Global Editor";

const GameGUI& Gui() { return ScreenWorkers::Gui(); }

const CharacterStory* Story() { return PlimArvex::storyModeProgress.characterStory; }
const ScreenTemplate& StoryOpening() {
    static const ScreenTemplate none;
    return Story() ? Story()->opening : none;
}
const ScreenTemplate& StoryEnding() {
    static const ScreenTemplate none;
    return Story() ? Story()->ending : none;
}

void FadeBackIn(float t) { PlimCameraFade::StartAlphaFade(platform::Color::Black(), true, t); }

void LeaveCurrentScreen(float t, bool endGame) {
    FadeBackIn(t);
    if (endGame) PlimArvex::EndGame();
    PlimArvex::HideScreen(PlimArvex::currentScreen.get());
}

// The fixed line a missing template writes; no text means the switch falls back silently.
struct MissingLine {
    LogLevel level = LogLevel::Info;
    const char* text = nullptr;
};

void Report(const MissingLine& missing) {
    if (missing.text) platform::Log::Write(missing.level, std::string(missing.text) + kPrefabHint);
}

// The common worker: leave the current screen, then show the template or say so and fall back.
void ShowOrFallBack(float t, const ScreenTemplate& screen, MissingLine missing, ScreenWorkers::Worker fallBack,
                    platform::BoundAction followUp = {}, bool endGame = true) {
    LeaveCurrentScreen(t, endGame);
    if (PlimArvex::ShowScreen(screen, std::move(followUp))) return;
    Report(missing);
    if (fallBack) fallBack(t);
}

// A follow-up opens the next switch with the worker's own time, so a chain of story screens halves
// its time at each step.
platform::BoundAction FollowUp(void (*next)(float), float t) {
    return platform::BoundAction([next, t] { next(t); });
}

// The network screens need the network add-on as well as their template.
void ShowNetworkScreen(float t, const ScreenTemplate& screen, const char* missingText) {
    LeaveCurrentScreen(t, true);
    if (!ScreenWorkers::Available(screen)) {
        Report({LogLevel::Error, missingText});
        ScreenWorkers::MainMenu(t);
    } else if (!PlimArvex::isNetworkAddonInstalled) {
        platform::Log::Warning("Network Addon not found!");
        ScreenWorkers::MainMenu(t);
    } else {
        PlimArvex::ShowScreen(screen);
    }
}

// A conversation that is not there costs no fade and hides nothing: its follow-up's worker does both.
void ShowConversation(float t, const ScreenTemplate& conversation, platform::BoundAction followUp,
                      ScreenWorkers::Worker fallBack) {
    if (!ScreenWorkers::Available(conversation)) return fallBack(t);
    LeaveCurrentScreen(t, true);
    if (!PlimArvex::ShowScreen(conversation, std::move(followUp))) fallBack(t);
}

platform::Transform* CanvasTransform() {
    platform::Canvas* canvas = PlimArvex::canvas.get();
    return canvas ? canvas->transform() : nullptr;
}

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
    PlimArvexScreen* hud = ScreenWorkers::InstantiateScreen(Gui().battleGUI);
    if (hud == nullptr) {
        platform::Log::Error(std::string("Battle GUI not found!") + kPrefabHint);
        hud = platform::Scene::CreateObject("BattleGUI", CanvasTransform())->AddComponent<PlimArvexScreen>();
    }
    PlimArvex::battleGUI = hud;
    hud->OnShow();
}

// A stage whose template is missing is reported and left out; the fight goes on without it.
void BuildStage(const StageOptions& stage, platform::SceneObject& game) {
    const bool built = ScreenWorkers::Available(stage.prefab) &&
                       platform::Scene::Instantiate(stage.prefab.name(), &game.transform()) != nullptr;
    if (!built) platform::Log::Error(std::string("Stage prefab not found!") + kPrefabHint);
}

platform::Ref<PlimControlsScript> BuildFighter(const char* name, platform::SceneObject& game) {
    platform::SceneObject* fighter = platform::Scene::CreateObject(name, &game.transform());
    auto* controls = fighter->AddComponent<PlimControlsScript>();
    fighter->AddComponent<PlimPhysicsScript>();
    return controls;
}

}  // namespace

void ScreenWorkers::FadeOutThen(float fadeTime, std::function<void(float)> worker) {
    const float half = fadeTime * 0.5f;
    PlimCameraFade::StartAlphaFade(platform::Color::Black(), false, half, 0,
                                   platform::BoundAction([worker = std::move(worker), half] { worker(half); }));
}

const GameGUI& ScreenWorkers::Gui() {
    const auto& config = PlimArvex::config;
    return config ? OptionsOrDefault(config->gameGUI) : OptionsOrDefault<GameGUI>();
}

PlimArvexScreen* ScreenWorkers::InstantiateScreen(const ScreenTemplate& screenTemplate) {
    if (!Available(screenTemplate)) return nullptr;
    platform::SceneObject* made = platform::Scene::Instantiate(screenTemplate.name(), CanvasTransform());
    if (made == nullptr) return nullptr;
    auto* screen = made->GetComponent<PlimArvexScreen>();
    if (screen == nullptr) {
        platform::Log::Error(screenTemplate.name() + ": the template's root carries no screen");
        platform::Scene::Destroy(made);
    }
    return screen;
}

bool ScreenWorkers::Available(const ScreenTemplate& screenTemplate) {
    return !screenTemplate.empty() && platform::Templates::Load(screenTemplate.name()) != nullptr;
}

void ScreenWorkers::Intro(float t) { ShowOrFallBack(t, Gui().introScreen, {}, MainMenu); }

void ScreenWorkers::MainMenu(float t) {
    ShowOrFallBack(t, Gui().mainMenuScreen, {LogLevel::Error, "Main Menu Screen not found!"}, nullptr);
}

void ScreenWorkers::Options(float t) {
    ShowOrFallBack(t, Gui().optionsScreen, {LogLevel::Error, "Options Screen not found!"}, MainMenu);
}

void ScreenWorkers::Credits(float t) {
    ShowOrFallBack(t, Gui().creditsScreen, {LogLevel::Info, "Credits screen not found!"}, MainMenu);
}

void ScreenWorkers::VersusMode(float t) {
    ShowOrFallBack(t, Gui().versusModeScreen, {LogLevel::Info, "Versus Mode Screen not found!"},
                   [](float time) { PlimArvex::StartPlayerVersusPlayer(time); });
}

void ScreenWorkers::CharacterSelection(float t) {
    ShowOrFallBack(t, Gui().characterSelectionScreen, {LogLevel::Error, "Character Selection Screen not found!"}, nullptr);
}

void ScreenWorkers::StageSelection(float t) {
    ShowOrFallBack(t, Gui().stageSelectionScreen, {LogLevel::Error, "Stage Selection Screen not found!"}, nullptr);
}

void ScreenWorkers::LoadingBattle(float t) {
    ShowOrFallBack(t, Gui().loadingBattleScreen, {LogLevel::Info, "Loading Battle Screen not found!"}, Battle);
}

void ScreenWorkers::VersusModeAfterBattle(float t) {
    ShowOrFallBack(t, Gui().versusModeAfterBattleScreen,
                   {LogLevel::Info, "Versus Mode \"After Battle\" Screen not found!"}, MainMenu, {}, false);
}

void ScreenWorkers::StoryModeContinue(float t) {
    ShowOrFallBack(t, Gui().storyModeContinueScreen, {LogLevel::Info, "Continue Screen not found!"}, MainMenu);
}

void ScreenWorkers::StoryModeGameOver(float t) {
    ShowOrFallBack(t, Gui().storyModeGameOverScreen, {LogLevel::Info, "Game Over Screen not found!"}, MainMenu,
                   FollowUp([](float time) { PlimArvex::StartMainMenuScreen(time); }, t));
}

void ScreenWorkers::StoryModeCongratulations(float t) {
    ShowOrFallBack(t, Gui().storyModeCongratulationsScreen, {LogLevel::Info, "Congratulations Screen not found!"},
                   StoryModeEnding, FollowUp([](float time) { PlimArvex::StartStoryModeEndingScreen(time); }, t));
}

void ScreenWorkers::StoryModeEnding(float t) {
    ShowOrFallBack(t, StoryEnding(), {LogLevel::Info, "Ending Screen not found!"}, Credits,
                   FollowUp([](float time) { PlimArvex::StartCreditsScreen(time); }, t));
}

void ScreenWorkers::StoryModeOpening(float t) {
    ShowOrFallBack(t, StoryOpening(), {LogLevel::Info, "Opening Screen not found!"}, StoryBattle,
                   FollowUp([](float time) { PlimArvex::StartStoryModeBattle(time); }, t));
}

void ScreenWorkers::ConversationBeforeBattle(const ScreenTemplate& conversation, float t) {
    ShowConversation(t, conversation, FollowUp([](float time) { PlimArvex::StartLoadingBattleScreen(time); }, t),
                     LoadingBattle);
}

void ScreenWorkers::ConversationAfterBattle(const ScreenTemplate& conversation, float t) {
    ShowConversation(t, conversation, FollowUp([](float time) { PlimArvex::StartStoryModeBattle(time); }, t),
                     StoryBattle);
}

void ScreenWorkers::NetworkGame(float t) { ShowNetworkScreen(t, Gui().networkGameScreen, "Network Game Screen not found!"); }
void ScreenWorkers::HostGame(float t) { ShowNetworkScreen(t, Gui().hostGameScreen, "Host Game Screen not found!"); }
void ScreenWorkers::JoinGame(float t) { ShowNetworkScreen(t, Gui().joinGameScreen, "Join To Game Screen not found!"); }
void ScreenWorkers::ConnectionLost(float t) {
    ShowNetworkScreen(t, Gui().connectionLostScreen, "Connection Lost Screen not found!");
}

void ScreenWorkers::Battle(float t) {
    LeaveCurrentScreen(t, true);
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

}  // namespace arvex
