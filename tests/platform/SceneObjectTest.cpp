// Look-ups by class and the active state are kept between frames; these check that what is kept
// follows every change at once.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/Scene.h"

namespace arvex::test {
namespace {

using platform::Component;
using platform::Scene;
using platform::SceneObject;

class SceneObjectTest : public EngineTest {};

TEST_F(SceneObjectTest, LookupsByClassFollowComponentsAsTheyComeAndGo) {
    SceneObject* holder = Scene::CreateObject("Holder");
    // Asked before a Tracer exists, so that a remembered "none" would show up as a failure once
    // the components are added.
    EXPECT_EQ(holder->GetComponent<Tracer>(), nullptr);
    EXPECT_EQ(Scene::FindFirst<Tracer>(), nullptr);

    auto* first = holder->AddComponent<Tracer>();
    auto* second = holder->AddComponent<Tracer>();
    EXPECT_EQ(holder->GetComponent<Tracer>(), first) << "an answer given before the components came is not kept";
    EXPECT_EQ(holder->GetComponent<Component>(), first) << "by a base class too";
    EXPECT_EQ(holder->GetComponents<Tracer>(), (std::vector<Tracer*>{first, second}));
    EXPECT_EQ(Scene::FindAll<Tracer>(), (std::vector<Tracer*>{first, second}));

    second->enabled = false;
    EXPECT_EQ(Scene::FindAll<Tracer>(), (std::vector<Tracer*>{first})) << "searches read the enabled flag as it stands";
    // The removed component is gone without a frame in between. GetComponent then gives the
    // disabled second one, while FindFirst skips it until its flag is set again.
    Scene::RemoveNow(first);
    EXPECT_EQ(holder->GetComponent<Tracer>(), second);
    EXPECT_EQ(Scene::FindFirst<Tracer>(), nullptr);
    second->enabled = true;
    EXPECT_EQ(Scene::FindFirst<Tracer>(), second);

    SceneObject* child = Scene::CreateObject("Child", &holder->transform());
    auto* below = child->AddComponent<Tracer>();
    // The object's own component comes before those of its children.
    EXPECT_EQ(holder->GetComponentsInChildren<Tracer>(), (std::vector<Tracer*>{second, below}));
    Scene::Destroy(holder);
    Frame();
    EXPECT_TRUE(Scene::FindAll<Tracer>().empty()) << "a destroyed tree leaves the searches";
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsFlagsAndParentsAtOnce) {
    SceneObject* shown = Scene::CreateObject("Shown");
    SceneObject* hidden = Scene::CreateObject("Hidden");
    SceneObject* child = Scene::CreateObject("Child", &shown->transform());
    SceneObject* grandchild = Scene::CreateObject("Grandchild", &child->transform());
    hidden->SetActive(false);
    // Read once before the move, so there is an answer that could go stale. The grandchild sits
    // two levels below the change, so the news has to travel past the child.
    EXPECT_TRUE(grandchild->activeInHierarchy());

    child->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(grandchild->activeInHierarchy()) << "moved under an inactive object";
    // No flag of the child or grandchild changes here; the answer must come from the object two
    // levels up.
    hidden->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "its new parent shown again";
    child->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The child is still inactive, so leaving it is what makes the grandchild active again.
    grandchild->transform().SetParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "a root of its own";
}

}  // namespace
}  // namespace arvex::test
