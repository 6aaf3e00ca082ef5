/*
 * Fills the type registry with the UI components, one hand-written line for each class. It has to
 * run before a template that names one of these types is built, and a new widget needs both its
 * header and its line here.
 */
#include "platform/ui/UiTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetAnimator.h"

namespace arvex::platform {

// The strings are what templates write: a class can be renamed in C++ without touching content as
// long as its string stays the same.
void RegisterUiTypes() {
    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<EventSystem>("EventSystem");
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<InputField>("InputField");
    TypeRegistry::Register<WidgetAnimator>("WidgetAnimator");
}

}  // namespace arvex::platform
