// Hit boxes: the shape tests of attacks against body colliders, mirrored by facing, the followed
// bounds, the strike mark, body pushes, limb swapping and bone lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fighter/PlimHitBoxesScript.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "combat/CombatBout.h"
#include "platform/Log.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

constexpr auto kCircle = HitBoxShape::circle;
constexpr auto kRect = HitBoxShape::rectangle;

class HitBoxes : public ::testing::Test {
protected:
    // Every test gets a fresh configuration, because some switch on detect3D_Hits and the
    // configuration is shared static state that would carry the setting into the next test.
    void SetUp() override { PlimArvex::config = std::make_shared<PlimGlobalInfo>(); }

    platform::Transform* Bone(const glm::vec3& at, platform::Transform* parent = nullptr, std::string name = "bone") {
        platform::SceneObject* object = platform::Scene::CreateObject(std::move(name), parent);
        object->transform().SetPosition(at);
        return &object->transform();
    }
    // A collider takes its place from a bone in the scene, while the attack areas built by Area
    // hold a plain position. Moving the bone would move the collider.
    HitBox Collider(HitBoxShape shape, const glm::vec3& at, float radius = 0.5f, Rect rect = {0, 0, 1, 1},
                    CollisionType type = CollisionType::bodyCollider) {
        HitBox box;
        box.shape = shape;
        box.radius = radius;
        box.rect = rect;
        box.collisionType = type;
        box.position = Bone(at);
        return box;
    }
    static HurtBox Area(HitBoxShape shape, const glm::vec3& at, float radius = 0.5f, Rect rect = {0, 0, 1, 1}) {
        HurtBox box;
        box.shape = shape;
        box.radius = radius;
        box.rect = rect;
        box.position = at;
        return box;
    }
    // Both boxes are moved into the fixture's lists, so a caller can still read the mark left on
    // colliders.front() afterwards. A zero vector as the result means no contact.
    glm::vec3 Test(HitBox collider, HurtBox area, int mirror, HitConfirmType type = HitConfirmType::Hit) {
        colliders.clear();
        areas.clear();
        colliders.push_back(std::move(collider));
        areas.push_back(std::move(area));
        return PlimHitBoxesScript::TestCollision(colliders, areas, type, mirror);
    }

    GameHarness game;
    std::vector<HitBox> colliders;
    std::vector<HurtBox> areas;
};

TEST_F(HitBoxes, DistanceToRectByRegion) {
    const Rect rect{0, 0, 2, 1};
    struct Case {
        glm::vec3 point;
        float distance;
    } cases[] = {
        {{1, 0.5f, 0}, 0},                         // inside
        {{-1, 0.5f, 0}, 1},                        // left
        {{3.5f, 0.5f, 0}, 1.5f},                   // right
        {{1, -2, 0}, 2},                           // below
        {{1, 4, 0}, 3},                            // above
        {{-3, -4, 0}, 5},                          // lower left, to the corner at depth 0
        {{-3, -4, -1}, std::sqrt(26.0f)},          // the same point held at depth -1
        {{-3, 5, -1}, 5},                          // upper left is measured in the plane
        {{5, -4, -1}, std::sqrt(26.0f)},           // lower right
        {{5, 5, -1}, std::sqrt(26.0f)},            // upper right
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PlimHitBoxesScript::DistanceToRect(c.point, rect), c.distance, 1e-5f)
            << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST_F(HitBoxes, ShapesAndMirroring) {
    // An attack area at the origin covers x 0 to 1 with mirror 1 and -1 to 0 with mirror -1; a
    // body area does the reverse. Circles that just meet count as contact, but areas sharing the
    // edge at x 0 do not. The circle at the lower left misses because its depth of -1 counts: the
    // root of 0.25 + 0.25 + 1 is about 1.22, more than its radius of 1. At the upper left depth is
    // ignored, and 0.71 is within reach.
    struct Case {
        const char* what;
        HitBoxShape attack;
        glm::vec3 attackAt;
        float attackRadius;
        HitBoxShape body;
        glm::vec3 bodyAt;
        float bodyRadius;
        int mirror;
        bool contact;
    } cases[] = {
        {"circles whose radii just meet", kCircle, {0, 0, 0}, 0.5f, kCircle, {1, 0, 0}, 0.5f, 1, true},
        {"circles a little apart", kCircle, {0, 0, 0}, 0.5f, kCircle, {1.01f, 0, 0}, 0.5f, 1, false},
        {"circle diagonally below and left of an area", kRect, {0, 0, 0}, 0, kCircle, {-0.5f, -0.5f, 0}, 1, 1, false},
        {"circle diagonally above and left of an area", kRect, {0, 0, 0}, 0, kCircle, {-0.5f, 1.5f, 0}, 1, 1, true},
        {"area kept toward a defender on the right", kRect, {0, 0, 0}, 0, kCircle, {0.8f, 0.5f, 0}, 0.1f, 1, true},
        {"area beside a defender on the right", kRect, {0, 0, 0}, 0, kCircle, {-0.8f, 0.5f, 0}, 0.1f, 1, false},
        {"area mirrored toward a defender on the left", kRect, {0, 0, 0}, 0, kCircle, {-0.8f, 0.5f, 0}, 0.1f, -1, true},
        {"mirrored area away from its old side", kRect, {0, 0, 0}, 0, kCircle, {0.8f, 0.5f, 0}, 0.1f, -1, false},
        {"body area kept on the left", kCircle, {0.5f, 0.5f, 0}, 0.1f, kRect, {0, 0, 0}, 0, -1, true},
        {"body area mirrored on the right", kCircle, {0.5f, 0.5f, 0}, 0.1f, kRect, {0, 0, 0}, 0, 1, false},
        {"mirrored body area on the right", kCircle, {-0.5f, 0.5f, 0}, 0.1f, kRect, {0, 0, 0}, 0, 1, true},
        {"areas that only share an edge", kRect, {0, 0, 0}, 0, kRect, {0, 0, 0}, 0, 1, false},
        {"areas that overlap", kRect, {0, 0, 0}, 0, kRect, {0.5f, 0, 0}, 0, 1, true},
    };
    for (const Case& c : cases) {
        const glm::vec3 contact =
            Test(Collider(c.body, c.bodyAt, c.bodyRadius), Area(c.attack, c.attackAt, c.attackRadius), c.mirror);
        EXPECT_EQ(contact != glm::vec3{}, c.contact) << c.what;
        // The mark on the collider has to agree with the returned point, since later code finds
        // the struck collider by it.
        EXPECT_EQ(colliders.front().state == 1, c.contact) << c.what;
    }
}

TEST_F(HitBoxes, ContactIsTheMidpointInTheFightingPlaneUnlessDepthCounts) {
    // Without depth both centres are put at z -1, so the heights of 3 and -3 along that axis do
    // not matter, and the midpoint carries the -1.
    EXPECT_EQ(Test(Collider(kCircle, {1, 2, 3}), Area(kCircle, {0, 2, -3}), 1), glm::vec3(0.5f, 2, -1));
    // With depth, the same two circles are six apart.
    PlimArvex::config->detect3D_Hits = true;
    EXPECT_EQ(Test(Collider(kCircle, {1, 2, 3}), Area(kCircle, {0, 2, -3}), 1), glm::vec3{});
    // The centres are about 0.82 apart, within the two radii of 0.5, and the midpoint now keeps
    // its real depth of 0.1.
    EXPECT_EQ(Test(Collider(kCircle, {0.8f, 2, 0.2f}), Area(kCircle, {0, 2, 0}), 1), glm::vec3(0.4f, 2, 0.1f));
}

TEST_F(HitBoxes, FollowedBoundsWidenTheAreaByHalfItsSizeEachSide) {
    // Rendered from x -1 to 1 (the bounds keep the far corner in their width field).
    const auto area = [] {
        // Half of the 0.4 width is added on each side, so the area spans -1.2 to 1.2 and its own x
        // of 5 has no effect. A circle of radius 0.1 at -1.25 is 0.05 away and touches; at -1.35
        // it is 0.15 away and misses.
        HurtBox followed = Area(kRect, {5, 0, 0}, 0, {0, 0, 0.4f, 1});
        followed.followXBounds = true;
        followed.rendererBounds = Rect{-1, 0, 1, 2};
        return followed;
    };
    EXPECT_NE(Test(Collider(kCircle, {-1.25f, 0.5f, 0}, 0.1f), area(), 1), glm::vec3{});
    EXPECT_EQ(Test(Collider(kCircle, {-1.35f, 0.5f, 0}, 0.1f), area(), 1), glm::vec3{});
    EXPECT_NE(Test(Collider(kCircle, {1.25f, 0.5f, 0}, 0.1f), area(), 1), glm::vec3{});
}

TEST_F(HitBoxes, WhichCollidersAStrikeOrAThrowCanReach) {
    struct Case {
        const char* what;
        CollisionType type;
        bool hidden;
        HitConfirmType confirm;
        bool contact;
    } cases[] = {
        {"a strike on a body collider", CollisionType::bodyCollider, false, HitConfirmType::Hit, true},
        {"a strike on a hit collider", CollisionType::hitCollider, false, HitConfirmType::Hit, true},
        {"a strike on a hidden collider", CollisionType::bodyCollider, true, HitConfirmType::Hit, false},
        {"a strike on no collider", CollisionType::noCollider, false, HitConfirmType::Hit, false},
        {"a strike on a throw collider", CollisionType::throwCollider, false, HitConfirmType::Hit, false},
        {"a throw on a body collider", CollisionType::bodyCollider, false, HitConfirmType::Throw, false},
        {"a throw on a throw collider", CollisionType::throwCollider, false, HitConfirmType::Throw, true},
    };
    for (const Case& c : cases) {
        HitBox collider = Collider(kCircle, {0, 0, 0}, 0.5f, {0, 0, 1, 1}, c.type);
        collider.hide = c.hidden;
        // The area sits at 0.5 so that the midpoint of a contact, 0.25, differs from the zero
        // vector that stands for a miss.
        EXPECT_EQ(Test(std::move(collider), Area(kCircle, {0.5f, 0, 0}), 1, c.confirm) != glm::vec3{}, c.contact)
            << c.what;
        // Only a strike marks the collider it reached.
        EXPECT_EQ(colliders.front().state == 1, c.contact && c.confirm == HitConfirmType::Hit) << c.what;
    }
}

// The attack at 5 is far from both colliders, at 0 and 10. Marks left from before must be wiped
// even on the hidden collider, which is not tested for contact, or an old strike would seem to be
// a new one.
TEST_F(HitBoxes, AMissClearsEveryMarkAndNothingToTestIsNoContact) {
    colliders = {Collider(kCircle, {0, 0, 0}), Collider(kCircle, {10, 0, 0})};
    colliders[0].state = 1;
    colliders[1].state = 1;
    colliders[1].hide = true;
    areas.push_back(Area(kCircle, {5, 0, 0}));
    EXPECT_EQ(PlimHitBoxesScript::TestCollision(colliders, areas, HitConfirmType::Hit, 1), glm::vec3{});
    EXPECT_EQ(colliders[0].state, 0);
    EXPECT_EQ(colliders[1].state, 0);

    std::vector<HurtBox> none;
    EXPECT_EQ(PlimHitBoxesScript::TestCollision(colliders, none, HitConfirmType::Hit, 1), glm::vec3{});
    std::vector<HitBox> noColliders;
    EXPECT_EQ(PlimHitBoxesScript::TestCollision(noColliders, areas, HitConfirmType::Hit, 1), glm::vec3{});
}

// A model with the component, its colliders on bones, as a character template would give it.
class HitBoxModel : public HitBoxes {
protected:
    // The base set-up runs first so that the configuration exists before the component is added.
    void SetUp() override {
        HitBoxes::SetUp();
        model = platform::Scene::CreateObject("Brawler");
        script = model->AddComponent<PlimHitBoxesScript>();
    }
    // The returned reference points into a vector and may become invalid at the next Add. Use it
    // at once, or keep the bone's transform pointer, as the limb swapping test does.
    HitBox& Add(BodyPart part, const glm::vec3& at, CollisionType type = CollisionType::bodyCollider) {
        HitBox box = Collider(kCircle, at, 0.5f, {0, 0, 1, 1}, type);
        box.bodyPart = part;
        script->hitBoxes.push_back(std::move(box));
        return script->hitBoxes.back();
    }

    platform::SceneObject* model = nullptr;
    PlimHitBoxesScript* script = nullptr;
};

TEST_F(HitBoxModel, AStruckFighterTakesNoStrikeUntilResetButAThrowStillReaches) {
    Add(BodyPart::upperTorso, {0, 0, 0});
    Add(BodyPart::lowerTorso, {0, -1, 0}, CollisionType::throwCollider);
    std::vector<HurtBox> attack(1);
    attack[0] = Area(kCircle, {0.5f, 0, 0});
    EXPECT_EQ(script->GetStrokeHitBox(), nullptr);
    ASSERT_NE(script->TestCollision(attack, HitConfirmType::Hit), glm::vec3{});
    // TestCollision marks the collider but leaves isHit to its caller. GetStrokeHitBox gives the
    // marked collider once both are set.
    script->isHit = true;
    EXPECT_EQ(script->GetStrokeHitBox(), &script->hitBoxes[0]);

    // The same attack still overlaps the torso, so only isHit can be refusing it. The throw below
    // aims at the other collider and is not held back by the flag.
    EXPECT_EQ(script->TestCollision(attack, HitConfirmType::Hit), glm::vec3{});
    std::vector<HurtBox> grab(1);
    grab[0] = Area(kCircle, {0.5f, -1, 0});
    EXPECT_NE(script->TestCollision(grab, HitConfirmType::Throw), glm::vec3{});

    script->isHit = true;
    script->ResetHit();
    EXPECT_FALSE(script->isHit);
    EXPECT_EQ(script->hitBoxes[0].state, 0);
    // After the reset the unchanged attack lands again, which shows that nothing else was keeping
    // it out.
    EXPECT_NE(script->TestCollision(attack, HitConfirmType::Hit), glm::vec3{});
}

// The two radii add up to 1, so an area 0.9 away touches and one 1.1 away does not.
TEST_F(HitBoxModel, ABlockAreaIsTestedLikeAStrikeAndMarksWhatItTouches) {
    Add(BodyPart::upperTorso, {0, 0, 0});
    script->isHit = true;  // a block area does not ask
    BlockArea area;
    area.bodyPart = BodyPart::rightHand;
    area.radius = 0.5f;
    area.position = {0.9f, 0, 0};
    EXPECT_NE(script->TestCollision(area), glm::vec3{});
    EXPECT_EQ(script->hitBoxes[0].state, 1);
    area.position = {1.1f, 0, 0};
    EXPECT_EQ(script->TestCollision(area), glm::vec3{});
}

// Circles 0.8 and 0.5 apart overlap by 0.2 and 0.5. The one 3 away adds nothing rather than taking
// away, and hit colliders on either side are left out. With depth on, the first is about 5 away,
// so only 0.5 remains.
TEST_F(HitBoxModel, BodyPushSumsBodyColliderOverlapsHiddenOnesIncluded) {
    Add(BodyPart::upperTorso, {0, 0, 0}).hide = true;
    Add(BodyPart::rightHand, {0, 0, 0}, CollisionType::hitCollider);
    std::vector<HitBox> opponent = {Collider(kCircle, {0.8f, 0, 5}), Collider(kCircle, {0.5f, 0, 0}),
                                    Collider(kCircle, {0.1f, 0, 0}, 0.5f, {0, 0, 1, 1}, CollisionType::hitCollider),
                                    Collider(kCircle, {3, 0, 0})};
    // Depth is ignored: 0.2 + 0.5 of overlap.
    EXPECT_NEAR(script->TestCollision(opponent), 0.7f, 1e-5f);
    PlimArvex::config->detect3D_Hits = true;
    EXPECT_NEAR(script->TestCollision(opponent), 0.5f, 1e-5f);
}

TEST_F(HitBoxModel, LookupsTakeTheFirstColliderOfAPart) {
    Add(BodyPart::head, {0, 2, 0});
    Add(BodyPart::head, {0, 9, 0});
    Add(BodyPart::leftFoot, {0, 0, 0});
    EXPECT_EQ(script->GetPosition(BodyPart::head), glm::vec3(0, 2, 0));
    // A part without a collider gives a zero position and a null transform, so callers that need
    // to tell it from a part at the origin should ask for the transform.
    EXPECT_EQ(script->GetPosition(BodyPart::rightFoot), glm::vec3{});
    EXPECT_EQ(script->GetTransform(BodyPart::rightFoot), nullptr);
    // Unlike the single lookups, this one returns every match: two heads and one foot.
    EXPECT_EQ(script->GetHitBoxes({BodyPart::leftFoot, BodyPart::head}).size(), 3u);
    // Only the first head is bound to the new bone; the second stays at height 9.
    script->SetTransform(BodyPart::head, Bone({0, 5, 0}));
    EXPECT_EQ(script->GetPosition(BodyPart::head), glm::vec3(0, 5, 0));
    EXPECT_EQ(script->hitBoxes[1].position->position(), glm::vec3(0, 9, 0));
}

// Asking twice for the inverted state swaps once, so the call sets a state and does not toggle it.
// The head has no partner and keeps its bone.
TEST_F(HitBoxModel, InvertingSwapsEachLimbWithItsPartnerOnceAndBack) {
    platform::Transform* left = Add(BodyPart::leftHand, {-1, 0, 0}).position.get();
    platform::Transform* right = Add(BodyPart::rightHand, {1, 0, 0}).position.get();
    platform::Transform* head = Add(BodyPart::head, {0, 2, 0}).position.get();
    script->InvertHitBoxes(true);
    script->InvertHitBoxes(true);
    EXPECT_TRUE(script->inverted);
    EXPECT_EQ(script->GetTransform(BodyPart::leftHand), right);
    EXPECT_EQ(script->GetTransform(BodyPart::rightHand), left);
    EXPECT_EQ(script->GetTransform(BodyPart::head), head);
    script->InvertHitBoxes(false);
    EXPECT_EQ(script->GetTransform(BodyPart::leftHand), left);
    EXPECT_EQ(script->GetTransform(BodyPart::rightHand), right);
}

// A bone matches by its exact name, by the name behind "mixamorig:", or behind the model's own
// name, here "Brawler:". The search goes down the whole tree: Hand is found two levels below hips.
// An unknown name gives null.
TEST_F(HitBoxModel, BonesAreFoundUnderTheNamesExportersGiveThem) {
    platform::Transform* hips = Bone({}, &model->transform(), "hips");
    platform::Transform* rigged = Bone({}, hips, "mixamorig:Spine");
    platform::Transform* prefixed = Bone({}, hips, "Brawler:Head");
    platform::Transform* plain = Bone({}, rigged, "Hand");
    EXPECT_EQ(script->FindTransform("hips"), hips);
    EXPECT_EQ(script->FindTransform("Spine"), rigged);
    EXPECT_EQ(script->FindTransform("Head"), prefixed);
    EXPECT_EQ(script->FindTransform("Hand"), plain);
    EXPECT_EQ(script->FindTransform("Tail"), nullptr);
}

// A model built from a rig names the bones its colliders follow; they bind once the model exists.
class RigBones : public CombatBout {};

TEST_F(RigBones, CollidersNamingBonesFollowThemUnderTheirExportedNames) {
    Fight("combat/hits/highlight.json");
    const PlimHitBoxesScript& boxes = *p2->HitBoxes();
    ASSERT_EQ(boxes.hitBoxes.size(), 8u);
    // The loop stops one short because the last collider names a bone, tail, that the rig lacks.
    // That one stays unbound and is reported with its index, while the seven before it still bind.
    for (std::size_t i = 0; i + 1 < boxes.hitBoxes.size(); ++i) EXPECT_TRUE(boxes.hitBoxes[i].position) << i;
    EXPECT_EQ(boxes.GetTransform(BodyPart::head)->gameObject()->name, "mixamorig:head");
    EXPECT_EQ(boxes.GetTransform(BodyPart::leftHand)->gameObject()->name, "Brawler:leftHand");
    EXPECT_FALSE(boxes.hitBoxes.back().position);
    EXPECT_TRUE(game.log().Contains(platform::LogLevel::Error, "hitBoxes[7].bone: no bone named 'tail'"));
}

}  // namespace
}  // namespace arvex::test
