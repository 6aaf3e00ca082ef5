#include "services/FirebaseIDS.h"

#include <utility>

#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/net/Ads.h"
#include "platform/net/Analytics.h"
#include "platform/net/RealtimeDatabase.h"
#include "services/RemoteAddress.h"

namespace arvex {
namespace {

constexpr const char* kRemoteNode = "ads";
constexpr float kAdServiceDelaySeconds = 4;
constexpr float kLoadingImageDelaySeconds = 4;

// The node's children, in the order they are copied, and the field each one fills.
struct RemoteKey {
    const char* key;
    std::string FirebaseIDS::*field;
};
constexpr RemoteKey kRemoteKeys[] = {
    {"AppId", &FirebaseIDS::AppId},
    {"banner", &FirebaseIDS::BannerAdmob},
    {"inter", &FirebaseIDS::InterAdmob},
    {"reward", &FirebaseIDS::Reward},
    {"bf", &FirebaseIDS::BannerFb},
    {"if", &FirebaseIDS::InterFb},
    {"cpa", &FirebaseIDS::CPA_Banner_Activated},
    {"cpa_banner_url", &FirebaseIDS::CPA_Banner_URL},
    {"cpa_url", &FirebaseIDS::CPA_URL},
    {"appLovinsdkkey", &FirebaseIDS::AppLovinSDKkey},
    {"reviewAD", &FirebaseIDS::ReviewAD},
    {"reviewAD_url", &FirebaseIDS::ReviewAD_URL},
};

// Wait 4 s, start the ad service, wait 4 s, hide the overlay (if a read still holds it): on game
// time, so a pause holds it.
std::unique_ptr<platform::Routine> StartUpSequence(platform::Ref<platform::SceneObject> loadingImage) {
    return platform::MakeRoutine([step = 0, loadingImage]() mutable {
        switch (step++) {
            case 0:
                return platform::Wait::Seconds(kAdServiceDelaySeconds);
            case 1:
                platform::Ads::Initialize();
                platform::Log::Info("Ad service initialized");
                return platform::Wait::Seconds(kLoadingImageDelaySeconds);
            default:
                if (platform::SceneObject* image = loadingImage.get()) image->SetActive(false);
                return platform::Wait::Done();
        }
    });
}

}  // namespace

void FirebaseIDS::VisitFields(platform::FieldVisitor& v) {
    v("linkDataBase", linkDataBase);
    v("AppId", AppId);
    v("BannerAdmob", BannerAdmob);
    v("InterAdmob", InterAdmob);
    v("Reward", Reward);
    v("BannerFb", BannerFb);
    v("InterFb", InterFb);
    v("CPA_Banner_Activated", CPA_Banner_Activated);
    v("CPA_Banner_URL", CPA_Banner_URL);
    v("CPA_URL", CPA_URL);
    v("AppLovinSDKkey", AppLovinSDKkey);
    v("ReviewAD", ReviewAD);
    v("ReviewAD_URL", ReviewAD_URL);
    v("LoadingImage", LoadingImage);
}

void FirebaseIDS::Awake() {
    if (!instance) instance = this;
}

void FirebaseIDS::Start() {
    platform::Analytics::SetCollectionEnabled(true);
    platform::Log::Info("Remote settings: analytics collection on");
    getdata(kRemoteNode);
    // "Loading..." stands only while the read is out; with no database there is nothing to wait for.
    if (!readPending_) HideLoadingImage();
    platform::StartRoutine(this, StartUpSequence(LoadingImage));
    platform::Log::Info("its start");
}

void FirebaseIDS::getdata(const std::string& leader) {
    // The sample game names no database: nothing is read and every value keeps its scene value.
    if (linkDataBase.empty() || !RemoteAddress::Usable(linkDataBase, "linkDataBase")) return;
    readPending_ = true;
    platform::RealtimeDatabase::Read(linkDataBase, leader,
                                     [self = platform::Ref<FirebaseIDS>(this), leader](const platform::DatabaseSnapshot& snapshot) {
                                         FirebaseIDS* ids = self.get();
                                         if (!ids) return;
                                         ids->readPending_ = false;
                                         ids->HideLoadingImage();
                                         ids->OnDataRead(snapshot, leader);
                                     });
}

void FirebaseIDS::HideLoadingImage() {
    if (platform::SceneObject* image = LoadingImage.get()) image->SetActive(false);
}

// On the main thread, with the whole answer. A child that is missing leaves only its own field.
void FirebaseIDS::OnDataRead(const platform::DatabaseSnapshot& snapshot, const std::string& leader) {
    if (!snapshot.ok || leader != kRemoteNode) return;
    for (const RemoteKey& remote : kRemoteKeys)
        if (const auto found = snapshot.children.find(remote.key); found != snapshot.children.end())
            this->*remote.field = found->second;
}

}  // namespace arvex
