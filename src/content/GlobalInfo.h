#pragma once
// The one configuration of the whole game: rules and timings, the option records of every
// subsystem, the screen templates, stages, characters, story mode, languages, input references and
// audio settings, plus the run-time selections of the match being played.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "content/AIOptionRecords.h"
#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/Fields.h"
#include "content/OptionRecords.h"
#include "content/Selection.h"
#include "content/StoryRecords.h"
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"
#include "platform/ui/CanvasScaleSettings.h"

namespace arvex {

struct PlimCharacterInfo;

// Handed to the UI toolkit's canvas scaler. The three modes keep the toolkit's own numbers.
// The settings the canvas built at start-up gets when `useCanvasScaler` is set.
using CanvasScalerInformation = platform::CanvasScaleSettings;

// Screen templates and HUD settings. An empty screen field means the game goes without that screen.
struct GameGUI {
    bool hasGauge = true;
    float defaultFadeDuration = 2;
    bool useCanvasScaler = false;
    CanvasScalerInformation canvasScaler;
    ScreenTemplate introScreen;
    ScreenTemplate mainMenuScreen;
    ScreenTemplate optionsScreen;
    ScreenTemplate creditsScreen;
    ScreenTemplate pauseScreen;
    ScreenTemplate characterSelectionScreen;
    ScreenTemplate stageSelectionScreen;
    ScreenTemplate loadingBattleScreen;
    ScreenTemplate battleGUI;
    ScreenTemplate storyModeContinueScreen;
    ScreenTemplate storyModeGameOverScreen;
    ScreenTemplate storyModeCongratulationsScreen;
    ScreenTemplate versusModeScreen;
    ScreenTemplate versusModeAfterBattleScreen;
    ScreenTemplate connectionLostScreen;
    ScreenTemplate hostGameScreen;
    ScreenTemplate joinGameScreen;
    ScreenTemplate networkGameScreen;

    template <class V>
    void VisitFields(V& v) {
        v("hasGauge", hasGauge);
        v("defaultFadeDuration", defaultFadeDuration);
        v("useCanvasScaler", useCanvasScaler);
        v("canvasScaler", canvasScaler);
        v("introScreen", introScreen);
        v("mainMenuScreen", mainMenuScreen);
        v("optionsScreen", optionsScreen);
        v("creditsScreen", creditsScreen);
        v("pauseScreen", pauseScreen);
        v("characterSelectionScreen", characterSelectionScreen);
        v("stageSelectionScreen", stageSelectionScreen);
        v("loadingBattleScreen", loadingBattleScreen);
        v("battleGUI", battleGUI);
        v("storyModeContinueScreen", storyModeContinueScreen);
        v("storyModeGameOverScreen", storyModeGameOverScreen);
        v("storyModeCongratulationsScreen", storyModeCongratulationsScreen);
        v("versusModeScreen", versusModeScreen);
        v("versusModeAfterBattleScreen", versusModeAfterBattleScreen);
        v("connectionLostScreen", connectionLostScreen);
        v("hostGameScreen", hostGameScreen);
        v("joinGameScreen", joinGameScreen);
        v("networkGameScreen", networkGameScreen);
    }
};

struct InputOptions {
    InputManagerType inputManagerType = InputManagerType::PlatformInputManager;
    bool keyMapAllowDuplicates = false;
    float keyMapGravity = 3;
    float keyMapSensitivity = 3;
    float keyMapDeadZone = 0.001f;
    platform::AssetHandle<platform::Skin> keyMapSkin;
    platform::AssetHandle<platform::Template> touchKitPrefab;
    float touchKitDeadZone = 0.5f;
    CommandInput confirmButton = CommandInput::Foward;
    CommandInput cancelButton = CommandInput::Foward;
    // Buttons only menus read, beside the two above (none: menus answer those alone).
    std::optional<CommandInput> menuConfirmButton;
    std::optional<CommandInput> menuCancelButton;

    template <class V>
    void VisitFields(V& v) {
        v("inputManagerType", inputManagerType);
        v("keyMapAllowDuplicates", keyMapAllowDuplicates);
        v("keyMapGravity", keyMapGravity);
        v("keyMapSensitivity", keyMapSensitivity);
        v("keyMapDeadZone", keyMapDeadZone);
        v("keyMapSkin", keyMapSkin);
        v("touchKitPrefab", touchKitPrefab);
        v("touchKitDeadZone", touchKitDeadZone);
        v("confirmButton", confirmButton);
        v("cancelButton", cancelButton);
        v("menuConfirmButton", menuConfirmButton);
        v("menuCancelButton", menuCancelButton);
    }
};

// What one fighter's debug text shows.
struct CharacterDebugInfo {
    bool toggle = false;
    bool showDebugger = false;
    bool currentMove = false;
    bool position = false;
    bool lifePoints = false;
    bool currentState = false;
    bool currentSubState = false;
    bool stunTime = false;
    bool comboHits = false;
    bool comboDamage = false;
    bool inputs = false;
    bool buttonSequence = false;
    bool aiWeightList = false;

    template <class V>
    void VisitFields(V& v) {
        v("toggle", toggle);
        v("showDebugger", showDebugger);
        v("currentMove", currentMove);
        v("position", position);
        v("lifePoints", lifePoints);
        v("currentState", currentState);
        v("currentSubState", currentSubState);
        v("stunTime", stunTime);
        v("comboHits", comboHits);
        v("comboDamage", comboDamage);
        v("inputs", inputs);
        v("buttonSequence", buttonSequence);
        v("aiWeightList", aiWeightList);
    }
};

struct DebugOptions {
    bool startGameImmediately = false;
    bool trainingMode = false;
    bool debugMode = false;
    bool preloadedObjects = false;
    std::optional<CharacterDebugInfo> p1DebugInfo;
    std::optional<CharacterDebugInfo> p2DebugInfo;

    template <class V>
    void VisitFields(V& v) {
        v("startGameImmediately", startGameImmediately);
        v("trainingMode", trainingMode);
        v("debugMode", debugMode);
        v("preloadedObjects", preloadedObjects);
        v("p1DebugInfo", p1DebugInfo);
        v("p2DebugInfo", p2DebugInfo);
    }
};

struct TrainingModeOptions {
    bool inputInfo = false;
    bool freezeTime = false;
    TrainingBarMode p1Life = TrainingBarMode::Refill;
    TrainingBarMode p1Gauge = TrainingBarMode::Refill;
    TrainingBarMode p2Life = TrainingBarMode::Refill;
    TrainingBarMode p2Gauge = TrainingBarMode::Refill;
    float refillTime = 3;

    template <class V>
    void VisitFields(V& v) {
        v("inputInfo", inputInfo);
        v("freezeTime", freezeTime);
        v("p1Life", p1Life);
        v("p1Gauge", p1Gauge);
        v("p2Life", p2Life);
        v("p2Gauge", p2Gauge);
        v("refillTime", refillTime);
    }
};

struct AIOptions {
    AIEngine engine = AIEngine::RandomAI;
    bool attackWhenEnemyIsDown = false;
    bool moveWhenEnemyIsDown = false;
    float inputFrequency = 0.3f;
    bool behaviourToggle = false;
    std::vector<AIDistanceBehaviour> distanceBehaviour;
    bool multiCoreSupport = true;
    bool persistentBehavior = false;
    bool difficultyToggle = false;
    std::vector<AIDifficultySettings> difficultySettings;
    AIDifficultyLevel selectedDifficultyLevel = AIDifficultyLevel::Normal;

    Selection<AIDifficultySettings> selectedDifficulty;  // an entry of difficultySettings, or none

    template <class V>
    void VisitFields(V& v) {
        v("engine", engine);
        v("attackWhenEnemyIsDown", attackWhenEnemyIsDown);
        v("moveWhenEnemyIsDown", moveWhenEnemyIsDown);
        v("inputFrequency", inputFrequency);
        v("behaviourToggle", behaviourToggle);
        v("distanceBehaviour", distanceBehaviour);
        v("multiCoreSupport", multiCoreSupport);
        v("persistentBehavior", persistentBehavior);
        v("difficultyToggle", difficultyToggle);
        v("difficultySettings", difficultySettings);
        v("selectedDifficultyLevel", selectedDifficultyLevel);
    }
};

// Kept for the network screens; the network play add-on is absent.
struct NetworkOptions {
    NetworkService networkService = NetworkService::P2P;
    bool fakeNetwork = false;
    bool forceAnimationControl = false;
    bool applyFrameDelayOffline = false;
    int minFrameDelay = 1;
    int maxFrameDelay = 9;
    int defaultFrameDelay = 2;
    int port = 1234;

    template <class V>
    void VisitFields(V& v) {
        v("networkService", networkService);
        v("fakeNetwork", fakeNetwork);
        v("forceAnimationControl", forceAnimationControl);
        v("applyFrameDelayOffline", applyFrameDelayOffline);
        v("minFrameDelay", minFrameDelay);
        v("maxFrameDelay", maxFrameDelay);
        v("defaultFrameDelay", defaultFrameDelay);
        v("port", port);
    }
};

// Records shown with no default (the fight rules, gameGUI, storyMode) stay absent until the asset
// supplies them; readers check before use. Characters are data assets of their own, referred to by
// path and owned by the DataAssetCache that loaded this configuration.
struct PlimGlobalInfo {
    float version = 0;
    DataRef<PlimCharacterInfo> p1CharStorage;
    DataRef<PlimCharacterInfo> p2CharStorage;
    bool p1CPUControl = false;
    bool p2CPUControl = false;
    std::string gameName;
    std::optional<GameGUI> gameGUI;
    std::optional<StoryMode> storyMode;
    int fps = 60;
    float gameSpeed = 1;
    int executionBufferTime = 10;
    ExecutionBufferType executionBufferType = ExecutionBufferType::OnlyMoveLinks;
    int plinkingDelay = 1;
    bool preloadCharacter1 = true;
    bool preloadCharacter2 = true;
    bool preloadStage = true;
    bool preloadHitEffects = true;
    bool warmAllShaders = true;
    float gravity = 0.37f;
    bool detect3D_Hits = false;
    bool runInBackground = false;
    std::vector<LanguageOptions> languages{LanguageOptions{}};
    std::optional<CameraOptions> cameraOptions;
    std::optional<CharacterRotationOptions> characterRotationOptions;
    std::optional<RoundOptions> roundOptions;
    std::optional<BounceOptions> bounceOptions;
    std::optional<CounterHitOptions> counterHitOptions;
    std::optional<ComboOptions> comboOptions;
    std::optional<BlockOptions> blockOptions;
    std::optional<KnockDownOptions> knockDownOptions;
    std::optional<HitOptions> hitOptions;
    std::vector<InputReferences> player1_Inputs;
    std::vector<InputReferences> player2_Inputs;
    InputOptions inputOptions;
    std::vector<StageOptions> stages;
    std::vector<DataRef<PlimCharacterInfo>> characters;
    DebugOptions debugOptions;
    TrainingModeOptions trainingModeOptions;
    AIOptions aiOptions;
    NetworkOptions networkOptions;
    bool music = true;
    float musicVolume = 1;
    bool soundfx = true;
    float soundfxVolume = 1;

    // Run-time choices, pointing into the lists above (or, while a battle runs, at a fighter's own
    // copy of its character).
    Selection<LanguageOptions> selectedLanguage;
    Selection<PlimCharacterInfo> player1Character;
    Selection<PlimCharacterInfo> player2Character;
    Selection<StageOptions> selectedStage;

    RunTime<int> currentRound;
    RunTime<bool> lockInputs;
    RunTime<bool> lockMovements;

    // Removes story and selection indexes that name no character or stage (for tools that prepare
    // a configuration; the game never calls it).
    void ValidateStoryMode();
    void ValidateCharacterStory(CharacterStory& story) const;

    template <class V>
    void VisitFields(V& v) {
        v("version", version);
        v("p1CharStorage", p1CharStorage);
        v("p2CharStorage", p2CharStorage);
        v("p1CPUControl", p1CPUControl);
        v("p2CPUControl", p2CPUControl);
        v("gameName", gameName);
        v("gameGUI", gameGUI);
        v("storyMode", storyMode);
        v("fps", fps);
        v("gameSpeed", gameSpeed);
        v("executionBufferTime", executionBufferTime);
        v("executionBufferType", executionBufferType);
        v("plinkingDelay", plinkingDelay);
        v("preloadCharacter1", preloadCharacter1);
        v("preloadCharacter2", preloadCharacter2);
        v("preloadStage", preloadStage);
        v("preloadHitEffects", preloadHitEffects);
        v("warmAllShaders", warmAllShaders);
        v("gravity", gravity);
        v("detect3D_Hits", detect3D_Hits);
        v("runInBackground", runInBackground);
        v("languages", languages);
        v("cameraOptions", cameraOptions);
        v("characterRotationOptions", characterRotationOptions);
        v("roundOptions", roundOptions);
        v("bounceOptions", bounceOptions);
        v("counterHitOptions", counterHitOptions);
        v("comboOptions", comboOptions);
        v("blockOptions", blockOptions);
        v("knockDownOptions", knockDownOptions);
        v("hitOptions", hitOptions);
        v("player1_Inputs", player1_Inputs);
        v("player2_Inputs", player2_Inputs);
        v("inputOptions", inputOptions);
        v("stages", stages);
        v("characters", characters);
        v("debugOptions", debugOptions);
        v("trainingModeOptions", trainingModeOptions);
        v("aiOptions", aiOptions);
        v("networkOptions", networkOptions);
        v("music", music);
        v("musicVolume", musicVolume);
        v("soundfx", soundfx);
        v("soundfxVolume", soundfxVolume);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("currentRound", currentRound);
        v("lockInputs", lockInputs);
        v("lockMovements", lockMovements);
    }
};

// The simulation rate every seconds-to-steps conversion uses: an `fps` below 1 would divide by zero
// everywhere, so it counts as 60 (the loader also reports it and stores 60).
int EffectiveFps(const PlimGlobalInfo& config);

// A delay in seconds as steps at the configuration's rate (floor of the float product).
int SecondsToSteps(const PlimGlobalInfo& config, float seconds);

// Start-up's language: the first with `defaultSelection`, else the first language, else a default
// English record added to `languages` (the HUD must always have texts to show).
void SelectStartupLanguage(PlimGlobalInfo& config);

// The first difficulty record of `level`, or none (readers then treat the start-up behaviour as Any).
void SelectDifficulty(PlimGlobalInfo& config, AIDifficultyLevel level);

}  // namespace arvex
