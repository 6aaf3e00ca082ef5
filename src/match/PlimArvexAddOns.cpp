// Add-on lookup, preloading and the network hooks of the match manager.
#include <optional>
#include <type_traits>
#include <vector>

#include "content/DataRef.h"
#include "content/MoveRecords.h"  // the walk follows characters into their moves
#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"

namespace arvex {
namespace {

class PreloadWalk;

// Records list their fields as a template over the visitor, so the walk reads them directly.
template <class R>
concept Walkable = requires(R& record, PreloadWalk& walk) { record.VisitFields(walk); };

template <class T>
struct IsDataRef : std::false_type {};
template <class T>
struct IsDataRef<DataRef<T>> : std::true_type {};

// The preload walk over one record: a template field is made once; a list is walked element by
// element (records and the data assets they refer to), unless it holds numbers, flags or
// enumerations; every other field, single nested records included, is left alone.
class PreloadWalk {
public:
    template <class Name, class F>
    void operator()(const Name&, F& value) {
        FieldValue(value);
    }

    template <class R>
    void Record(const R& record) {
        if constexpr (Walkable<R>) const_cast<R&>(record).VisitFields(*this);
        else if constexpr (IsDataRef<R>::value) {
            if (record) Record(*record);
        }
    }

private:
    template <class F>
    void FieldValue(F& value) {
        if constexpr (std::is_same_v<F, platform::AssetHandle<platform::Template>>) {
            Preload(value);
        } else if constexpr (platform::IsOptional<F>::value) {
            if (value) FieldValue(*value);
        } else if constexpr (platform::IsList<F>::value) {
            using Element = typename F::value_type;
            if (!FirstVisit(&value)) return;
            if constexpr (!std::is_arithmetic_v<Element> && !std::is_enum_v<Element>)
                for (const Element& element : value) Record(element);
        }
    }

    static bool FirstVisit(const void* value) { return PlimArvex::preloadVisited.insert(value).second; }

    static void Preload(const platform::AssetHandle<platform::Template>& handle) {
        if (handle.empty()) return;
        const std::shared_ptr<const platform::Template> loaded = platform::Templates::Load(handle.name());
        if (!loaded || !FirstVisit(loaded.get())) return;
        platform::SceneObject* instance = platform::Scene::InstantiateInactive(handle.name());
        if (instance && PlimArvex::config && PlimArvex::config->debugOptions.preloadedObjects)
            platform::Log::Info(instance->name + " (SceneObject) preloaded");
    }
};

// A record seen only through a forward declaration would silently not be walked.
static_assert(Walkable<PlimCharacterInfo> && Walkable<MoveSetData> && Walkable<PlimMoveInfo> && Walkable<Projectile>);

template <class R>
void Preload(const R* object) {
    if (object) PreloadWalk().Record(*object);
}

// 1 or 2 for a controller that holds that seat; -1 for none, or one that holds no seat yet.
int SeatNumber(const platform::Ref<PlimArvexController>& seat) {
    const int player = seat ? seat->player() : -1;
    return player == 1 || player == 2 ? player : -1;
}

// What every lost connection does once the game is not quitting.
void ConnectionLost() {
    if (PlimArvex::applicationQuitting) return;
    PlimArvex::connectionLost = true;
    platform::Time::SetRunInBackground(PlimArvex::config->runInBackground);
    ScreenSwitching::StartConnectionLostScreen();
}

}  // namespace

const platform::TypeRegistry::Entry* PlimArvex::SearchClass(const std::string& className) {
    return platform::TypeRegistry::Find(className);
}

bool PlimArvex::IsInstalled(const std::string& className) { return SearchClass(className) != nullptr; }

void PlimArvex::PreloadTemplates(const HitOptions* object) { Preload(object); }
void PlimArvex::PreloadTemplates(const StageOptions* object) { Preload(object); }
void PlimArvex::PreloadTemplates(const PlimCharacterInfo* object) { Preload(object); }

int PlimArvex::GetLocalPlayer() { return SeatNumber(localPlayerController); }
int PlimArvex::GetRemotePlayer() { return SeatNumber(remotePlayerController); }

void PlimArvex::SetSynchronizedRandomSeed(std::uint64_t seed) {
    platform::Random::Seed(seed);
    synchronizedRandomSeed = true;
}

void PlimArvex::StartNetworkGame(float fadeTime, int localPlayer) {
    PlimArvexController* local = localPlayerController.get();
    PlimArvexController* remote = remotePlayerController.get();
    PlimArvexController* seat1 = GetPlayer1Controller();
    if (!local || !remote || !seat1) return platform::Log::Error("A network game needs both network seats; none is installed.");

    connectionLost = false;
    synchronizedRandomSeed = false;
    platform::Time::SetRunInBackground(true);

    local->humanController(seat1->humanController());
    local->cpuController(seat1->cpuController());
    local->Initialize(config->player1_Inputs, config->networkOptions.minFrameDelay);
    remote->Initialize(config->player2_Inputs);
    local->player(localPlayer == 1 ? 1 : 2);
    remote->player(localPlayer == 1 ? 2 : 1);

    gameMode = GameMode::NetworkGame;
    SetCPU(1, false);
    SetCPU(2, false);
    ScreenSwitching::StartCharacterSelectionScreen(fadeTime);
}

void PlimArvex::OnPlayerConnected() { StartNetworkGame(0.5f, 1); }

void PlimArvex::OnConnectedToServer() {
    platform::Log::Info("Connected to server");
    StartNetworkGame(0.5f, 2);
}

void PlimArvex::OnServerInitialized() {
    platform::Log::Info("Server initialized and ready");
    platform::Time::SetRunInBackground(true);
    connectionLost = false;
}

void PlimArvex::OnPlayerDisconnected(const std::string& player) {
    platform::Log::Info("Clean up after player " + player);
    ConnectionLost();
}

void PlimArvex::OnDisconnectedFromServer(const std::string& reason) {
    platform::Log::Info("Disconnected from server: " + reason);
    ConnectionLost();
}

void PlimArvex::OnFailedToConnect(const std::string& error) {
    platform::Log::Info("Could not connect to server: " + error);
    platform::Time::SetRunInBackground(config->runInBackground);
    ScreenSwitching::StartConnectionLostScreen();
}

}  // namespace arvex
