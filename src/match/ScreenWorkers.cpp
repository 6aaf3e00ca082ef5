/*
 * Does the second half of a screen switch, behind the black: it starts the fade back in, ends a
 * running battle, hides the current screen and shows the configured template. When a template is
 * missing, a worker usually logs it and calls another worker directly with the same time, because
 * the view is black already and needs no second fade out. Some story screens also get a follow-up,
 * which goes back through ScreenSwitching and so fades out again. The shared state is in
 * PlimArvex: the configuration, the current screen and the story run.
 */
#include "match/ScreenWorkers.h"

#include <string>
#include <utility>

#include "match/BattleConstruction.h"
#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/ui/Canvas.h"
#include "presentation/PlimCameraFade.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {
namespace {

using platform::LogLevel;

const CharacterStory* Story() { return PlimArvex::storyModeProgress.characterStory; }
// The empty template is static because a reference to it is returned. Without a story the worker
// gets this empty template, Available refuses it, and the worker takes its fall-back.
const ScreenTemplate& StoryOpening() {
    static const ScreenTemplate none;
    return Story() ? Story()->opening : none;
}
const ScreenTemplate& StoryEnding() {
    static const ScreenTemplate none;
    return Story() ? Story()->ending : none;
}

// The flag is true for the fade back in; FadeOutThen passes false for the fade to black.
void FadeBackIn(float t) { PlimCameraFade::StartAlphaFade(platform::Color::Black(), true, t); }

// May run several times in one switch, because the workers in a fall-back chain call it again.
// HideScreen skips a screen already marked for destruction, so its OnHide is not repeated.
void LeaveCurrentScreen(float t, bool endGame) {
    FadeBackIn(t);
    if (endGame) BattleConstruction::EndGame();
    ScreenSwitching::HideScreen(PlimArvex::currentScreen.get());
}

// The fixed line a missing template writes; no text means the switch falls back silently.
struct MissingLine {
    LogLevel level = LogLevel::Info;
    const char* text = nullptr;
};

void Report(const MissingLine& missing) {
    if (missing.text) platform::Log::Write(missing.level, std::string(missing.text) + ScreenWorkers::kPrefabHint);
}

// The common worker: leave the current screen, then show the template or say so and fall back.
void ShowOrFallBack(float t, const ScreenTemplate& screen, MissingLine missing, ScreenWorkers::Worker fallBack,
                    platform::BoundAction followUp = {}, bool endGame = true) {
    LeaveCurrentScreen(t, endGame);
    if (ScreenSwitching::ShowScreen(screen, std::move(followUp))) return;
    Report(missing);
    // With the congratulations, ending and credits templates all missing, a t of 0.5 passes
    // unchanged through StoryModeEnding and Credits to MainMenu. A null fallBack ends the chain
    // with no new screen.
    if (fallBack) fallBack(t);
}

// A follow-up opens the next switch with the worker's own time, so a chain of story screens halves
// its time at each step.
platform::BoundAction FollowUp(void (*next)(float), float t) {
    // With a t of 0.5, the next switch takes 0.25 to fade out and hands its worker 0.25.
    return platform::BoundAction([next, t] { next(t); });
}

// The network screens need the network add-on as well as their template.
void ShowNetworkScreen(float t, const ScreenTemplate& screen, const char* missingText) {
    LeaveCurrentScreen(t, true);
    // The template is checked before the add-on, so when both are missing only the template is
    // logged.
    if (!ScreenWorkers::Available(screen)) {
        Report({LogLevel::Error, missingText});
        ScreenWorkers::MainMenu(t);
    } else if (!PlimArvex::isNetworkAddonInstalled) {
        platform::Log::Warning("Network Addon not found!");
        ScreenWorkers::MainMenu(t);
    } else {
        ScreenSwitching::ShowScreen(screen);
    }
}

// A conversation that is not there costs no fade and hides nothing: its follow-up's worker does both.
void ShowConversation(float t, const ScreenTemplate& conversation, platform::BoundAction followUp,
                      ScreenWorkers::Worker fallBack) {
    if (!ScreenWorkers::Available(conversation)) return fallBack(t);
    LeaveCurrentScreen(t, true);
    // The fall-back is taken here when the template loads but yields no screen, for instance
    // because its root carries none. The current screen has been left by then, and HideScreen
    // skips it when fallBack leaves it again.
    if (!ScreenSwitching::ShowScreen(conversation, std::move(followUp))) fallBack(t);
}

}  // namespace

void ScreenWorkers::FadeOutThen(float fadeTime, std::function<void(float)> worker) {
    const float half = fadeTime * 0.5f;
    // The worker is moved into the action because it may run after this call has returned. A
    // fadeTime of 2 gives 1 to reach black and 1 for the worker's fade back in.
    PlimCameraFade::StartAlphaFade(platform::Color::Black(), false, half, 0,
                                   platform::BoundAction([worker = std::move(worker), half] { worker(half); }));
}

const GameGUI& ScreenWorkers::Gui() {
    const auto& config = PlimArvex::config;
    // Without a configuration the default options are used, so a switch can ask for its fade time
    // before one is set.
    return config ? OptionsOrDefault(config->gameGUI) : OptionsOrDefault<GameGUI>();
}

platform::Transform* ScreenWorkers::CanvasTransform() {
    platform::Canvas* canvas = PlimArvex::canvas.get();
    return canvas ? canvas->transform() : nullptr;
}

bool ScreenWorkers::Hidden(const platform::Component* component) { return component->gameObject()->pendingDestroy(); }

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
    // The empty test comes first, so an unset template never reaches Load.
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
    // The fall-back is a whole switch instead of a worker: it also sets versus mode with two human
    // seats, then fades out again on its way to character selection. Calling the
    // CharacterSelection worker alone would leave the old mode and CPU flags in place.
    ShowOrFallBack(t, Gui().versusModeScreen, {LogLevel::Info, "Versus Mode Screen not found!"},
                   [](float time) { ScreenSwitching::StartPlayerVersusPlayer(time); });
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
    // The final false keeps the finished battle standing behind the screen. If the template is
    // missing, MainMenu ends the battle after all, since it leaves the screen with endGame at its
    // default of true.
    ShowOrFallBack(t, Gui().versusModeAfterBattleScreen,
                   {LogLevel::Info, "Versus Mode \"After Battle\" Screen not found!"}, MainMenu, {}, false);
}

void ScreenWorkers::StoryModeContinue(float t) {
    ShowOrFallBack(t, Gui().storyModeContinueScreen, {LogLevel::Info, "Continue Screen not found!"}, MainMenu);
}

void ScreenWorkers::StoryModeGameOver(float t) {
    ShowOrFallBack(t, Gui().storyModeGameOverScreen, {LogLevel::Info, "Game Over Screen not found!"}, MainMenu,
                   FollowUp([](float time) { ScreenSwitching::StartMainMenuScreen(time); }, t));
}

void ScreenWorkers::StoryModeCongratulations(float t) {
    ShowOrFallBack(t, Gui().storyModeCongratulationsScreen, {LogLevel::Info, "Congratulations Screen not found!"},
                   StoryModeEnding, FollowUp([](float time) { ScreenSwitching::StartStoryModeEndingScreen(time); }, t));
}

void ScreenWorkers::StoryModeEnding(float t) {
    ShowOrFallBack(t, StoryEnding(), {LogLevel::Info, "Ending Screen not found!"}, Credits,
                   FollowUp([](float time) { ScreenSwitching::StartCreditsScreen(time); }, t));
}

void ScreenWorkers::StoryModeOpening(float t) {
    // Both ways on lead to StoryBattle: directly when there is no opening, or through a new fade
    // when the follow-up runs.
    ShowOrFallBack(t, StoryOpening(), {LogLevel::Info, "Opening Screen not found!"}, StoryBattle,
                   FollowUp([](float time) { ScreenSwitching::StartStoryModeBattle(time); }, t));
}

void ScreenWorkers::ConversationBeforeBattle(const ScreenTemplate& conversation, float t) {
    ShowConversation(t, conversation, FollowUp([](float time) { ScreenSwitching::StartLoadingBattleScreen(time); }, t),
                     LoadingBattle);
}

void ScreenWorkers::ConversationAfterBattle(const ScreenTemplate& conversation, float t) {
    ShowConversation(t, conversation, FollowUp([](float time) { ScreenSwitching::StartStoryModeBattle(time); }, t),
                     StoryBattle);
}

void ScreenWorkers::NetworkGame(float t) { ShowNetworkScreen(t, Gui().networkGameScreen, "Network Game Screen not found!"); }
void ScreenWorkers::HostGame(float t) { ShowNetworkScreen(t, Gui().hostGameScreen, "Host Game Screen not found!"); }
void ScreenWorkers::JoinGame(float t) { ShowNetworkScreen(t, Gui().joinGameScreen, "Join To Game Screen not found!"); }
void ScreenWorkers::ConnectionLost(float t) {
    ShowNetworkScreen(t, Gui().connectionLostScreen, "Connection Lost Screen not found!");
}

// A fighter that cannot play would leave a battle standing that never begins: back to the main
// menu instead, or, without one, the game ends as failed.
void ScreenWorkers::Battle(float t) {
    if (!BattleConstruction::FightersCanPlay()) {
        if (Available(Gui().mainMenuScreen)) return MainMenu(t);
        platform::Log::Error("The battle cannot start and there is no main menu to return to: the game ends");
        return platform::Engine::Quit(1);
    }
    // This also ends the old battle, so it has to come before Build, or the new battle would be
    // ended instead.
    LeaveCurrentScreen(t, true);
    BattleConstruction::Build();
}

}  // namespace arvex
