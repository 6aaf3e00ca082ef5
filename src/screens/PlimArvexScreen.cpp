/*
 * Notes the frame a screen is shown in and compares it with a seat's committed reading frame to
 * decide whether that seat is heard.
 */
#include "screens/PlimArvexScreen.h"

#include "input/PlimArvexController.h"
#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace arvex {

void PlimArvexScreen::OnShow() { shownFrame_ = platform::Time::frameCount(); }

bool PlimArvexScreen::TakesInputFrom(const PlimArvexController& seat) const {
    // Strictly later: for a screen shown in frame 100, samples of frame 101 are the first to
    // count.
    return seat.committedReadingFrame() > shownFrame_;
}

bool PlimArvexScreen::IsVisible() const { return gameObject()->activeInHierarchy(); }

void PlimArvexScreen::VisitFields(platform::FieldVisitor& v) { v("canvasPreview", canvasPreview); }

}  // namespace arvex
