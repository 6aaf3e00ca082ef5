/*
 * Turns requests for a screen, a battle or a game mode into a fade to black, followed by a
 * ScreenWorkers function that runs behind the black. A call without a time fills in a default and
 * forwards to the overload that takes one. The mode starters first write the game mode and CPU
 * flags into PlimArvex, so they are in place when the worker runs. The workers come back here
 * through ShowScreen and HideScreen, and PlimArvex::currentScreen links the two. Screens reach
 * these switches through a function pointer that is filled in at the end.
 */
#include "match/ScreenSwitching.h"

#include <optional>

#include "match/PlimArvex.h"
#include "match/ScreenWorkers.h"
#include "platform/Scene.h"
#include "screens/PlimArvexScreen.h"
#include "screens/PlimStoryModeScreen.h"

namespace arvex {
namespace {

const GameGUI& Gui() { return ScreenWorkers::Gui(); }

float DefaultFade() { return Gui().defaultFadeDuration; }

// The worker is a plain function pointer, so it carries no data of its own. With a fade time of
// 1.0, black is reached after 0.5 and the worker then gets 0.5 for the fade back in.
void Switch(float fadeTime, ScreenWorkers::Worker worker) { ScreenWorkers::FadeOutThen(fadeTime, worker); }

// Both seats are set each time, so that no CPU flag from an earlier mode stays behind. For player
// against CPU the flags are false and true: seat 1 is human and seat 2 is played by the CPU.
void StartMode(GameMode mode, bool cpu1, bool cpu2, float fadeTime) {
    PlimArvex::gameMode = mode;
    PlimArvex::SetCPU(1, cpu1);
    PlimArvex::SetCPU(2, cpu2);
    ScreenSwitching::StartCharacterSelectionScreen(fadeTime);
}

}  // namespace

void ScreenSwitching::StartIntroScreen() { StartIntroScreen(DefaultFade()); }
void ScreenSwitching::StartIntroScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::Intro); }
void ScreenSwitching::StartMainMenuScreen() { StartMainMenuScreen(DefaultFade()); }
void ScreenSwitching::StartMainMenuScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::MainMenu); }
void ScreenSwitching::StartOptionsScreen() { StartOptionsScreen(DefaultFade()); }
void ScreenSwitching::StartOptionsScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::Options); }
void ScreenSwitching::StartCreditsScreen() { StartCreditsScreen(DefaultFade()); }
void ScreenSwitching::StartCreditsScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::Credits); }
void ScreenSwitching::StartVersusModeScreen() { StartVersusModeScreen(DefaultFade()); }
void ScreenSwitching::StartVersusModeScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::VersusMode); }
void ScreenSwitching::StartCharacterSelectionScreen() { StartCharacterSelectionScreen(DefaultFade()); }
void ScreenSwitching::StartCharacterSelectionScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::CharacterSelection); }
void ScreenSwitching::StartStageSelectionScreen() { StartStageSelectionScreen(DefaultFade()); }
void ScreenSwitching::StartStageSelectionScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StageSelection); }
void ScreenSwitching::StartLoadingBattleScreen() { StartLoadingBattleScreen(DefaultFade()); }
void ScreenSwitching::StartLoadingBattleScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::LoadingBattle); }
void ScreenSwitching::StartGame() { StartGame(DefaultFade()); }
void ScreenSwitching::StartGame(float fadeTime) { Switch(fadeTime, ScreenWorkers::Battle); }
// The default here is 0 rather than the configured fade, so the worker is handed 0 for its fade
// back in as well.
void ScreenSwitching::StartVersusModeAfterBattleScreen() { StartVersusModeAfterBattleScreen(0); }
void ScreenSwitching::StartVersusModeAfterBattleScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::VersusModeAfterBattle); }
void ScreenSwitching::StartStoryModeContinueScreen() { StartStoryModeContinueScreen(DefaultFade()); }
void ScreenSwitching::StartStoryModeContinueScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StoryModeContinue); }
void ScreenSwitching::StartStoryModeGameOverScreen() { StartStoryModeGameOverScreen(DefaultFade()); }
void ScreenSwitching::StartStoryModeGameOverScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StoryModeGameOver); }
void ScreenSwitching::StartStoryModeCongratulationsScreen() { StartStoryModeCongratulationsScreen(DefaultFade()); }
void ScreenSwitching::StartStoryModeCongratulationsScreen(float fadeTime) {
    Switch(fadeTime, ScreenWorkers::StoryModeCongratulations);
}
void ScreenSwitching::StartStoryModeEndingScreen() { StartStoryModeEndingScreen(DefaultFade()); }
void ScreenSwitching::StartStoryModeEndingScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::StoryModeEnding); }
void ScreenSwitching::StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& conversation) {
    StartStoryModeConversationBeforeBattleScreen(conversation, DefaultFade());
}
void ScreenSwitching::StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& conversation, float fadeTime) {
    // A plain Worker could not carry the conversation, so this goes to FadeOutThen with a lambda.
    // It captures a copy because the worker may run after this call has returned, when the
    // caller's reference may no longer be valid.
    ScreenWorkers::FadeOutThen(fadeTime, [conversation](float t) { ScreenWorkers::ConversationBeforeBattle(conversation, t); });
}
void ScreenSwitching::StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& conversation) {
    StartStoryModeConversationAfterBattleScreen(conversation, DefaultFade());
}
void ScreenSwitching::StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& conversation, float fadeTime) {
    ScreenWorkers::FadeOutThen(fadeTime, [conversation](float t) { ScreenWorkers::ConversationAfterBattle(conversation, t); });
}
void ScreenSwitching::StartNetworkGameScreen() { StartNetworkGameScreen(DefaultFade()); }
void ScreenSwitching::StartNetworkGameScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::NetworkGame); }
void ScreenSwitching::StartHostGameScreen() { StartHostGameScreen(DefaultFade()); }
void ScreenSwitching::StartHostGameScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::HostGame); }
void ScreenSwitching::StartJoinGameScreen() { StartJoinGameScreen(DefaultFade()); }
void ScreenSwitching::StartJoinGameScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::JoinGame); }
void ScreenSwitching::StartConnectionLostScreen() { StartConnectionLostScreen(DefaultFade()); }
void ScreenSwitching::StartConnectionLostScreen(float fadeTime) { Switch(fadeTime, ScreenWorkers::ConnectionLost); }

// Starting straight into a battle skips the stage selection: the first stage stands in for it, or
// the quick start could never build a battle. The loading-battle screen still shows when there is one.
void ScreenSwitching::StartLoadingBattleWorker(float fadeTime) {
    const PlimGlobalInfo& config = *PlimArvex::config;
    // A stage that is already selected is kept. The test for an empty list is needed because
    // front() on an empty list is undefined; without stages the selection stays as it is.
    if (!config.selectedStage && !config.stages.empty()) PlimArvex::SetStage(&config.stages.front());
    // Calls the worker directly, with no fade to black before it, so it gets the whole fadeTime
    // instead of half.
    ScreenWorkers::LoadingBattle(fadeTime);
}

void ScreenSwitching::StartPlayerVersusPlayer() { StartPlayerVersusPlayer(DefaultFade()); }
void ScreenSwitching::StartPlayerVersusPlayer(float fadeTime) { StartMode(GameMode::VersusMode, false, false, fadeTime); }
void ScreenSwitching::StartPlayerVersusCpu() { StartPlayerVersusCpu(DefaultFade()); }
void ScreenSwitching::StartPlayerVersusCpu(float fadeTime) { StartMode(GameMode::VersusMode, false, true, fadeTime); }
void ScreenSwitching::StartCpuVersusCpu() { StartCpuVersusCpu(DefaultFade()); }
void ScreenSwitching::StartCpuVersusCpu(float fadeTime) { StartMode(GameMode::VersusMode, true, true, fadeTime); }
void ScreenSwitching::StartTrainingMode() { StartTrainingMode(DefaultFade()); }
void ScreenSwitching::StartTrainingMode(float fadeTime) { StartMode(GameMode::TrainingRoom, false, false, fadeTime); }

// The caller must have left the old screen already: this method overwrites currentScreen and
// neither hides nor destroys what it held. The result is what lets ShowOrFallBack and
// ShowConversation move on to a fall-back.
bool ScreenSwitching::ShowScreen(const ScreenTemplate& screenTemplate, platform::BoundAction followUp) {
    if (!ScreenWorkers::Available(screenTemplate)) return false;
    // Must come before currentScreen is replaced, since listeners get the screen being left, which
    // may be null, together with the template about to come up.
    PlimArvex::OnScreenChanged.Raise(PlimArvex::currentScreen.get(), &screenTemplate);
    PlimArvexScreen* screen = ScreenWorkers::InstantiateScreen(screenTemplate);
    if (screen == nullptr) return false;
    PlimArvex::currentScreen = screen;
    // The follow-up is stored when the screen is a PlimStoryModeScreen and dropped otherwise. It
    // is set before OnShow, so the screen already holds it while it starts up.
    if (auto* storyScreen = dynamic_cast<PlimStoryModeScreen*>(screen)) storyScreen->nextScreenAction = std::move(followUp);
    screen->OnShow();
    return true;
}

void ScreenSwitching::HideScreen(PlimArvexScreen* screen) {
    // A null screen is accepted, so workers can pass currentScreen unchecked. The null test must
    // stay first, because Hidden reads the screen's game object.
    if (screen == nullptr || ScreenWorkers::Hidden(screen)) return;
    screen->OnHide();
    platform::Scene::Destroy(screen->gameObject());
}

namespace {
// What a screen asked for through the manager's slot; without a time, the switch's own default fade.
void Carry(ScreenSwitch which, std::optional<float> fadeTime) {
    // The calls below pass the same overloaded name twice, and the two parameter types pick the
    // version without a time and the one with it. A common default could not be filled in here,
    // because StartVersusModeAfterBattleScreen uses 0 where StartGame uses the configured fade.
    const auto run = [&](void (*withDefaultFade)(), void (*withFade)(float)) {
        if (fadeTime) withFade(*fadeTime);
        else withDefaultFade();
    };
    using S = ScreenSwitching;
    // There is no default case: a value without a case does nothing, so a new ScreenSwitch value
    // needs its own line here. The intro, the congratulations and ending screens and the
    // conversations have no case.
    switch (which) {
        case ScreenSwitch::MainMenu: return run(S::StartMainMenuScreen, S::StartMainMenuScreen);
        case ScreenSwitch::Options: return run(S::StartOptionsScreen, S::StartOptionsScreen);
        case ScreenSwitch::Credits: return run(S::StartCreditsScreen, S::StartCreditsScreen);
        case ScreenSwitch::VersusMode: return run(S::StartVersusModeScreen, S::StartVersusModeScreen);
        case ScreenSwitch::CharacterSelection:
            return run(S::StartCharacterSelectionScreen, S::StartCharacterSelectionScreen);
        case ScreenSwitch::StageSelection: return run(S::StartStageSelectionScreen, S::StartStageSelectionScreen);
        case ScreenSwitch::LoadingBattle: return run(S::StartLoadingBattleScreen, S::StartLoadingBattleScreen);
        case ScreenSwitch::Game: return run(S::StartGame, S::StartGame);
        case ScreenSwitch::VersusModeAfterBattle:
            return run(S::StartVersusModeAfterBattleScreen, S::StartVersusModeAfterBattleScreen);
        case ScreenSwitch::StoryModeContinue:
            return run(S::StartStoryModeContinueScreen, S::StartStoryModeContinueScreen);
        case ScreenSwitch::StoryModeGameOver:
            return run(S::StartStoryModeGameOverScreen, S::StartStoryModeGameOverScreen);
        case ScreenSwitch::StoryModeOpening: return run(S::StartStoryModeOpeningScreen, S::StartStoryModeOpeningScreen);
        case ScreenSwitch::StoryMode: return run(S::StartStoryMode, S::StartStoryMode);
        case ScreenSwitch::StoryModeBattle: return run(S::StartStoryModeBattle, S::StartStoryModeBattle);
        case ScreenSwitch::WonStoryModeBattle: return run(S::WonStoryModeBattle, S::WonStoryModeBattle);
        case ScreenSwitch::NetworkGame: return run(S::StartNetworkGameScreen, S::StartNetworkGameScreen);
        case ScreenSwitch::HostGame: return run(S::StartHostGameScreen, S::StartHostGameScreen);
        case ScreenSwitch::JoinGame: return run(S::StartJoinGameScreen, S::StartJoinGameScreen);
        case ScreenSwitch::ConnectionLost: return run(S::StartConnectionLostScreen, S::StartConnectionLostScreen);
        case ScreenSwitch::PlayerVersusPlayer: return run(S::StartPlayerVersusPlayer, S::StartPlayerVersusPlayer);
        case ScreenSwitch::PlayerVersusCpu: return run(S::StartPlayerVersusCpu, S::StartPlayerVersusCpu);
        case ScreenSwitch::CpuVersusCpu: return run(S::StartCpuVersusCpu, S::StartCpuVersusCpu);
        case ScreenSwitch::TrainingMode: return run(S::StartTrainingMode, S::StartTrainingMode);
    }
}
}  // namespace

// Defines the static pointer and fills it with a constant address, so it is already set when
// dynamic initialisers in other files run.
void (*PlimArvex::switchScreen)(ScreenSwitch, std::optional<float>) = Carry;

}  // namespace arvex
