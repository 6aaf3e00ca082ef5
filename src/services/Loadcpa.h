#pragma once
// The cross-promotion banner. It decides once, when it starts: when the remote settings hold
// exactly "true" it downloads the banner picture and shows it; otherwise it hides the banner.
// A click opens the promoted address while the switch still reads "true".
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/OperationTarget.h"
#include "platform/ui/RawImage.h"

namespace arvex {

class Loadcpa : public platform::Component, public platform::OperationTarget {
public:
    // Pictures larger than this on either side are refused before they are decoded.
    static constexpr int kMaxBannerSide = 4096;

    platform::Ref<platform::RawImage> imageToDisplay;
    platform::Ref<platform::SceneObject> Bannercpa;

    Loadcpa();
    // Bound to the banner's click.
    void LoadURLCPA();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void ShowBanner(std::shared_ptr<platform::Texture> picture);
};

}  // namespace arvex
