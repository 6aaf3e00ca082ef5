#pragma once
// The manager's screen switches, mode starters and story-mode steps. They reach down into the
// screens, the battle and the fade; the screens reach them back only through
// PlimArvex::switchScreen, which this switching fills in.
#include "content/GlobalInfo.h"
#include "platform/BoundAction.h"

namespace arvex {

class PlimArvexScreen;

class ScreenSwitching {
public:
    // A switch fades to black over half its time; behind the black it fades back in, ends a running
    // battle, hides the current screen and shows its template, or, when that is missing, says so and
    // falls back to another screen. Without a time: the default fade.
    static void StartIntroScreen();
    static void StartIntroScreen(float fadeTime);
    static void StartMainMenuScreen();
    static void StartMainMenuScreen(float fadeTime);
    static void StartOptionsScreen();
    static void StartOptionsScreen(float fadeTime);
    static void StartCreditsScreen();
    static void StartCreditsScreen(float fadeTime);
    static void StartVersusModeScreen();
    static void StartVersusModeScreen(float fadeTime);
    static void StartCharacterSelectionScreen();
    static void StartCharacterSelectionScreen(float fadeTime);
    static void StartStageSelectionScreen();
    static void StartStageSelectionScreen(float fadeTime);
    static void StartLoadingBattleScreen();
    static void StartLoadingBattleScreen(float fadeTime);
    // Builds the battle from the selections in the configuration.
    static void StartGame();
    static void StartGame(float fadeTime);
    // Without a time it switches at once; the finished battle stays behind the screen.
    static void StartVersusModeAfterBattleScreen();
    static void StartVersusModeAfterBattleScreen(float fadeTime);
    static void StartStoryModeContinueScreen();
    static void StartStoryModeContinueScreen(float fadeTime);
    static void StartStoryModeGameOverScreen();
    static void StartStoryModeGameOverScreen(float fadeTime);
    static void StartStoryModeCongratulationsScreen();
    static void StartStoryModeCongratulationsScreen(float fadeTime);
    static void StartStoryModeEndingScreen();
    static void StartStoryModeEndingScreen(float fadeTime);
    static void StartStoryModeOpeningScreen();
    static void StartStoryModeOpeningScreen(float fadeTime);
    static void StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& conversation);
    static void StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& conversation, float fadeTime);
    static void StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& conversation);
    static void StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& conversation, float fadeTime);
    static void StartNetworkGameScreen();
    static void StartNetworkGameScreen(float fadeTime);
    static void StartHostGameScreen();
    static void StartHostGameScreen(float fadeTime);
    static void StartJoinGameScreen();
    static void StartJoinGameScreen(float fadeTime);
    static void StartConnectionLostScreen();
    static void StartConnectionLostScreen(float fadeTime);
    // Start-up straight into a battle: the loading-battle screen at once, or the battle when there is
    // no such screen.
    static void StartLoadingBattleWorker(float fadeTime);

    // Mode starters: the mode and both seats' CPU flags, then character selection.
    static void StartPlayerVersusPlayer();
    static void StartPlayerVersusPlayer(float fadeTime);
    static void StartPlayerVersusCpu();
    static void StartPlayerVersusCpu(float fadeTime);
    static void StartCpuVersusCpu();
    static void StartCpuVersusCpu(float fadeTime);
    static void StartTrainingMode();
    static void StartTrainingMode(float fadeTime);

    // Story mode: a fresh run, the next battle of it (the same one after a loss), and a won battle.
    static void StartStoryMode();
    static void StartStoryMode(float fadeTime);
    static void StartStoryModeBattle();
    static void StartStoryModeBattle(float fadeTime);
    static void WonStoryModeBattle();
    static void WonStoryModeBattle(float fadeTime);

    // Instantiates the template under the canvas as the current screen and shows it; a story screen
    // gets `followUp` first. Nothing for a missing template; false when nothing was shown.
    static bool ShowScreen(const ScreenTemplate& screenTemplate, platform::BoundAction followUp = {});
    // Hides and destroys the screen (at the end of the frame); `currentScreen` keeps it until then.
    static void HideScreen(PlimArvexScreen* screen);
};

}  // namespace arvex
