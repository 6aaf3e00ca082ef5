/*
 * Awake instantiates the legend template under this component's own transform; with no legend set,
 * it adds nothing.
 */
#include "screens/ScreenKeyLegend.h"

#include "platform/FieldVisitor.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace arvex {

void ScreenKeyLegend::VisitFields(platform::FieldVisitor& v) { v("legend", legend); }

void ScreenKeyLegend::Awake() {
    if (legend) platform::Scene::Instantiate(legend.name(), transform());
}

}  // namespace arvex
