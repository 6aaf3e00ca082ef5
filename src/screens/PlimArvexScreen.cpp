#include "screens/PlimArvexScreen.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"

namespace arvex {

bool PlimArvexScreen::IsVisible() const { return gameObject()->activeInHierarchy(); }

void PlimArvexScreen::VisitFields(platform::FieldVisitor& v) { v("canvasPreview", canvasPreview); }

}  // namespace arvex
