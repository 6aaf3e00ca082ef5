#pragma once
// The match manager: one component in the first scene whose state is all static, so the process
// holds exactly one manager state. Every other part of the game reaches it through the static
// operations and fields below; it runs start-up, the fixed-step main loop and the per-frame input
// sampling, and owns the round clock, the delayed actions, the events, the settings and audio.
// Screen switching and battle construction sit above the fighters, inputs and screens
// (match/ScreenSwitching.h, match/BattleConstruction.h); this header is what those lower parts see.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/CharacterRecords.h"
#include "content/GlobalInfo.h"
#include "content/HitRecords.h"
#include "match/DelayedAction.h"
#include "match/EventList.h"
#include "match/MatchState.h"
#include "match/StoryModeProgress.h"
#include "platform/AssetHandle.h"
#include "platform/BoundAction.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/TypeRegistry.h"

namespace arvex {

namespace platform {
class AudioClip;
class AudioSource;
class Canvas;
class CanvasGroup;
class EventSystem;
class GraphicRaycaster;
class ScreenText;
class TouchInputModule;
}  // namespace platform

struct PlimMoveInfo;
class PlimArvexController;
class PlimArvexScreen;

// Handler types of the events; characters, moves and stages are the records the raiser holds.
using LifePointsChangeHandler = platform::BoundCall<void(float, const PlimCharacterInfo*)>;
using RoundBeginsHandler = platform::BoundCall<void(int)>;
using NewAlertHandler = platform::BoundCall<void(const std::string&, const PlimCharacterInfo*)>;
using HitHandler = platform::BoundCall<void(const HitBox*, const PlimMoveInfo*, const PlimCharacterInfo*)>;
using MoveHandler = platform::BoundCall<void(const PlimMoveInfo*, const PlimCharacterInfo*)>;
using GameBeginHandler = platform::BoundCall<void(const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*)>;
using GameEndsHandler = platform::BoundCall<void(const PlimCharacterInfo*, const PlimCharacterInfo*)>;
using GamePausedHandler = platform::BoundCall<void(bool)>;
// The screen on show before the change, and the template about to be shown (not its instance).
using ScreenChangedHandler = platform::BoundCall<void(PlimArvexScreen*, const ScreenTemplate*)>;
using StoryModeHandler = platform::BoundCall<void(const PlimCharacterInfo*)>;
using TimerHandler = platform::BoundCall<void(float)>;
using TimeOverHandler = platform::BoundCall<void()>;
using InputHandler = platform::BoundCall<void(const std::vector<InputReferences>&, int)>;

// The screen switches the screens and the battle HUD ask for (see PlimArvex::switchScreen).
enum class ScreenSwitch {
    MainMenu,
    Options,
    Credits,
    VersusMode,
    CharacterSelection,
    StageSelection,
    LoadingBattle,
    Game,
    VersusModeAfterBattle,
    StoryModeContinue,
    StoryModeGameOver,
    StoryModeOpening,
    StoryMode,
    StoryModeBattle,
    WonStoryModeBattle,
    NetworkGame,
    HostGame,
    JoinGame,
    ConnectionLost,
    PlayerVersusPlayer,
    PlayerVersusCpu,
    CpuVersusCpu,
    TrainingMode,
};

// Every static field of the manager, with the value a fresh process starts with. The fields live
// in one record so that the test reset restores all of them at once.
struct PlimArvexState {
    std::shared_ptr<PlimGlobalInfo> config;
    GameMode gameMode = GameMode::None;
    bool freeCamera = false;
    bool normalizedCam = true;
    bool debug = true;
    platform::Ref<platform::ScreenText> debugger1;
    platform::Ref<platform::ScreenText> debugger2;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::EventSystem> eventSystem;
    platform::Ref<platform::GraphicRaycaster> graphicRaycaster;
    platform::Ref<platform::TouchInputModule> touchInputModule;
    bool isKeyMapInstalled = false;
    bool isAiAddonInstalled = false;
    bool isNetworkAddonInstalled = false;
    bool isTouchKitInstalled = false;
    std::int64_t currentNetworkFrame = 0;
    platform::Ref<PlimArvexScreen> currentScreen;
    MatchState match;
    bool synchronizedRandomSeed = false;
    platform::Ref<platform::AudioSource> musicAudioSource;
    platform::Ref<platform::AudioSource> soundsAudioSource;
    platform::Ref<PlimArvexController> p1Controller;
    platform::Ref<PlimArvexController> p2Controller;
    platform::Ref<PlimArvexController> localPlayerController;
    platform::Ref<PlimArvexController> remotePlayerController;
    platform::Ref<platform::SceneObject> touchKitInstance;
    std::vector<DelayedAction> localDelayedActions;
    std::vector<DelayedAction> synchronizedDelayedActions;
    std::vector<std::string> unlockedCharactersInStoryMode;
    std::vector<std::string> unlockedCharactersInVersusMode;
    bool applicationQuitting = false;
    bool connectionLost = false;
    bool player1WonLastGame = false;
    int storyStageIndex = 0;
    StoryModeProgress storyModeProgress;
    // What the preload walk of the battle being built has met: loaded templates and lists.
    std::set<const void*> preloadVisited;

    EventList<void(float, const PlimCharacterInfo*)> OnLifePointsChange;
    EventList<void(int)> OnRoundBegins;
    EventList<void(const std::string&, const PlimCharacterInfo*)> OnNewAlert;
    EventList<void(const HitBox*, const PlimMoveInfo*, const PlimCharacterInfo*)> OnHit;
    EventList<void(const PlimMoveInfo*, const PlimCharacterInfo*)> OnMove;
    EventList<void(const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*)> OnGameBegin;
    EventList<void(const PlimCharacterInfo*, const PlimCharacterInfo*)> OnGameEnds;
    EventList<void(const PlimCharacterInfo*, const PlimCharacterInfo*)> OnRoundEnds;
    EventList<void(bool)> OnGamePaused;
    EventList<void(PlimArvexScreen*, const ScreenTemplate*)> OnScreenChanged;
    EventList<void(const PlimCharacterInfo*)> OnStoryModeStarted;
    EventList<void(const PlimCharacterInfo*)> OnStoryModeCompleted;
    EventList<void(float)> OnTimer;
    EventList<void()> OnTimeOver;
    EventList<void(const std::vector<InputReferences>&, int)> OnInput;
};

class PlimArvex : public platform::Component {
public:
    // The configuration assigned to the component in the first scene; start-up makes it the live one.
    std::shared_ptr<PlimGlobalInfo> Arvex_Config;

    static inline PlimArvexState state;

    // The static fields, by the names the rest of the game uses.
    static inline std::shared_ptr<PlimGlobalInfo>& config = state.config;
    static inline GameMode& gameMode = state.gameMode;
    static inline bool& freeCamera = state.freeCamera;
    static inline bool& normalizedCam = state.normalizedCam;
    static inline bool& debug = state.debug;
    static inline platform::Ref<platform::ScreenText>& debugger1 = state.debugger1;
    static inline platform::Ref<platform::ScreenText>& debugger2 = state.debugger2;
    static inline const platform::Ref<platform::Canvas>& canvas = state.canvas;
    static inline const platform::Ref<platform::CanvasGroup>& canvasGroup = state.canvasGroup;
    static inline const platform::Ref<platform::EventSystem>& eventSystem = state.eventSystem;
    static inline const platform::Ref<platform::GraphicRaycaster>& graphicRaycaster = state.graphicRaycaster;
    static inline const platform::Ref<platform::TouchInputModule>& touchInputModule = state.touchInputModule;
    static inline bool& isKeyMapInstalled = state.isKeyMapInstalled;
    static inline bool& isAiAddonInstalled = state.isAiAddonInstalled;
    static inline bool& isNetworkAddonInstalled = state.isNetworkAddonInstalled;
    static inline bool& isTouchKitInstalled = state.isTouchKitInstalled;
    static inline const std::int64_t& currentNetworkFrame = state.currentNetworkFrame;
    static inline platform::Ref<PlimArvexScreen>& currentScreen = state.currentScreen;
    static inline platform::Ref<PlimArvexScreen>& battleGUI = state.match.battleGUI;
    static inline platform::Ref<platform::SceneObject>& gameEngine = state.match.gameEngine;
    static inline bool& gameRunning = state.match.gameRunning;
    static inline bool& synchronizedRandomSeed = state.synchronizedRandomSeed;
    static inline float& timer = state.match.timer;
    static inline int& intTimer = state.match.intTimer;
    static inline bool& timerPaused = state.match.timerPaused;
    static inline bool& newRoundCast = state.match.newRoundCast;
    static inline platform::Ref<PlimCameraScript>& cameraScript = state.match.cameraScript;
    static inline platform::Ref<platform::AudioSource>& musicAudioSource = state.musicAudioSource;
    static inline platform::Ref<platform::AudioSource>& soundsAudioSource = state.soundsAudioSource;
    static inline platform::Ref<PlimArvexController>& p1Controller = state.p1Controller;
    static inline platform::Ref<PlimArvexController>& p2Controller = state.p2Controller;
    static inline platform::Ref<PlimArvexController>& localPlayerController = state.localPlayerController;
    static inline platform::Ref<PlimArvexController>& remotePlayerController = state.remotePlayerController;
    static inline platform::Ref<PlimControlsScript>& p1ControlsScript = state.match.p1ControlsScript;
    static inline platform::Ref<PlimControlsScript>& p2ControlsScript = state.match.p2ControlsScript;
    static inline platform::Ref<platform::SceneObject>& touchKitInstance = state.touchKitInstance;
    static inline std::vector<DelayedAction>& localDelayedActions = state.localDelayedActions;
    static inline std::vector<DelayedAction>& synchronizedDelayedActions = state.synchronizedDelayedActions;
    static inline std::vector<std::string>& unlockedCharactersInStoryMode = state.unlockedCharactersInStoryMode;
    static inline std::vector<std::string>& unlockedCharactersInVersusMode = state.unlockedCharactersInVersusMode;
    static inline bool& applicationQuitting = state.applicationQuitting;
    static inline bool& connectionLost = state.connectionLost;
    static inline bool& player1WonLastGame = state.player1WonLastGame;
    static inline int& storyStageIndex = state.storyStageIndex;
    static inline StoryModeProgress& storyModeProgress = state.storyModeProgress;
    static inline std::set<const void*>& preloadVisited = state.preloadVisited;

    static inline auto& OnLifePointsChange = state.OnLifePointsChange;
    static inline auto& OnRoundBegins = state.OnRoundBegins;
    static inline auto& OnNewAlert = state.OnNewAlert;
    static inline auto& OnHit = state.OnHit;
    static inline auto& OnMove = state.OnMove;
    static inline auto& OnGameBegin = state.OnGameBegin;
    static inline auto& OnGameEnds = state.OnGameEnds;
    static inline auto& OnRoundEnds = state.OnRoundEnds;
    static inline auto& OnGamePaused = state.OnGamePaused;
    static inline auto& OnScreenChanged = state.OnScreenChanged;
    static inline auto& OnStoryModeStarted = state.OnStoryModeStarted;
    static inline auto& OnStoryModeCompleted = state.OnStoryModeCompleted;
    static inline auto& OnTimer = state.OnTimer;
    static inline auto& OnTimeOver = state.OnTimeOver;
    static inline auto& OnInput = state.OnInput;

    // Saved-settings keys.
    static constexpr const char* musicEnabledKey = "MusicEnabled";
    static constexpr const char* musicVolumeKey = "MusicVolume";
    static constexpr const char* soundsEnabledKey = "SoundsEnabled";
    static constexpr const char* soundsVolumeKey = "SoundsVolume";
    static constexpr const char* difficultyLevelKey = "DifficultyLevel";
    static constexpr const char* debugModeKey = "DebugMode";
    static constexpr const char* unlockedStoryKey = "UCSM";
    static constexpr const char* unlockedVersusKey = "UCVM";

    // Back to a fresh process's manager state; joined to the engine's reset.
    static void ResetState();

    // Seats, fighters, characters and stage.
    static PlimArvexController* GetPlayer1Controller();
    static PlimArvexController* GetPlayer2Controller();
    static PlimArvexController* GetController(int player);
    static PlimControlsScript* GetPlayer1ControlsScript();
    static PlimControlsScript* GetPlayer2ControlsScript();
    static PlimControlsScript* GetControlsScript(int player);
    static void SetCPU(int player, bool cpu);
    static bool GetCPU(int player);
    static const PlimCharacterInfo* GetPlayer1();
    static const PlimCharacterInfo* GetPlayer2();
    static const PlimCharacterInfo* GetPlayer(int player);
    static void SetPlayer1(const PlimCharacterInfo* character);
    static void SetPlayer2(const PlimCharacterInfo* character);
    static void SetPlayer(int player, const PlimCharacterInfo* character);
    static const StageOptions* GetStage();
    static void SetStage(const StageOptions* stage);
    static void SetStage(const std::string& stageName);
    static void SetLanguage();
    static void SetLanguage(const std::string& languageName);
    static void SetAIEngine(AIEngine engine);
    static AIEngine GetAIEngine();
    static const MoveSetData* GetCurrentMoveSet(const PlimCharacterInfo* character);
    static const std::string* GetInputReference(InputType inputType, const std::vector<InputReferences>& references);
    static const std::string* GetInputReference(CommandInput command, const std::vector<InputReferences>& references);
    static bool isPaused();
    static bool isConnected() { return true; }
    // The network add-on's hooks. That add-on is not part of this game, so they do nothing.
    static void HostGame();
    static void JoinGame(const std::string& address);
    static void DisconnectFromGame();
    static void Quit();
    // Optional parts of the game are found by class name: present exactly when their class is
    // registered. Null when no class has that name (exact, case-sensitive).
    static const platform::TypeRegistry::Entry* SearchClass(const std::string& className);
    static bool IsInstalled(const std::string& className);

    // Instantiates (dormant, gone at the end of the frame) each template the record names directly
    // or through its lists, once per battle construction; a template shared by both fighters or
    // by the stage is made once. Single nested records are not followed.
    static void PreloadTemplates(const HitOptions* object);
    static void PreloadTemplates(const StageOptions* object);
    static void PreloadTemplates(const PlimCharacterInfo* object);

    // Network play. The network add-on is not part of this game: its seats are absent, so none of
    // its events ever arrive and nothing reaches StartNetworkGame in play.
    // The seat number of the local (remote) network seat; -1 when there is none.
    static int GetLocalPlayer();
    static int GetRemotePlayer();
    static void SetSynchronizedRandomSeed(std::uint64_t seed);
    // Hands seat 1's sources to the local network seat and opens character selection in the
    // network mode; `localPlayer` (1 or 2) is the seat this machine plays.
    static void StartNetworkGame(float fadeTime, int localPlayer);
    static void OnPlayerConnected();
    static void OnConnectedToServer();
    static void OnServerInitialized();
    static void OnPlayerDisconnected(const std::string& player);
    static void OnDisconnectedFromServer(const std::string& reason);
    static void OnFailedToConnect(const std::string& error);

    // The CPU of a seat gets the character's instruction set (the first, or the first whose
    // temperament the difficulty starts with); nothing for a human seat or a CPU that takes none.
    static void SetFuzzyAI(int player, const PlimCharacterInfo* character);
    // The same, always with the first set.
    static void SetAI(int player, const PlimCharacterInfo* character);

    // A screen asks for a switch through this slot: the screen switching sits above the screens and
    // fills it in. Without a time the switch takes its own default fade.
    static void (*switchScreen)(ScreenSwitch which, std::optional<float> fadeTime);
    static void SwitchScreen(ScreenSwitch which) { switchScreen(which, std::nullopt); }
    static void SwitchScreen(ScreenSwitch which, float fadeTime) { switchScreen(which, fadeTime); }
    // The story of a character: its own, or the default one when all share it or it has none.
    static const CharacterStory* GetCharacterStory(const PlimCharacterInfo* character);

    // The screen templates of the configuration (empty handles when it has no screens).
    static const ScreenTemplate& GetIntroScreen();
    static const ScreenTemplate& GetMainMenuScreen();
    static const ScreenTemplate& GetOptionsScreen();
    static const ScreenTemplate& GetCreditsScreen();
    static const ScreenTemplate& GetCharacterSelectionScreen();
    static const ScreenTemplate& GetStageSelectionScreen();
    static const ScreenTemplate& GetLoadingBattleScreen();
    static const ScreenTemplate& GetBattleGUI();
    static const ScreenTemplate& GetVersusModeScreen();
    static const ScreenTemplate& GetVersusModeAfterBattleScreen();
    static const ScreenTemplate& GetStoryModeContinueScreen();
    static const ScreenTemplate& GetStoryModeGameOverScreen();
    static const ScreenTemplate& GetStoryModeCongratulationsScreen();
    static const ScreenTemplate& GetNetworkGameScreen();
    static const ScreenTemplate& GetHostGameScreen();
    static const ScreenTemplate& GetJoinGameScreen();
    static const ScreenTemplate& GetConnectionLostScreen();

    // Delayed actions. Seconds become floor(fps x seconds) steps (1 step when the fixed step is 0);
    // a double literal counts as seconds too.
    static void DelaySynchronizedAction(platform::BoundAction action, float seconds);
    static void DelaySynchronizedAction(platform::BoundAction action, double seconds);
    static void DelaySynchronizedAction(platform::BoundAction action, int steps);
    static void DelaySynchronizedAction(DelayedAction delayedAction);
    static void DelayLocalAction(platform::BoundAction action, float seconds);
    static void DelayLocalAction(platform::BoundAction action, double seconds);
    static void DelayLocalAction(platform::BoundAction action, int steps);
    static void DelayLocalAction(DelayedAction delayedAction);
    static bool FindDelaySynchronizedAction(const platform::BoundAction& action);
    static bool FindAndUpdateDelaySynchronizedAction(const platform::BoundAction& action, float seconds);

    // Event raisers.
    static void SetLifePoints(float lifePoints, const PlimCharacterInfo* character);
    static void FireRoundBegins(int round);
    static void FireAlert(const std::string& text, const PlimCharacterInfo* character);
    static void FireHit(const HitBox* hitBox, const PlimMoveInfo* move, const PlimCharacterInfo* character);
    static void FireMove(const PlimMoveInfo* move, const PlimCharacterInfo* character);
    static void FireGameBegins();
    static void FireGameEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser);
    static void FireRoundEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser);
    static void FireTimeOver();
    static void CastInput(const std::vector<InputReferences>& references, int player);

    // Round clock, round casting and pause.
    static void SetTimer(float seconds);
    static void ResetTimer();
    static float GetTimer();
    static void PauseTimer();
    static void PlayTimer();
    static void CastNewRound();
    static void ResetRoundCast();
    static void PauseGame(bool pause);

    // Sound settings, debug mode and difficulty.
    static void SetMusic(bool on);
    static bool GetMusic();
    static void SetMusicVolume(float volume);
    static float GetMusicVolume();
    static void SetSoundFX(bool on);
    static bool GetSoundFX();
    static void SetSoundFXVolume(float volume);
    static float GetSoundFXVolume();
    static void SetDebugMode(bool on);
    static void SetAIDifficulty(AIDifficultyLevel level);
    static void SetAIDifficulty(const AIDifficultySettings* settings);
    static const AIDifficultySettings* GetAIDifficulty();

    // Music and sound effects.
    static void PlayMusic(const std::shared_ptr<platform::AudioClip>& clip);
    static void PlayMusic();
    static void StopMusic();
    static bool IsPlayingMusic();
    static std::shared_ptr<platform::AudioClip> GetMusicClip();
    static bool IsMusicLooped();
    static void LoopMusic(bool loop);
    static void PlaySound(const std::shared_ptr<platform::AudioClip>& clip, float volume);
    static void PlaySound(const std::shared_ptr<platform::AudioClip>& clip);
    static void PlaySound(const std::vector<std::shared_ptr<platform::AudioClip>>& clips);
    // The same for the sounds content records name.
    static void PlayMusic(const platform::AssetHandle<platform::AudioClip>& clip);
    static void PlaySound(const platform::AssetHandle<platform::AudioClip>& clip, float volume);
    static void PlaySound(const platform::AssetHandle<platform::AudioClip>& clip);
    static void PlaySound(const std::vector<platform::AssetHandle<platform::AudioClip>>& clips);
    static void StopSounds();
    static bool IsPlayingSoundFX() { return false; }

    // Unlocked characters.
    static void LoadUnlockedCharacters();
    static void SaveUnlockedCharacters();
    static void UnlockCharacterInStoryMode(const PlimCharacterInfo* character);
    static void UnlockCharacterInVersusMode(const PlimCharacterInfo* character);
    static void RemoveUnlockedCharacterInStoryMode(const PlimCharacterInfo* character);
    static void RemoveUnlockedCharacterInVersusMode(const PlimCharacterInfo* character);
    static void RemoveUnlockedCharactersInStoryMode();
    static void RemoveUnlockedCharactersInVersusMode();
    static std::vector<const PlimCharacterInfo*> GetStoryModeSelectableCharacters();
    static std::vector<const PlimCharacterInfo*> GetVersusModeSelectableCharacters();
    static std::vector<const PlimCharacterInfo*> GetTrainingRoomSelectableCharacters();

protected:
    // Start-up runs before the first step rather than at creation, so the configuration the first
    // scene assigns after adding the component is the one taken.
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void BuildSeats();
    void BuildUserInterface();
    static void SetUpAudio();
    static void ApplySavedSettings();
    static void ApplySavedDifficulty();
    static void StepRoundClock();
    static void StepFighter(PlimControlsScript* fighter);
    static void StepTouchKit();
    static void StepSeats();
    static bool SeatsReady();
    static int SecondsToQueueSteps(float seconds);
};

}  // namespace arvex
