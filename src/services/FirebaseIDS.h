#pragma once
// The remote settings: advertising and promotion values read once from the "ads" node of a
// realtime database when the component starts, the analytics switch turned on, the ad service
// started a few seconds later; the loading overlay stands while the read is out, 8 s at most. Only the promotion banner reads
// the values. Each keeps its scene value until an answer replaces it; they are never logged.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex {

namespace platform {
struct DatabaseSnapshot;
}

class FirebaseIDS : public platform::Component {
public:
    // The component created first, while it lives.
    static inline platform::Ref<FirebaseIDS> instance;

    std::string linkDataBase;  // an https address; empty: nothing is read
    std::string AppId;
    std::string BannerAdmob;
    std::string InterAdmob;
    std::string Reward;
    std::string BannerFb;
    std::string InterFb;
    std::string CPA_Banner_Activated;
    std::string CPA_Banner_URL;
    std::string CPA_URL;
    std::string AppLovinSDKkey;
    std::string ReviewAD;
    std::string ReviewAD_URL;
    platform::Ref<platform::SceneObject> LoadingImage;

    // Starts one read of the node `leader` of the database at `linkDataBase`.
    void getdata(const std::string& leader);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void HideLoadingImage();
    void OnDataRead(const platform::DatabaseSnapshot& snapshot, const std::string& leader);

    bool readPending_ = false;
};

}  // namespace arvex
