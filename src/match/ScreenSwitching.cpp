// The manager's screen switches, the screen on show, and leaving a battle.
#include <string>

#include "match/PlimArvex.h"
#include "match/ScreenWorkers.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/net/Ads.h"
#include "screens/PlimArvexScreen.h"
#include "screens/PlimStoryModeScreen.h"

namespace arvex {
namespace {

const GameGUI& Gui() { return ScreenWorkers::Gui(); }

float DefaultFade() { return Gui().defaultFadeDuration; }

void Switch(float fadeTime, ScreenWorkers::Worker worker) { ScreenWorkers::FadeOutThen(fadeTime, worker); }

// An object already marked for destruction has been hidden: a fall-back chain that reaches the same
// screen or HUD again in one frame must not hide it twice (nor request a second advertisement).
bool Hidden(const platform::Component* component) { return component->gameObject()->pendingDestroy(); }

void StartMode(GameMode mode, bool cpu1, bool cpu2, float fadeTime) {
    PlimArvex::gameMode = mode;
    PlimArvex::SetCPU(1, cpu1);
    PlimArvex::SetCPU(2, cpu2);
    PlimArvex::StartCharacterSelectionScreen(fadeTime);
}

}  // namespace

void PlimArvex::StartIntroScreen() { StartIntroScreen(DefaultFade()); }
void PlimArvex::StartIntroScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::Intro); }
void PlimArvex::StartMainMenuScreen() { StartMainMenuScreen(DefaultFade()); }
void PlimArvex::StartMainMenuScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::MainMenu); }
void PlimArvex::StartOptionsScreen() { StartOptionsScreen(DefaultFade()); }
void PlimArvex::StartOptionsScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::Options); }
void PlimArvex::StartCreditsScreen() { StartCreditsScreen(DefaultFade()); }
void PlimArvex::StartCreditsScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::Credits); }
void PlimArvex::StartVersusModeScreen() { StartVersusModeScreen(DefaultFade()); }
void PlimArvex::StartVersusModeScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::VersusMode); }
void PlimArvex::StartCharacterSelectionScreen() { StartCharacterSelectionScreen(DefaultFade()); }
void PlimArvex::StartCharacterSelectionScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::CharacterSelection); }
void PlimArvex::StartStageSelectionScreen() { StartStageSelectionScreen(DefaultFade()); }
void PlimArvex::StartStageSelectionScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StageSelection); }
void PlimArvex::StartLoadingBattleScreen() { StartLoadingBattleScreen(DefaultFade()); }
void PlimArvex::StartLoadingBattleScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::LoadingBattle); }
void PlimArvex::StartGame() { StartGame(DefaultFade()); }
void PlimArvex::StartGame(float fadeTime) { Switch(fadeTime, ScreenWorkers::Battle); }
void PlimArvex::StartVersusModeAfterBattleScreen() { StartVersusModeAfterBattleScreen(0); }
void PlimArvex::StartVersusModeAfterBattleScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::VersusModeAfterBattle); }
void PlimArvex::StartStoryModeContinueScreen() { StartStoryModeContinueScreen(DefaultFade()); }
void PlimArvex::StartStoryModeContinueScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StoryModeContinue); }
void PlimArvex::StartStoryModeGameOverScreen() { StartStoryModeGameOverScreen(DefaultFade()); }
void PlimArvex::StartStoryModeGameOverScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StoryModeGameOver); }
void PlimArvex::StartStoryModeCongratulationsScreen() { StartStoryModeCongratulationsScreen(DefaultFade()); }
void PlimArvex::StartStoryModeCongratulationsScreen(float fadeTime) {
    Switch(fadeTime, ScreenWorkers::StoryModeCongratulations);
}
void PlimArvex::StartStoryModeEndingScreen() { StartStoryModeEndingScreen(DefaultFade()); }
void PlimArvex::StartStoryModeEndingScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StoryModeEnding); }
void PlimArvex::StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& conversation) {
    StartStoryModeConversationBeforeBattleScreen(conversation, DefaultFade());
}
void PlimArvex::StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& conversation, float fadeTime) {
    ScreenWorkers::FadeOutThen(fadeTime, [conversation](float t) { ScreenWorkers::ConversationBeforeBattle(conversation, t); });
}
void PlimArvex::StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& conversation) {
    StartStoryModeConversationAfterBattleScreen(conversation, DefaultFade());
}
void PlimArvex::StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& conversation, float fadeTime) {
    ScreenWorkers::FadeOutThen(fadeTime, [conversation](float t) { ScreenWorkers::ConversationAfterBattle(conversation, t); });
}
void PlimArvex::StartNetworkGameScreen() { StartNetworkGameScreen(DefaultFade()); }
void PlimArvex::StartNetworkGameScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::NetworkGame); }
void PlimArvex::StartHostGameScreen() { StartHostGameScreen(DefaultFade()); }
void PlimArvex::StartHostGameScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::HostGame); }
void PlimArvex::StartJoinGameScreen() { StartJoinGameScreen(DefaultFade()); }
void PlimArvex::StartJoinGameScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::JoinGame); }
void PlimArvex::StartConnectionLostScreen() { StartConnectionLostScreen(DefaultFade()); }
void PlimArvex::StartConnectionLostScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::ConnectionLost); }

// Starting straight into a battle skips the stage selection: the first stage stands in for it, or
// the quick start could never build a battle. The loading-battle screen still shows when there is one.
void PlimArvex::StartLoadingBattleWorker(float fadeTime) {
    if (!config->selectedStage && !config->stages.empty()) SetStage(&config->stages.front());
    ScreenWorkers::LoadingBattle(fadeTime);
}

void PlimArvex::StartPlayerVersusPlayer() { StartPlayerVersusPlayer(DefaultFade()); }
void PlimArvex::StartPlayerVersusPlayer(float fadeTime) { StartMode(GameMode::VersusMode, false, false, fadeTime); }
void PlimArvex::StartPlayerVersusCpu() { StartPlayerVersusCpu(DefaultFade()); }
void PlimArvex::StartPlayerVersusCpu(float fadeTime) { StartMode(GameMode::VersusMode, false, true, fadeTime); }
void PlimArvex::StartCpuVersusCpu() { StartCpuVersusCpu(DefaultFade()); }
void PlimArvex::StartCpuVersusCpu(float fadeTime) { StartMode(GameMode::VersusMode, true, true, fadeTime); }
void PlimArvex::StartTrainingMode() { StartTrainingMode(DefaultFade()); }
void PlimArvex::StartTrainingMode(float fadeTime) { StartMode(GameMode::TrainingRoom, false, false, fadeTime); }

bool PlimArvex::ShowScreen(const ScreenTemplate& screenTemplate, platform::BoundAction followUp) {
    if (!ScreenWorkers::Available(screenTemplate)) return false;
    OnScreenChanged.Raise(currentScreen.get(), &screenTemplate);
    PlimArvexScreen* screen = ScreenWorkers::InstantiateScreen(screenTemplate);
    if (screen == nullptr) return false;
    currentScreen = screen;
    if (auto* storyScreen = dynamic_cast<PlimStoryModeScreen*>(screen)) storyScreen->nextScreenAction = std::move(followUp);
    screen->OnShow();
    return true;
}

void PlimArvex::HideScreen(PlimArvexScreen* screen) {
    if (screen == nullptr || Hidden(screen)) return;
    screen->OnHide();
    platform::Scene::Destroy(screen->gameObject());
}

void PlimArvex::EndGame() {
    // As at start-up, a configuration without a step rate leaves the engine's timing alone.
    if (config->fps > 0) platform::Time::SetTimeScale(config->gameSpeed);
    gameRunning = false;
    newRoundCast = false;
    if (PlimArvexScreen* hud = battleGUI.get(); hud != nullptr && !Hidden(hud)) {
        hud->OnHide();
        platform::Scene::Destroy(hud->gameObject());
        platform::Ads::ShowInterstitial();
        platform::Log::Info("Interstitial advertisement requested");
    }
    if (gameEngine) {
        platform::Scene::Destroy(gameEngine);
        gameEngine = nullptr;
    }
}

const ScreenTemplate& PlimArvex::GetIntroScreen() { return Gui().introScreen; }
const ScreenTemplate& PlimArvex::GetMainMenuScreen() { return Gui().mainMenuScreen; }
const ScreenTemplate& PlimArvex::GetOptionsScreen() { return Gui().optionsScreen; }
const ScreenTemplate& PlimArvex::GetCreditsScreen() { return Gui().creditsScreen; }
const ScreenTemplate& PlimArvex::GetCharacterSelectionScreen() { return Gui().characterSelectionScreen; }
const ScreenTemplate& PlimArvex::GetStageSelectionScreen() { return Gui().stageSelectionScreen; }
const ScreenTemplate& PlimArvex::GetLoadingBattleScreen() { return Gui().loadingBattleScreen; }
const ScreenTemplate& PlimArvex::GetBattleGUI() { return Gui().battleGUI; }
const ScreenTemplate& PlimArvex::GetVersusModeScreen() { return Gui().versusModeScreen; }
const ScreenTemplate& PlimArvex::GetVersusModeAfterBattleScreen() { return Gui().versusModeAfterBattleScreen; }
const ScreenTemplate& PlimArvex::GetStoryModeContinueScreen() { return Gui().storyModeContinueScreen; }
const ScreenTemplate& PlimArvex::GetStoryModeGameOverScreen() { return Gui().storyModeGameOverScreen; }
const ScreenTemplate& PlimArvex::GetStoryModeCongratulationsScreen() { return Gui().storyModeCongratulationsScreen; }
const ScreenTemplate& PlimArvex::GetNetworkGameScreen() { return Gui().networkGameScreen; }
const ScreenTemplate& PlimArvex::GetHostGameScreen() { return Gui().hostGameScreen; }
const ScreenTemplate& PlimArvex::GetJoinGameScreen() { return Gui().joinGameScreen; }
const ScreenTemplate& PlimArvex::GetConnectionLostScreen() { return Gui().connectionLostScreen; }

}  // namespace arvex
