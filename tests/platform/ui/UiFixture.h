#pragma once
// A fresh engine with the game's UI root shape: a "Canvas" object carrying a canvas, an event
// system and a graphic raycaster, on the headless 1280 x 720 screen; helpers place widgets under it.
#include <string>

#include <glm/glm.hpp>

#include "../EngineFixture.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace arvex::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::RegisterUiTypes();
        canvasObject = platform::Scene::CreateObject("Canvas");
        canvas = canvasObject->AddComponent<platform::Canvas>();
        events = canvasObject->AddComponent<platform::EventSystem>();
        canvasObject->AddComponent<platform::GraphicRaycaster>();
    }

    // A widget of class T (a graphic or selectable; a rect transform is added when T brings none),
    // centred by default, at `position` from its anchors with size `size`.
    template <class T>
    T* Widget(std::string name, glm::vec2 position, glm::vec2 size, platform::SceneObject* parent = nullptr) {
        platform::SceneObject* object = platform::Scene::CreateObject(std::move(name), &(parent ? parent : canvasObject)->transform());
        auto* rect = object->GetComponent<platform::RectTransform>();
        if (!rect) rect = object->AddComponent<platform::RectTransform>();
        T* widget = object->template GetComponent<T>();
        if (!widget) widget = object->template AddComponent<T>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return widget;
    }

    platform::SceneObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::EventSystem* events = nullptr;
};

}  // namespace arvex::test
