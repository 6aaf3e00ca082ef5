/*
 * Checks when two bound actions compare equal and what calling one does as its target dies. The
 * actions are bound to a small component pair that records each call in a vector, which the tests
 * read back. Component pointers stay usable until the end of the frame in which their object is
 * destroyed; after that only the action itself may be asked.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/BoundAction.h"
#include "platform/Scene.h"

namespace arvex::test {
namespace {

using platform::BoundAction;
using platform::Scene;

class Screen : public platform::Component {
public:
    std::vector<std::string> calls;
    virtual void OnShow() { calls.push_back("Screen.OnShow"); }
    void OnHide() { calls.push_back("OnHide"); }
};

class MainMenu : public Screen {
public:
    void OnShow() override { calls.push_back("MainMenu.OnShow"); }
};

class BoundActionTest : public EngineTest {};

TEST_F(BoundActionTest, EqualWhenTheyBindTheSameMemberToTheSameTarget) {
    auto* a = Scene::CreateObject("A")->AddComponent<Screen>();
    auto* b = Scene::CreateObject("B")->AddComponent<Screen>();
    const BoundAction show = BoundAction::Bind(a, &Screen::OnShow);
    const BoundAction copy = show;
    EXPECT_EQ(show, BoundAction::Bind(a, &Screen::OnShow));
    EXPECT_EQ(show, copy);
    EXPECT_NE(show, BoundAction::Bind(a, &Screen::OnHide));
    EXPECT_NE(show, BoundAction::Bind(b, &Screen::OnShow));
    // An action made from a plain callable equals its own copies, since it has no target and
    // member to compare.
    const BoundAction lambda([] {});
    EXPECT_EQ(lambda, BoundAction(lambda));
    EXPECT_NE(lambda, BoundAction([] {})) << "two separate lambdas are two actions";
}

TEST_F(BoundActionTest, CallsReachTheMostDerivedOverrideUntilTheTargetDies) {
    platform::SceneObject* object = Scene::CreateObject("Menu");
    auto* menu = object->AddComponent<MainMenu>();
    int untargeted = 0;
    // Bound through the base type on purpose: the entry written by the override shows that the
    // call still dispatches virtually.
    const BoundAction show = BoundAction::Bind(static_cast<Screen*>(menu), &Screen::OnShow);
    const BoundAction always([&] { ++untargeted; });
    show();
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"MainMenu.OnShow"}));

    Scene::Destroy(object);
    show();
    // This is the last read through menu, because the next Frame() frees it.
    EXPECT_EQ(menu->calls.size(), 2u) << "the target lives until the end of the frame";
    Frame();
    EXPECT_TRUE(show.expired());
    show();  // would touch freed memory if it were not a no-op
    always();
    EXPECT_EQ(untargeted, 1);
    EXPECT_FALSE(always.expired());
}

}  // namespace
}  // namespace arvex::test
