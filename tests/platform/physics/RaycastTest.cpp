// Ray casts: the world's floor on "Ground", placed colliders (turned and scaled with their
// objects), layer masks, the inclusive length, nearest-first order, and layers by name.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace arvex::platform {
namespace {

class Raycast : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static int Mask(const char* layer) { return 1 << Physics::LayerIndex(layer); }
    static std::vector<float> Distances(const glm::vec3& origin, const glm::vec3& direction, float length, int mask) {
        std::vector<float> distances;
        for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, length, mask)) distances.push_back(hit.distance);
        return distances;
    }
    template <class T>
    static T* Place(const glm::vec3& at, const glm::vec3& scale = {1, 1, 1}, float yaw = 0, const char* layer = "Default") {
        SceneObject* object = Scene::CreateObject("collider");
        object->layer = Physics::LayerIndex(layer);
        object->transform().SetPosition(at);
        object->transform().SetLocalScale(scale);
        object->transform().SetRotation(AngleAxis(yaw, {0, 1, 0}));
        return object->AddComponent<T>();
    }
};

// The fighter's ground test: 2 units up, 2.02 down, so it reaches 0.02 below the feet.
TEST_F(Raycast, TheFloorIsMetWithinTheRaysLengthOnlyOnTheGroundLayer) {
    struct Case {
        float feet;
        const char* layer;
        bool hit;
    };
    for (const Case& c : {Case{0, "Ground", true}, Case{0.015f, "Ground", true}, Case{0.02f, "Ground", true},
                          Case{0.03f, "Ground", false}, Case{-1, "Ground", true}, Case{0, "Default", false}}) {
        SCOPED_TRACE(c.feet);
        const auto hits = Distances({0, c.feet + 2, 0}, {0, -1, 0}, 2.02f, Mask(c.layer));
        EXPECT_EQ(!hits.empty(), c.hit);
    }
}

TEST_F(Raycast, CollidersAreMetWhereTheirObjectsPlaceTurnAndScaleThem) {
    // A unit box stretched along its own x, then turned a quarter: only 1 deep along world x.
    Place<BoxCollider>({0, 1, 0}, {2, 1, 1}, 90);
    EXPECT_EQ(Distances({-5, 1, 0}, {1, 0, 0}, 100, Mask("Default")), std::vector<float>{4.5f});
    EXPECT_TRUE(Distances({-5, 1, 0.9f}, {1, 0, 0}, 100, Mask("Default")).size() == 1);
    EXPECT_TRUE(Distances({-5, 1.6f, 0}, {1, 0, 0}, 100, Mask("Default")).empty());
    Engine::Reset();

    // A sphere of radius 0.5 at scale 2; a ray starting inside meets it at once.
    Place<SphereCollider>({0, 1, 3}, {2, 2, 2});
    EXPECT_NEAR(Distances({0, 1, 0}, {0, 0, 1}, 100, Mask("Default")).at(0), 2, 1e-5f);
    EXPECT_EQ(Distances({0, 1, 3.5f}, {0, 0, 1}, 100, Mask("Default")), std::vector<float>{0});
    EXPECT_TRUE(Distances({0, 1, 0}, {0, 0, -1}, 100, Mask("Default")).empty());
    Engine::Reset();

    // A plane turned to face +x through x = 2, hit from either side; parallel rays miss it.
    SceneObject* wall = Scene::CreateObject("wall");
    wall->transform().SetPosition({2, 0, 0});
    wall->transform().SetRotation(AngleAxis(-90, {0, 0, 1}));
    wall->AddComponent<PlaneCollider>();
    EXPECT_NEAR(Distances({0, 5, 0}, {1, 0, 0}, 100, Mask("Default")).at(0), 2, 1e-5f);
    EXPECT_NEAR(Distances({5, 5, 0}, {-1, 0, 0}, 100, Mask("Default")).at(0), 3, 1e-5f);
    EXPECT_TRUE(Distances({0, 5, 0}, {0, 1, 0}, 100, Mask("Default")).empty());
}

TEST_F(Raycast, HitsComeNearestFirstOnTheMaskedLayersWithinTheLength) {
    Place<SphereCollider>({0, 1, 6});
    Place<BoxCollider>({0, 1, 3}, {1, 1, 1}, 0, "UI");
    Place<SphereCollider>({0, 1, 9}, {1, 1, 1}, 0, "UI");
    const int both = Mask("Default") | Mask("UI");
    EXPECT_EQ(Distances({0, 1, 0}, {0, 0, 2}, 100, both), (std::vector<float>{2.5f, 5.5f, 8.5f}));
    EXPECT_EQ(Distances({0, 1, 0}, {0, 0, 1}, 100, Mask("UI")), (std::vector<float>{2.5f, 8.5f}));
    EXPECT_EQ(Distances({0, 1, 0}, {0, 0, 1}, 5.5f, both), (std::vector<float>{2.5f, 5.5f}));
    EXPECT_TRUE(Distances({0, 1, 0}, {0, 0, 0}, 100, both).empty());
    EXPECT_TRUE(Distances({0, 1, 0}, {0, 0, 1}, -1, both).empty());
}

TEST_F(Raycast, LayersAreFoundByExactNameAndAMissingGroundMeetsNoFloor) {
    EXPECT_EQ(Physics::LayerIndex("Ground"), 1);
    EXPECT_EQ(Physics::LayerName(1), "Ground");
    EXPECT_EQ(Physics::LayerIndex("ground"), -1);
    EXPECT_EQ(Physics::LayerIndex(""), -1);
    EXPECT_EQ(Physics::LayerName(40), "");
    Physics::SetLayerNames({"Default", "Stage"});
    EXPECT_EQ(Physics::LayerIndex("Ground"), -1);
    EXPECT_TRUE(Distances({0, 2, 0}, {0, -1, 0}, 2.02f, ~0).empty());
}

}  // namespace
}  // namespace arvex::platform
