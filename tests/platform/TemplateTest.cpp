/*
 * Checks how JSON templates become trees of scene objects: fields filled in, references resolved
 * within each copy, placement, and the reports for files that are wrong. TestMover is the probe;
 * its VisitFields offers the loader fields of many kinds, and its Awake records when it ran and
 * what it saw. SetUp registers it by name, which has to happen before a template naming it is
 * instantiated. The asset root points at the fixtures while a test runs, so template paths are
 * relative to that folder. The last test leaves templates aside and covers adding components by
 * class name and the scene searches.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ScopedAssetRoot.h"
#include "platform/AssetTypes.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

using platform::LogLevel;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;

// Templates give a member by its name, and the report for an unknown one quotes the enum's name as
// well.
ARVEX_ENUM(Stance, Stand, Crouch);

// A plain struct nested in a component. Its fields are visited through its own VisitFields, and
// reports name them by the whole path, as in TestMover.limits.middle.
struct Limits {
    float low = 0, high = 10;
    void VisitFields(platform::FieldVisitor& v) {
        v("low", low);
        v("high", high);
    }
};

// The defaults differ from what fighter.json is expected to give (speed 1 against 2.5, count 0
// against 3), so a field the loader skipped shows up. The same defaults are what rejected values
// must leave in place.
class TestMover : public platform::Component {
public:
    float speed = 1;
    std::string label;
    int count = 0;
    glm::vec3 offset{0};
    platform::Color tint = platform::Color::White();
    Ref<SceneObject> target;
    Ref<TestMover> partner;
    std::vector<float> steps;
    Stance stance = Stance::Stand;
    Limits limits;
    platform::AssetHandle<platform::AnimationClip> clip;

    // Neither the default speed nor the template's, so an Awake that never ran can be told from
    // one that ran too early.
    float speedSeenByAwake = -1;
    // One list shared by all instances, so it also outlives a test; SetUp empties it.
    static std::vector<std::string>& AwakeOrder() {
        static std::vector<std::string> order;
        return order;
    }

    // The strings are the keys used in the template and quoted in reports, so renaming one here
    // means changing the fixture files and the expected messages too.
    void VisitFields(platform::FieldVisitor& v) override {
        v("speed", speed);
        v("label", label);
        v("count", count);
        v("offset", offset);
        v("tint", tint);
        v("target", target);
        v("partner", partner);
        v("steps", steps);
        v("stance", stance);
        v("limits", limits);
        v("clip", clip);
    }

protected:
    void Awake() override {
        speedSeenByAwake = speed;
        AwakeOrder().push_back(gameObject()->name);
    }
};

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::TypeRegistry::Register<TestMover>("TestMover");
        TestMover::AwakeOrder().clear();
    }

    // A member, so the root is switched before SetUp runs and put back after TearDown.
    ScopedAssetRoot assetRoot_{FixturesDir() / "platform"};
};

TEST_F(TemplateTest, EachInstanceIsAFreshTreeWithItsOwnReferences) {
    SceneObject* first = Scene::Instantiate("templates/fighter.json");
    SceneObject* second = Scene::Instantiate("templates/fighter.json");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    for (SceneObject* root : {first, second}) {
        EXPECT_EQ(root->name, "Fighter");
        EXPECT_EQ(root->layer, 3);
        EXPECT_EQ(root->transform().localPosition(), glm::vec3(1, 2, 3));
        // Compared as rotations, since a quaternion and its negative stand for the same one.
        EXPECT_TRUE(platform::RotationsEqual(root->transform().localRotation(), platform::Euler(0, 90, 0)));
        EXPECT_EQ(root->transform().localScale(), glm::vec3(-1, 1, 1));
        ASSERT_EQ(root->transform().childCount(), 2u);
        EXPECT_EQ(root->transform().GetChild(0)->gameObject()->name, "Body");
        EXPECT_EQ(root->transform().GetChild(1)->gameObject()->name, "Shadow");
        // An inactive object is still built and still reachable, both through the tree and as the
        // target of a reference.
        SceneObject* hand = root->transform().GetChild(0)->GetChild(0)->gameObject();
        EXPECT_FALSE(hand->activeSelf());

        auto* mover = root->GetComponent<TestMover>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->speed, 2.5f);
        EXPECT_EQ(mover->speedSeenByAwake, 2.5f) << "fields are set before the create hook";
        EXPECT_EQ(mover->label, "P1");
        EXPECT_EQ(mover->count, 3);
        EXPECT_EQ(mover->offset, glm::vec3(0, 1, 0));
        EXPECT_EQ(mover->tint, (platform::Color{1, 0, 0, 1}));
        EXPECT_EQ(mover->steps, (std::vector<float>{1, 2, 3}));
        EXPECT_EQ(mover->stance, Stance::Crouch);
        EXPECT_EQ(mover->limits.low, 1);
        EXPECT_EQ(mover->limits.high, 2);
        EXPECT_EQ(mover->clip.name(), "models/mannequin.glb#jab");
        EXPECT_EQ(mover->target, hand) << "a reference resolves inside its own instance";

        // The root's mover and the shadow's point at each other, so whichever is built first names
        // something that does not exist yet. References can therefore be resolved only once the
        // objects they name are there.
        auto* shadow = root->transform().GetChild(1)->gameObject()->GetComponent<TestMover>();
        EXPECT_EQ(mover->partner, shadow) << "an object's id seen as a component finds it on that object";
        EXPECT_EQ(shadow->target, root) << "a component's id seen as an object is its object";
        EXPECT_EQ(shadow->partner, mover);
    }
    // Growing one copy's list must leave the other's three entries alone.
    first->GetComponent<TestMover>()->steps.push_back(4);
    EXPECT_EQ(second->GetComponent<TestMover>()->steps.size(), 3u);
    // Within a copy the parent wakes before its child, and the first copy is done before the
    // second starts.
    EXPECT_EQ(TestMover::AwakeOrder(), (std::vector<std::string>{"Fighter", "Shadow", "Fighter", "Shadow"}));
}

TEST_F(TemplateTest, PlacementUnderAParentOrAtAWorldPose) {
    SceneObject* canvas = Scene::CreateObject("Canvas");
    // Far from the origin, so the two kinds of placement differ: keeping the world position would
    // have given a local one of (-99, 2, 3).
    canvas->transform().SetLocalPosition({100, 0, 0});
    SceneObject* screen = Scene::Instantiate("templates/fighter.json", &canvas->transform());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform().parent(), &canvas->transform());
    EXPECT_EQ(screen->transform().localPosition(), glm::vec3(1, 2, 3)) << "local placement is kept";

    // The given pose replaces the root's own (1, 2, 3) and its quarter turn about y.
    SceneObject* shot = Scene::Instantiate("templates/fighter.json", glm::vec3(5, 0, 0), platform::Euler(0, 0, 45));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position(), glm::vec3(5, 0, 0));
    EXPECT_TRUE(platform::RotationsEqual(shot->transform().rotation(), platform::Euler(0, 0, 45)));
}

TEST_F(TemplateTest, APreloadedCopyNeverWakesAndIsGoneAfterTheFrame) {
    // Held by a Ref, which compares equal to null once its object is destroyed; a raw pointer
    // would dangle after the frame.
    Ref<SceneObject> preload = Scene::InstantiateInactive("templates/fighter.json");
    ASSERT_NE(preload, nullptr);
    // Checked both before and after the frame, so a wake-up that was merely put off would be
    // caught too.
    EXPECT_TRUE(TestMover::AwakeOrder().empty());
    Frame();
    EXPECT_TRUE(TestMover::AwakeOrder().empty());
    EXPECT_EQ(preload, nullptr);
}

TEST_F(TemplateTest, UnusableTemplatesAreMissingWithAnErrorNamingTheFile) {
    struct Case {
        const char* file;
        const char* reason;
    };
    // The cases fail at different points: finding the class, parsing, finding the file, checking
    // the path. The path with ".." leads back to the same fighter.json that loads elsewhere, so it
    // is refused for its form and not for a missing file.
    for (const Case& c : {Case{"templates/unknown-class.json", "unknown class 'NoSuchComponent'"},
                          Case{"templates/malformed.json", "templates/malformed.json:2:"}, Case{"templates/absent.json", "missing"},
                          Case{"../platform/templates/fighter.json", "leaves the asset root"},
                          // Children some ten thousand deep once exhausted the stack.
                          Case{"templates/nested-too-deep.json", "templates/nested-too-deep.json:1:897: broken JSON: nested deeper than 128 levels"}}) {
        platform::Log::Capture log;
        EXPECT_EQ(Scene::Instantiate(c.file), nullptr) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file)) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.file;
    }
    // Checked after the whole list, so a root left by any of the failed attempts would show.
    EXPECT_TRUE(Scene::Roots().empty()) << "nothing half-built is left behind";
}

TEST_F(TemplateTest, UnknownFieldsWarnOnceAndWrongValuesKeepTheirDefaults) {
    platform::Log::Capture log;
    // Mistakes in single fields do not cost the object, unlike an unknown class, which makes the
    // whole template unusable.
    SceneObject* object = Scene::Instantiate("templates/unknown-field.json");
    ASSERT_NE(object, nullptr);
    auto* mover = object->GetComponent<TestMover>();
    EXPECT_EQ(mover->speed, 1) << "a text where a number belongs keeps the default";
    EXPECT_EQ(mover->stance, Stance::Stand);
    // An object's own fields are reported under "root", a component's under its class name.
    for (const char* line : {"templates/unknown-field.json: unknown field root.colour",
                             "templates/unknown-field.json: unknown field TestMover.bogus",
                             "templates/unknown-field.json: unknown field TestMover.limits.middle"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    // Unknown names are warnings, but values that cannot be used are errors. A fraction for a
    // whole number is refused, not cut off, so count stays 0.
    for (const char* line : {"templates/unknown-field.json: TestMover.speed: expected a number, got text",
                             "templates/unknown-field.json: TestMover.stance: unknown Stance member \"Flying\"",
                             "templates/unknown-field.json: TestMover.target: names \"#nobody\", which is not in the template",
                             "templates/unknown-field.json: TestMover.count: expected a whole number, got a number with a fraction"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    EXPECT_EQ(mover->target, nullptr);
    EXPECT_EQ(mover->count, 0);
    // Taken before the second copy is made, which must not add to it. Errors are not counted here,
    // so the test says nothing on whether they repeat.
    const int warnings = log.Count(LogLevel::Warning);
    EXPECT_EQ(warnings, 3);
    Scene::Instantiate("templates/unknown-field.json");
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings) << "one report per template file";
}

TEST_F(TemplateTest, ComponentsByClassNameAndLookups) {
    SceneObject* object = Scene::CreateObject("Manager");
    // An unregistered name gives null and leaves the object without a new component.
    EXPECT_EQ(object->AddComponent("NoSuchComponent"), nullptr);
    EXPECT_TRUE(object->components().empty());
    // The look-up by name returns a base pointer; the cast proves that the registered class was
    // really made.
    auto* added = dynamic_cast<TestMover*>(object->AddComponent("TestMover"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ClassName(), "TestMover");
    EXPECT_EQ(added->ToString(), "Manager (TestMover)");
    EXPECT_TRUE(platform::TypeRegistry::Has("TestMover"));
    EXPECT_FALSE(platform::TypeRegistry::Has("testmover"));

    // First active object, pre-order over roots in creation order.
    SceneObject* hidden = Scene::CreateObject("Twin");
    hidden->SetActive(false);
    SceneObject* parent = Scene::CreateObject("Parent");
    SceneObject* nested = Scene::CreateObject("Twin", &parent->transform());
    // The third Twin is a root, while the nested one is a child. Going through the roots before
    // their children would find this one first; pre-order finds the nested one, as Parent was
    // created earlier.
    Scene::CreateObject("Twin");
    EXPECT_EQ(Scene::Find("Twin"), nested);
    EXPECT_EQ(Scene::Find("twin"), nullptr);

    auto* inChild = nested->AddComponent<TestMover>();
    EXPECT_EQ(parent->GetComponentsInChildren<TestMover>(), (std::vector<TestMover*>{inChild}));
    // The search upwards starts at the object itself; Parent has no such component.
    EXPECT_EQ(nested->GetComponentInParent<TestMover>(), inChild);
    // Manager is the first root, so its component would be found first if it were still enabled.
    added->enabled = false;
    EXPECT_EQ(Scene::FindFirst<TestMover>(), inChild) << "the first enabled one on an active object";
}

}  // namespace
}  // namespace arvex::test
