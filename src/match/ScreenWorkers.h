#pragma once
// The second halves of the manager's screen switches: what runs behind the black screen, with the
// fade time t of the fade back in. A fall-back is another screen's worker called with the same t.
#include <functional>

#include "content/GlobalInfo.h"
#include "content/StoryRecords.h"

namespace arvex {

namespace platform {
class Component;
class Transform;
}  // namespace platform

class PlimArvexScreen;

class ScreenWorkers {
public:
    using Worker = void (*)(float fadeTime);

    // Ends every missing-template line that points the author at the configuration.
    static constexpr const char* kPrefabHint = " Make sure you have set the prefab correctly in the Global Editor";

    // Fades to black over half of `fadeTime`, then runs `worker` with that half; at once for a time
    // of 0 or less.
    static void FadeOutThen(float fadeTime, std::function<void(float)> worker);
    // The configuration's screen templates; none when it has no screens.
    static const GameGUI& Gui();
    // A template that names a file that loads (a missing file or an unknown class is logged once).
    static bool Available(const ScreenTemplate& screenTemplate);
    // The template's instance under the canvas, keeping its template placement; null when it is
    // missing or its root carries no screen (said in the log, the instance gone again).
    static PlimArvexScreen* InstantiateScreen(const ScreenTemplate& screenTemplate);
    // Where screens and the HUD hang; none without a canvas.
    static platform::Transform* CanvasTransform();
    // An object already marked for destruction has been hidden: a fall-back chain that reaches the
    // same screen or HUD again in one frame must not hide it twice (nor request a second advertisement).
    static bool Hidden(const platform::Component* component);

    static void Intro(float t);
    static void MainMenu(float t);
    static void Options(float t);
    static void Credits(float t);
    static void VersusMode(float t);
    static void CharacterSelection(float t);
    static void StageSelection(float t);
    static void LoadingBattle(float t);
    // Leaves the current screen and builds the battle behind it.
    static void Battle(float t);
    static void VersusModeAfterBattle(float t);
    static void StoryModeContinue(float t);
    static void StoryModeGameOver(float t);
    static void StoryModeCongratulations(float t);
    static void StoryModeEnding(float t);
    static void StoryModeOpening(float t);
    static void ConversationBeforeBattle(const ScreenTemplate& conversation, float t);
    static void ConversationAfterBattle(const ScreenTemplate& conversation, float t);
    static void NetworkGame(float t);
    static void HostGame(float t);
    static void JoinGame(float t);
    static void ConnectionLost(float t);
    // Chooses and opens the next story battle (StoryModeProgress.cpp).
    static void StoryBattle(float t);
};

}  // namespace arvex
