/*
 * Promotion values are read through FirebaseIDS::instance twice over: at start for the picture and
 * again on a click for the promoted address. Start copies the picture address into a routine that
 * polls one request frame by frame, decodes the bytes and hands the texture to ShowBanner. Both
 * addresses must pass RemoteAddress::Usable before anything goes out. A failed download or decode
 * ends in log lines and leaves the banner object's active state as it was.
 */
#include "services/Loadcpa.h"

#include <span>
#include <string>
#include <utility>

#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/TextForm.h"
#include "platform/net/Browser.h"
#include "platform/net/Http.h"
#include "platform/ui/UiAssets.h"
#include "services/FirebaseIDS.h"
#include "services/RemoteAddress.h"

namespace arvex {
namespace {

constexpr const char* kSwitchedOn = "true";

// A missing settings component counts as switched off, and the match is exact: "True" or "1" is
// off too.
bool BannerSwitchedOn(const FirebaseIDS* ids) { return ids && ids->CPA_Banner_Activated == kSwitchedOn; }

}  // namespace

Loadcpa::Loadcpa() { RegisterOperation("LoadURLCPA", &Loadcpa::LoadURLCPA); }

void Loadcpa::VisitFields(platform::FieldVisitor& v) {
    v("imageToDisplay", imageToDisplay);
    v("Bannercpa", Bannercpa);
}

void Loadcpa::Start() {
    FirebaseIDS* ids = FirebaseIDS::instance.get();
    if (!ids) return;
    if (!BannerSwitchedOn(ids)) {
        if (platform::SceneObject* banner = Bannercpa.get()) banner->SetActive(false);
        return;
    }
    const std::string address = ids->CPA_Banner_URL;
    if (!RemoteAddress::Usable(address, "CPA_Banner_URL")) return platform::Log::Info("Download failed");

    // Null until the routine's first step. The mutable lambda keeps its own copy between frames,
    // so the download starts once and later steps only poll it.
    std::shared_ptr<const platform::HttpRequest> request;
    platform::StartRoutine(this, platform::MakeRoutine([this, address, request]() mutable {
        if (!request) request = platform::Http::Get(address);
        if (!request->done()) {
            platform::Log::Info("Download image on progress" + platform::ToText(request->progress()));
            return platform::Wait::NextFrame();
        }
        const platform::HttpResult& result = request->result();
        std::string error = result.error;
        std::shared_ptr<platform::Texture> picture;
        // The picture stays null whether the transfer failed or the decoder refused the bytes, so
        // one branch below handles both.
        if (result.ok) picture = platform::UiAssets::DecodeTexture(std::span(result.bytes), &error, kMaxBannerSide);
        if (!picture) {
            platform::Log::Info("Download failed");
            platform::Log::Warning("The banner picture could not be shown: " + error);
        } else {
            platform::Log::Info("Download succes");
            ShowBanner(std::move(picture));
        }
        return platform::Wait::Done();
    }));
}

void Loadcpa::ShowBanner(std::shared_ptr<platform::Texture> picture) {
    // The texture is set before the object is activated, so the banner does not appear with its
    // old picture.
    if (platform::RawImage* image = imageToDisplay.get()) image->texture = std::move(picture);
    if (platform::SceneObject* banner = Bannercpa.get()) banner->SetActive(true);
}

void Loadcpa::LoadURLCPA() {
    const FirebaseIDS* ids = FirebaseIDS::instance.get();
    if (!BannerSwitchedOn(ids) || !RemoteAddress::Usable(ids->CPA_URL, "CPA_URL")) return;
    std::string error;
    if (!platform::Browser::OpenUrl(ids->CPA_URL, &error))
        return platform::Log::Warning("The promoted address could not be opened: " + error);
    platform::Log::Info("OpenURL");
}

}  // namespace arvex
