/*
 * Checks the rotation helpers, the text form of numbers and vectors, and transforms within a tree.
 * The first tests call free functions and need no engine, so they use plain TEST; those that
 * create scene objects run on the engine fixture. Together they pin the conventions other code
 * builds on: angles in degrees, forward along +z, and a positive turn about y taking forward to
 * +x. Expected values were chosen so that a wrong axis order, sign or parent step gives a clearly
 * different vector.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/TextForm.h"

namespace arvex::test {
namespace {

using platform::Euler;
using platform::Scene;
using platform::SceneObject;

// Sines and cosines of right angles leave tiny remainders in floats where the exact answer is 0,
// so turned vectors cannot be compared exactly.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Rotations, EulerAppliesZThenXThenY) {
    // x first would leave forward on +x; z, x, y in turn points it down.
    ExpectNear(Euler(90, 90, 0) * glm::vec3(0, 0, 1), {0, -1, 0});
    // Pins the sign of a turn about y; the opposite sense would give -x.
    ExpectNear(Euler(0, 90, 0) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Several triples describe the same rotation, so the angles themselves are compared too. 350
    // and 270 must come back as they are and not as -10 and -90.
    for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(350, 5, 180), glm::vec3(45, 0, 90)}) {
        EXPECT_TRUE(platform::RotationsEqual(Euler(platform::EulerAngles(Euler(angles))), Euler(angles)));
        ExpectNear(platform::EulerAngles(Euler(angles)), angles);
    }
}

TEST(Rotations, HelpersClampAndAgree) {
    const glm::quat quarter = platform::AngleAxis(90, {0, 1, 0});
    // Unclamped, a factor of 2 would overshoot to a half turn about y.
    EXPECT_TRUE(platform::RotationsEqual(platform::Slerp(glm::quat(1, 0, 0, 0), quarter, 2), quarter)) << "factor clamped";
    EXPECT_TRUE(platform::RotationsEqual(platform::Slerp(glm::quat(1, 0, 0, 0), quarter, 0.5f), platform::AngleAxis(45, {0, 1, 0})));
    EXPECT_TRUE(platform::RotationsEqual(quarter, -quarter)) << "q and -q are one rotation";
    // The tolerance of the comparison must stay below one degree.
    EXPECT_FALSE(platform::RotationsEqual(quarter, platform::AngleAxis(91, {0, 1, 0})));
    // Clamped to 0; extrapolating would give -10.
    EXPECT_EQ(platform::Lerp(0.0f, 10.0f, -1), 0);
    EXPECT_EQ(platform::Lerp(glm::vec3(0), glm::vec3(10), 0.5f), glm::vec3(5));
    ExpectNear(platform::FromToRotation({1, 0, 0}, {0, 1, 0}) * glm::vec3(1, 0, 0), {0, 1, 0});
    // Opposite directions have a zero cross product and so no axis of their own. Any perpendicular
    // axis will do, which is why the test checks where the vector ends up and not the rotation
    // itself.
    ExpectNear(platform::FromToRotation({1, 0, 0}, {-1, 0, 0}) * glm::vec3(1, 0, 0), {-1, 0, 0});
    ExpectNear(platform::LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Looking along up stays defined.
    ExpectNear(platform::LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});
    // A zero direction points nowhere and gives the identity.
    EXPECT_TRUE(platform::RotationsEqual(platform::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(platform::RotationsEqual(platform::Inverse(quarter) * quarter, glm::quat(1, 0, 0, 0)));
}

TEST(TextForm, NumbersAreShortestAndVectorsParenthesised) {
    struct Case {
        float value;
        const char* text;
    };
    // A whole number has no ".0" here, unlike in the settings file, and negative zero loses its
    // sign. A third needs eight digits to read back as the same float.
    for (const Case& c : {Case{0.1f, "0.1"}, Case{2, "2"}, Case{-0.5f, "-0.5"}, Case{-0.0f, "0"}, Case{1e-7f, "1e-07"},
                          Case{1.0f / 3, "0.33333334"}}) {
        EXPECT_EQ(platform::ToText(c.value), c.text);
    }
    EXPECT_EQ(platform::ToText(0.1), "0.1");
    EXPECT_EQ(platform::ToText(glm::vec3(1, -2.5f, 0)), "(1, -2.5, 0)");
    EXPECT_EQ(platform::ToText(glm::vec2(0.25f, 3)), "(0.25, 3)");
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    // Moved, turned and scaled at once, so a step left out when converting between local and world
    // shows in the result.
    SceneObject* rig = Scene::CreateObject("Camera Parent");
    rig->transform().SetLocalPosition({10, 0, 0});
    rig->transform().SetLocalRotation(Euler(0, 90, 0));
    rig->transform().SetLocalScale({2, 2, 2});
    for (bool worldPositionStays : {true, false}) {
        SceneObject* camera = Scene::CreateObject("Main Camera");
        camera->transform().SetLocalPosition({0, 1, -10});
        camera->transform().SetParent(&rig->transform(), worldPositionStays);
        if (worldPositionStays) {
            ExpectNear(camera->transform().position(), {0, 1, -10});
            EXPECT_TRUE(platform::RotationsEqual(camera->transform().rotation(), glm::quat(1, 0, 0, 0)));
            // The rig doubles its children, so the camera's local scale has to become a half to
            // keep its size.
            ExpectNear(camera->transform().lossyScale(), {1, 1, 1});
        } else {
            ExpectNear(camera->transform().localPosition(), {0, 1, -10});
            // (0, 1, -10) scaled by 2, turned a quarter about y, moved by 10 on x.
            ExpectNear(camera->transform().position(), {-10, 2, 0});
        }
        // Takes the camera off the rig, so the next round starts with an empty one; the count
        // shows that the parent's list follows.
        camera->transform().SetParent(nullptr);
        EXPECT_EQ(rig->transform().childCount(), 0u);
    }
}

TEST_F(TransformTest, MovesAndLooksAlongItsOwnAxes) {
    SceneObject* fighter = Scene::CreateObject("Player1");
    fighter->transform().SetRotation(Euler(0, 90, 0));
    // Moves along the object's own axes: after the quarter turn its forward is world +x, so two
    // units forward end at (2, 0, 0).
    fighter->transform().Translate({0, 0, 2});
    ExpectNear(fighter->transform().position(), {2, 0, 0});
    ExpectNear(fighter->transform().forward(), {1, 0, 0});
    ExpectNear(fighter->transform().right(), {0, 0, -1});
    // The local point turns to (1, 0, 0) and is then moved by the position (2, 0, 0).
    ExpectNear(fighter->transform().TransformPoint({0, 0, 1}), {3, 0, 0});

    SceneObject* camera = Scene::CreateObject("Camera");
    camera->transform().SetPosition({0, 0, -10});
    // From z = -10 the origin lies straight along +z, which is the unturned direction.
    camera->transform().LookAt({0, 0, 0});
    EXPECT_TRUE(platform::RotationsEqual(camera->transform().rotation(), glm::quat(1, 0, 0, 0)));
    camera->transform().LookAt({0, 0, -10});  // its own position: no change, no NaN
    EXPECT_TRUE(platform::RotationsEqual(camera->transform().rotation(), glm::quat(1, 0, 0, 0)));
    // A half turn about y equals half turns about x and z together, so (180, 0, 180) would be the
    // same rotation; the simple form is expected.
    camera->transform().SetEulerAngles({0, 180, 0});
    ExpectNear(camera->transform().eulerAngles(), {0, 180, 0});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCyclesAreRefused) {
    SceneObject* game = Scene::CreateObject("Game");
    SceneObject* stage = Scene::CreateObject("Stage", &game->transform());
    SceneObject* p1 = Scene::CreateObject("Player1", &game->transform());
    SceneObject* p2 = Scene::CreateObject("Player2", &game->transform());
    EXPECT_EQ(game->transform().GetChild(0), &stage->transform());
    EXPECT_EQ(game->transform().GetChild(2), &p2->transform());
    // Three children have the indices 0 to 2; one past the end gives null.
    EXPECT_EQ(game->transform().GetChild(3), nullptr);
    EXPECT_EQ(p1->transform().GetSiblingIndex(), 1u);

    platform::Log::Capture log;
    // The new parent is the object's own child, which would close a loop. The call changes nothing
    // and logs a single error.
    game->transform().SetParent(&p1->transform());
    EXPECT_EQ(game->transform().parent(), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);

    // Switching off the parent leaves the child's own flag set, yet the child counts as inactive
    // and Find passes over it.
    game->SetActive(false);
    EXPECT_FALSE(p1->activeInHierarchy());
    EXPECT_TRUE(p1->activeSelf());
    EXPECT_EQ(Scene::Find("Player1"), nullptr);
}

}  // namespace
}  // namespace arvex::test
