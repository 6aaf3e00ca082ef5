/*
 * Starts the game, answers for its shared state and moves it on step by step. Start adopts the
 * configuration, registers the component classes, builds seats and user interface, then opens the
 * intro screen or goes straight towards a battle. From then on FixedUpdate runs the camera,
 * screens, round clock, fighters, queued actions and seats in a fixed order. At a time scale of 0,
 * Update moves the screens, local actions and seats instead, while the fight stands still. The
 * static getters and setters work on the same state and configuration.
 */
#include "match/PlimArvex.h"

#include <algorithm>

#include "fighter/FighterTypes.h"
#include "fighter/PlimControlsScript.h"
#include "input/PlimArvexController.h"
#include "input/PlimInputController.h"
#include "input/ai/RuleBasedAI.h"
#include "input/PlimInputTouchController.h"
#include "input/PlimRandomAI.h"
#include "match/ScreenSwitching.h"
#include "match/ScreenWorkers.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/EngineTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/TouchInputModule.h"
#include "presentation/PlimCameraFade.h"
#include "presentation/PlimCameraScript.h"
#include "presentation/PlimStateMachineControl.h"
#include "screens/PlimArvexScreen.h"
#include "presentation/PresentationTypes.h"
#include "screens/ScreenTypes.h"
#include "services/ServiceTypes.h"

namespace arvex {

// Replaces the whole record, so a field added to PlimArvexState is reset without a change here.
void PlimArvex::ResetState() { state = PlimArvexState{}; }

namespace {
// Tests reset the engine between cases; the manager's static state goes back to a fresh process's
// with it, whichever test runs first.
[[maybe_unused]] const bool joinedEngineReset = (platform::Engine::AddResetHook(&PlimArvex::ResetState), true);
}  // namespace

// ---- Seats, fighters, characters and stage ----

PlimArvexController* PlimArvex::GetPlayer1Controller() { return p1Controller.get(); }
PlimArvexController* PlimArvex::GetPlayer2Controller() { return p2Controller.get(); }
// Seats are numbered 1 and 2. Another number gives null, as does a seat not built yet, so callers
// test the result.
PlimArvexController* PlimArvex::GetController(int player) {
    return player == 1 ? GetPlayer1Controller() : player == 2 ? GetPlayer2Controller() : nullptr;
}

PlimControlsScript* PlimArvex::GetPlayer1ControlsScript() { return p1ControlsScript.get(); }
PlimControlsScript* PlimArvex::GetPlayer2ControlsScript() { return p2ControlsScript.get(); }
// Null for a number other than 1 or 2, and also before a battle has built its fighters.
PlimControlsScript* PlimArvex::GetControlsScript(int player) {
    return player == 1 ? GetPlayer1ControlsScript() : player == 2 ? GetPlayer2ControlsScript() : nullptr;
}

// Does nothing when the seat does not exist, so a flag set before BuildSeats has run is lost.
void PlimArvex::SetCPU(int player, bool cpu) {
    if (auto* seat = GetController(player)) seat->isCPU = cpu;
}

// False means either a human seat or no seat at all.
bool PlimArvex::GetCPU(int player) {
    const auto* seat = GetController(player);
    return seat != nullptr && seat->isCPU;
}

// Can be asked before Start has set the configuration and gives null then. The setters below have
// no such check and need the configuration in place.
const PlimCharacterInfo* PlimArvex::GetPlayer1() { return config ? config->player1Character.get() : nullptr; }
const PlimCharacterInfo* PlimArvex::GetPlayer2() { return config ? config->player2Character.get() : nullptr; }
const PlimCharacterInfo* PlimArvex::GetPlayer(int player) {
    return player == 1 ? GetPlayer1() : player == 2 ? GetPlayer2() : nullptr;
}

void PlimArvex::SetPlayer1(const PlimCharacterInfo* character) { config->player1Character.Select(character); }
void PlimArvex::SetPlayer2(const PlimCharacterInfo* character) { config->player2Character.Select(character); }
// A number other than 1 or 2 changes nothing.
void PlimArvex::SetPlayer(int player, const PlimCharacterInfo* character) {
    if (player == 1) SetPlayer1(character);
    if (player == 2) SetPlayer2(character);
}

const StageOptions* PlimArvex::GetStage() { return config->selectedStage.get(); }
void PlimArvex::SetStage(const StageOptions* stage) { config->selectedStage.Select(stage); }
// Takes the first stage with exactly this name. An unknown name keeps the stage selected before.
void PlimArvex::SetStage(const std::string& stageName) {
    const auto& stages = config->stages;
    const auto found = std::find_if(stages.begin(), stages.end(),
                                    [&](const StageOptions& stage) { return stage.stageName == stageName; });
    if (found != stages.end()) SetStage(&*found);
}

// A configuration without a default language still needs texts for the HUD: the first language,
// else an English one, rather than none.
void PlimArvex::SetLanguage() { SelectStartupLanguage(*config); }

// As with stages, the first exact match is selected and an unknown name leaves the current
// language in place.
void PlimArvex::SetLanguage(const std::string& languageName) {
    const auto& languages = config->languages;
    const auto found = std::find_if(languages.begin(), languages.end(), [&](const LanguageOptions& language) {
        return language.languageName == languageName;
    });
    if (found != languages.end()) config->selectedLanguage.Select(&*found);
}

void PlimArvex::SetAIEngine(AIEngine engine) { config->aiOptions.engine = engine; }
AIEngine PlimArvex::GetAIEngine() { return config->aiOptions.engine; }

// The first move set for the character's current stance, or null when it has none for it. The
// pointer leads into the character's own list, so it is valid only while that list is unchanged.
const MoveSetData* PlimArvex::GetCurrentMoveSet(const PlimCharacterInfo* character) {
    if (character == nullptr) return nullptr;
    const auto& moves = character->moves;
    const CombatStance stance = character->currentCombatStance;
    const auto found = std::find_if(moves.begin(), moves.end(),
                                    [&](const MoveSetData& moveSet) { return moveSet.combatStance == stance; });
    return found == moves.end() ? nullptr : &*found;
}

// The first entry of this input type wins. The result points into the given list, so it must not
// be kept beyond it; null means that no entry matches.
const std::string* PlimArvex::GetInputReference(InputType inputType, const std::vector<InputReferences>& references) {
    for (const auto& reference : references)
        if (reference.inputType == inputType) return &reference.inputButtonName;
    return nullptr;
}

// The same search by engine button instead of input type, with the same limits on the returned
// pointer.
const std::string* PlimArvex::GetInputReference(CommandInput command, const std::vector<InputReferences>& references) {
    for (const auto& reference : references)
        if (reference.engineRelatedButton == command) return &reference.inputButtonName;
    return nullptr;
}

// A pause is nothing but a time scale of 0; there is no separate flag. A configured game speed of
// 0 would therefore count as a pause too.
bool PlimArvex::isPaused() { return platform::Time::timeScale() == 0; }

void PlimArvex::Quit() { platform::Engine::Quit(); }

// The configuration's screen templates, not their instances.
const ScreenTemplate& PlimArvex::GetIntroScreen() { return ScreenWorkers::Gui().introScreen; }
const ScreenTemplate& PlimArvex::GetMainMenuScreen() { return ScreenWorkers::Gui().mainMenuScreen; }
const ScreenTemplate& PlimArvex::GetOptionsScreen() { return ScreenWorkers::Gui().optionsScreen; }
const ScreenTemplate& PlimArvex::GetCreditsScreen() { return ScreenWorkers::Gui().creditsScreen; }
const ScreenTemplate& PlimArvex::GetCharacterSelectionScreen() { return ScreenWorkers::Gui().characterSelectionScreen; }
const ScreenTemplate& PlimArvex::GetStageSelectionScreen() { return ScreenWorkers::Gui().stageSelectionScreen; }
const ScreenTemplate& PlimArvex::GetLoadingBattleScreen() { return ScreenWorkers::Gui().loadingBattleScreen; }
const ScreenTemplate& PlimArvex::GetBattleGUI() { return ScreenWorkers::Gui().battleGUI; }
const ScreenTemplate& PlimArvex::GetVersusModeScreen() { return ScreenWorkers::Gui().versusModeScreen; }
const ScreenTemplate& PlimArvex::GetVersusModeAfterBattleScreen() { return ScreenWorkers::Gui().versusModeAfterBattleScreen; }
const ScreenTemplate& PlimArvex::GetStoryModeContinueScreen() { return ScreenWorkers::Gui().storyModeContinueScreen; }
const ScreenTemplate& PlimArvex::GetStoryModeGameOverScreen() { return ScreenWorkers::Gui().storyModeGameOverScreen; }
const ScreenTemplate& PlimArvex::GetStoryModeCongratulationsScreen() { return ScreenWorkers::Gui().storyModeCongratulationsScreen; }
const ScreenTemplate& PlimArvex::GetNetworkGameScreen() { return ScreenWorkers::Gui().networkGameScreen; }
const ScreenTemplate& PlimArvex::GetHostGameScreen() { return ScreenWorkers::Gui().hostGameScreen; }
const ScreenTemplate& PlimArvex::GetJoinGameScreen() { return ScreenWorkers::Gui().joinGameScreen; }
const ScreenTemplate& PlimArvex::GetConnectionLostScreen() { return ScreenWorkers::Gui().connectionLostScreen; }

// ---- Start-up ----

void PlimArvex::Start() {
    // The rest of the start-up reads the configuration without checking for null, so a missing one
    // is logged and replaced by defaults here.
    if (!Arvex_Config) {
        platform::Log::Error("PlimArvex: no configuration assigned; starting with a default one");
        Arvex_Config = std::make_shared<PlimGlobalInfo>();
    }
    // Set before the calls below, which read the configuration through this static pointer.
    config = Arvex_Config;
    LoadUnlockedCharacters();

    // The touch kit ships with the engine: its class is there before the add-ons are looked up.
    platform::RegisterEngineTypes();
    // Before any character model loads, as the models name the fighter classes.
    RegisterFighterTypes();
    // The rule-based CPU is an add-on found by its class name, like the others.
    RegisterRuleBasedAI();
    RegisterScreenTypes();
    RegisterPresentationTypes();
    RegisterServiceTypes();
    // The flags are looked up by class name, so they must come after the registrations above; a
    // class registered later would count as not installed. BuildSeats depends on the rule-based
    // AI's flag.
    isKeyMapInstalled = IsInstalled("KeyMap");
    isAiAddonInstalled = IsInstalled("RuleBasedAI");
    isNetworkAddonInstalled = IsInstalled("NetworkController");
    isTouchKitInstalled = IsInstalled("TouchKitController");
    platform::Time::SetRunInBackground(config->runInBackground);
    // The key-rebinding package has no class in this game, so there is no menu to hand its skin to.

    const InputOptions& inputOptions = config->inputOptions;
    // The kit needs all three: its class, the matching input manager and a template. Otherwise the
    // instance stays null and StepTouchKit has nothing to do.
    if (isTouchKitInstalled && inputOptions.inputManagerType == InputManagerType::TouchKit && inputOptions.touchKitPrefab)
        state.touchKitInstance = platform::Scene::Instantiate(inputOptions.touchKitPrefab.name());

    if (isNetworkAddonInstalled) {
        // The classes are created by name, so the cast checks that they really are controllers; it
        // gives null if one is not.
        localPlayerController = dynamic_cast<PlimArvexController*>(gameObject()->AddComponent("LocalPlayerController"));
        remotePlayerController = dynamic_cast<PlimArvexController*>(gameObject()->AddComponent("RemotePlayerController"));
    }

    SetUpAudio();
    BuildSeats();

    // At 60 steps a second the fixed step is 1/60, about 0.0167 seconds. A rate of 0 leaves the
    // engine's timing alone, the game speed included, and keeps the division below from being
    // reached.
    if (config->fps > 0) {
        platform::Time::SetTimeScale(config->gameSpeed);
        platform::Time::SetTargetFrameRate(config->fps);
        // One fixed step per 1/fps seconds, so seconds-based delays and the round clock agree.
        platform::Time::SetFixedDeltaTime(1.0f / static_cast<float>(config->fps));
    }
    SetLanguage();
    BuildUserInterface();
    ApplySavedSettings();
    SetDebugMode(config->debugOptions.debugMode);
    ApplySavedDifficulty();

    const DebugOptions& debugOptions = config->debugOptions;
    // Skips the menus: mode, characters and CPU flags come straight from the configuration. The
    // seats must exist by now, or SetCPU would have no effect.
    if (debugOptions.startGameImmediately) {
        gameMode = debugOptions.trainingMode ? GameMode::TrainingRoom : GameMode::VersusMode;
        // A stored character that could not be read leaves the selection empty, which
        // BattleConstruction::FightersCanPlay reports.
        config->player1Character.Select(config->p1CharStorage.get());
        config->player2Character.Select(config->p2CharStorage.get());
        SetCPU(1, config->p1CPUControl);
        SetCPU(2, config->p2CPUControl);
        ScreenSwitching::StartLoadingBattleWorker(0);
    } else {
        ScreenSwitching::StartIntroScreen(0);
    }
}

// Each seat in the order the seat expects: sources first, then its CPU flag and number, and only
// then its references, which initialise the sources too.
void PlimArvex::BuildSeats() {
    const auto buildSeat = [this](int player, bool cpu, std::vector<InputReferences>& references) {
        platform::SceneObject* holder = gameObject();
        auto* seat = holder->AddComponent<PlimArvexController>();
        // Touch input goes to player 1 alone, and only where the device supports several touches;
        // player 2 gets the ordinary controller.
        const bool touch = player == 1 && platform::Input::multiTouchSupported();
        seat->humanController(touch ? holder->AddComponent<PlimInputTouchController>()
                                    : holder->AddComponent<PlimInputController>());
        PlimAbstractInputController* cpuSource = nullptr;
        // Stays null when the add-on is absent or its class is not an input controller, and the
        // random AI takes its place.
        if (isAiAddonInstalled) cpuSource = dynamic_cast<PlimAbstractInputController*>(holder->AddComponent("RuleBasedAI"));
        // Each seat gets a CPU source even when a human plays it, so SetCPU can switch the seat
        // later by changing only its flag.
        seat->cpuController(cpuSource ? cpuSource : holder->AddComponent<PlimRandomAI>());
        seat->isCPU = cpu;
        seat->player(player);
        seat->Initialize(references);
        return platform::Ref<PlimArvexController>(seat);
    };
    p1Controller = buildSeat(1, config->p1CPUControl, config->player1_Inputs);
    p2Controller = buildSeat(2, config->p2CPUControl, config->player2_Inputs);
}

// The canvas is made a child of the group object, so the alpha of that one group hides or shows
// the whole UI. BattleConstruction::Build sets it to 0 and FixedUpdate brings it back.
void PlimArvex::BuildUserInterface() {
    using namespace platform;
    SceneObject* groupObject = Scene::CreateObject("CanvasGroup");
    state.canvasGroup = groupObject->AddComponent<CanvasGroup>();

    SceneObject* canvasObject = Scene::CreateObject("Canvas", &groupObject->transform());
    auto* overlay = canvasObject->AddComponent<Canvas>();
    overlay->renderMode = RenderMode::ScreenSpaceOverlay;
    state.canvas = overlay;
    state.eventSystem = canvasObject->AddComponent<EventSystem>();
    state.graphicRaycaster = canvasObject->AddComponent<GraphicRaycaster>();
    auto* touchModule = canvasObject->AddComponent<TouchInputModule>();
    touchModule->forceModuleActive = true;
    touchModule->ActivateModule();
    state.touchInputModule = touchModule;

    if (config->gameGUI && config->gameGUI->useCanvasScaler) {
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        // Assigns only the settings base of the scaler, so the rest of the component keeps its own
        // state.
        static_cast<platform::CanvasScaleSettings&>(*scaler) = config->gameGUI->canvasScaler;
    }

    // Placed for a 1280 x 720 reference and scaled to the real screen.
    const float widthScale = static_cast<float>(Screen::width()) / 1280;
    const float heightScale = static_cast<float>(Screen::height()) / 720;
    const auto makeDebugText = [&](const char* name, float x, TextAnchor anchor, TextAlignment alignment) {
        auto* text = Scene::CreateObject(name)->AddComponent<ScreenText>();
        text->text = "Debug mode";
        // Light on a dark outline rather than black, which vanished against the dark stages.
        text->color = Color{1, 1, 0.85f, 1};
        text->outline = Color{0, 0, 0, 1};
        text->richText = true;
        // Hidden until debug mode enables it.
        text->enabled = false;
        text->pixelOffset = {widthScale * x, heightScale * 570};
        text->anchor = anchor;
        text->alignment = alignment;
        return Ref<ScreenText>(text);
    };
    debugger1 = makeDebugText("Debugger1", 55, TextAnchor::UpperLeft, TextAlignment::Left);
    // 1225 is 55 in from the right edge of the 1280 reference, mirroring the first text.
    debugger2 = makeDebugText("Debugger2", 1225, TextAnchor::UpperRight, TextAlignment::Right);
}

// ---- The fixed step and the frame ----

bool PlimArvex::SeatsReady() {
    // Both seats must exist and be ready. Until then FixedUpdate does nothing at all, and the step
    // counter stands still.
    const auto* seat1 = GetPlayer1Controller();
    const auto* seat2 = GetPlayer2Controller();
    return seat1 != nullptr && seat2 != nullptr && seat1->isReady() && seat2->isReady();
}

// Player 1 goes first. FixedUpdate calls this after the fighters, so what a seat takes in here
// reaches them in the next step at the earliest.
void PlimArvex::StepSeats() {
    if (auto* seat = GetPlayer1Controller()) seat->DoFixedUpdate();
    if (auto* seat = GetPlayer2Controller()) seat->DoFixedUpdate();
}

// Anything created during this step has not started yet and waits for the next one.
void PlimArvex::StepFighter(PlimControlsScript* fighter) {
    if (fighter == nullptr || !fighter->hasStarted()) return;
    // The move set and each of its two controls may be missing. Those present are stepped before
    // the projectiles and the fighter itself.
    if (const PlimMoveSetScript* moveSet = fighter->MoveSet()) {
        if (auto* player = moveSet->StateMachineControl()) player->DoFixedUpdate();
        if (auto* player = moveSet->LegacyControl()) player->DoFixedUpdate();
    }
    auto& projectiles = fighter->projectiles;
    if (!projectiles.empty()) {
        // Dead entries are removed before the loop, not inside it, so that the indexes stay steady
        // while projectiles are stepped.
        std::erase_if(projectiles, [](const platform::Ref<PlimProjectileMoveScript>& projectile) {
            return !projectile || projectile->IsDestroyed();
        });
        // Goes by index and reads the size anew each round, because a step may add a projectile
        // and move the list, which would break iterators. One added this way has not started and
        // is passed over.
        for (std::size_t i = 0; i < projectiles.size(); ++i)
            if (auto* projectile = projectiles[i].get(); projectile && projectile->hasStarted()) projectile->DoFixedUpdate();
    }
    fighter->DoFixedUpdate();
}

// The kit is for fighting: it stands over a battle that runs, never over the pause menu or a menu
// opened over the finished battle, whose buttons it would cover.
void PlimArvex::StepTouchKit() {
    platform::SceneObject* kit = touchKitInstance.get();
    if (kit == nullptr) return;
    const PlimArvexScreen* menu = currentScreen.get();
    // A menu already marked for destruction can still be referenced, but counts as closed, so the
    // kit need not wait until it is gone.
    const bool menuShown = menu != nullptr && !menu->gameObject()->pendingDestroy();
    const bool shown = battleGUI && !isPaused() && !menuShown;
    // Switched only on a change, not set again at each step.
    if (kit->activeSelf() != shown) kit->SetActive(shown);
}

// The order is part of the game's behaviour: moving a call changes which step sees its effect.
void PlimArvex::FixedUpdate() {
    if (!SeatsReady()) return;
    // Like a fighter, the camera is not stepped before it has started.
    if (auto* camera = cameraScript.get(); camera && camera->hasStarted()) camera->DoFixedUpdate();
    if (auto* fade = PlimCameraFade::instance.get(); fade && fade->enabled) fade->DoFixedUpdate();
    if (auto* hud = battleGUI.get()) hud->DoFixedUpdate();
    if (auto* screen = currentScreen.get()) screen->DoFixedUpdate();
    // The battle construction hides the UI while it builds; it shows again from the next step.
    if (auto* group = canvasGroup.get(); group && group->alpha == 0) group->alpha = 1;
    // The clock moves before the fighters, so they already see this step's time.
    if (gameRunning) StepRoundClock();
    StepFighter(GetPlayer1ControlsScript());
    StepFighter(GetPlayer2ControlsScript());
    StepTouchKit();
    // The queues are walked after the fighters, so an action queued by a fighter is counted in the
    // same step: with 3 remaining steps it goes to 2 now, to 1 in the next step and runs in the
    // one after.
    DelayedAction::Walk(localDelayedActions);
    // Only walked here and not in Update, so synchronized actions stand still during a pause while
    // local ones go on.
    DelayedAction::Walk(synchronizedDelayedActions);
    StepSeats();
    // Raised last, so everything in one step, traced events included, carries the same number.
    ++state.currentNetworkFrame;
}

void PlimArvex::Update() {
    // Read before the seats update, so seats that become ready in this frame are not stepped until
    // a later one.
    const bool ready = SeatsReady();
    if (auto* seat = GetPlayer1Controller()) seat->DoUpdate();
    if (auto* seat = GetPlayer2Controller()) seat->DoUpdate();
    // Paused, no fixed step runs: menus, the HUD and local timings advance once a frame instead.
    if (!ready || platform::Time::timeScale() > 0) return;
    if (auto* hud = battleGUI.get()) hud->DoFixedUpdate();
    if (auto* screen = currentScreen.get()) screen->DoFixedUpdate();
    // Needed here as well, since the kit must disappear when a pause begins and no fixed step
    // would hide it.
    StepTouchKit();
    DelayedAction::Walk(localDelayedActions);
    StepSeats();
    // Goes on during a pause, once a frame instead of once a step, so a difference between two
    // numbers is not always time fought.
    ++state.currentNetworkFrame;
}

void PlimArvex::OnApplicationQuit() { applicationQuitting = true; }

}  // namespace arvex
