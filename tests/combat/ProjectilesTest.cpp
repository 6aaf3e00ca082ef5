// Projectiles between two real fighters: flight by facing and angle, expiry, clashes, the strike
// and its block and parry branches with their gauge gains and follow-up moves, the frozen camera,
// followed bounds, and a projectile fired by a move from set-up to its hit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fighter/FighterBout.h"
#include "fighter/PlimProjectileMoveScript.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace arvex::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kAboveTheFight = 4.0f;  // clear of both fighters' colliders
constexpr const char* kConfig = "combat/common/global.json";

// Launch assembles a projectile by hand, so a test chooses its place, facing and record without
// playing a move. Flight, expiry, clash and bounds tests work at kAboveTheFight right after SetUp,
// while tests that need a fighter to be struck call Fight first.
class Projectiles : public FighterBout {
protected:
    // Both fighters set up, their models and colliders in place.
    void SetUp() override {
        Start(kConfig);
        game.RunFrames(1);
    }

    // The intros played and the round announced: hits count from here on.
    void Fight() {
        // The loop is capped at 500 steps so that inputs which stay locked fail the assertion
        // instead of hanging the run. A failed ASSERT here returns from this helper only; the
        // calling test carries on.
        for (int step = 0; step < 500 && config->lockInputs; ++step) game.RunFrames(1);
        ASSERT_FALSE(config->lockInputs);
    }

    // The baseline has a radius of 0.3 and leaves totalHits at its default, which the tests count
    // as one hit. At speed 6 it covers 6 / 60 = 0.1 units a step, the figure behind the distances
    // below. Later life checks depend on the 4 points on hit and 1 on block.
    static Projectile Record(int speed = 6, float radius = 0.3f) {
        Projectile record;
        record.speed = speed;
        record.duration = 5;
        record.hurtBox.radius = radius;
        record.groundHit = true;
        record.airHit = true;
        record.damageType = DamageType::Points;
        record.damageOnHit = 4;
        record.damageOnBlock = 1;
        record.hitStunOnHit = 20;
        record.hitStunOnBlock = 10;
        return record;
    }

    // Sets a projectile up the way a caster does, at `at` (turned by the record's angle), facing
    // `mirror`, and puts it in the caster's list; its start runs in the next frame.
    PlimProjectileMoveScript* Launch(PlimControlsScript* caster, const Projectile& record, const glm::vec3& at,
                                     int mirror, const char* templateName = nullptr) {
        const glm::quat rotation = platform::Euler(0, 0, static_cast<float>(record.directionAngle));
        platform::SceneObject* object = templateName ? platform::Scene::Instantiate(templateName, at, rotation)
                                                     : platform::Scene::CreateObject("Projectile");
        EXPECT_NE(object, nullptr);
        // CreateObject is given no pose, so a plain projectile gets its position and turn here;
        // for a template these two calls repeat what Instantiate was given.
        object->transform().SetPosition(at);
        object->transform().SetRotation(rotation);
        auto* projectile = object->AddComponent<PlimProjectileMoveScript>();
        // Fields may still be changed after Launch returns, as the gauge test does, provided it
        // happens before the next frame runs the projectile's start.
        projectile->data = record;
        PlimControlsScript* opponent = caster == p1 ? p2 : p1;
        projectile->opControlsScript = opponent;
        projectile->opHitBoxesScript = opponent->HitBoxes();
        projectile->myControlsScript = caster;
        projectile->mirror = mirror;
        caster->projectiles.emplace_back(projectile);
        return projectile;
    }

    // Dereferences the reference unchecked, so callers must know that the projectile still exists.
    static glm::vec3 At(const platform::Ref<PlimProjectileMoveScript>& projectile) {
        return projectile->transform()->position();
    }
    float Gauge(const PlimControlsScript* fighter) const { return fighter->myInfo->currentGaugePoints; }
    float Life(const PlimControlsScript* fighter) const { return fighter->myInfo->currentLifePoints; }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(Projectiles, FliesByFacingAndAngleFromItsCastingOffset) {
    struct Case {
        const char* name;
        int mirror;
        int angle;
        int speed;
        glm::vec3 offset;
        glm::vec3 velocity;
        glm::vec3 castAt;  // where the offset puts it before its first step
    };
    // Mirror -1 flies towards +x and 1 towards -x. The first row casts at x = 0.5 and is checked
    // at 0.5 + 0.1 = 0.6 after one step; the second gives -0.6. In the last row a 90 degree turn
    // carries the offset (1, 0, 0) to (0, 1, 0), and the step then adds 0.1 to y.
    const Case cases[] = {
        {"left caster, straight", -1, 0, 6, {0.5f, 0.2f, 0.1f}, {6, 0, 0}, {0.5f, 0.2f, 0.1f}},
        {"right caster, straight: towards -x, offset mirrored", 1, 0, 6, {0.5f, 0.2f, 0.1f}, {-6, 0, 0},
         {-0.5f, 0.2f, 0.1f}},
        {"left caster, 45 degrees", -1, 45, 10, {}, {7.071f, 7.071f, 0}, {}},
        {"right caster, 45 degrees", 1, 45, 10, {}, {-7.071f, 7.071f, 0}, {}},
        {"straight up", 1, 90, 10, {}, {0, 10, 0}, {}},
        // The offset runs along the object's own axes, which the caster turned by the angle.
        {"offset along the turned axes", -1, 90, 6, {1, 0, 0}, {0, 6, 0}, {0, 1, 0}},
    };
    const glm::vec3 origin{0, kAboveTheFight, 0};
    for (const Case& c : cases) {
        Projectile record = Record(c.speed);
        record.directionAngle = c.angle;
        record.castingOffSet = c.offset;
        platform::Ref<PlimProjectileMoveScript> projectile = Launch(p1, record, origin, c.mirror);
        game.RunFrames(1);
        ASSERT_TRUE(projectile) << c.name;
        ExpectNear(projectile->velocity(), c.velocity, c.name);
        // The first frame both applies the casting offset and makes the first move, hence one step
        // of velocity on top of castAt.
        ExpectNear(At(projectile), origin + c.castAt + c.velocity * kStep, c.name);
        // The projectile would otherwise fly on into the next case, so it is destroyed and given a
        // frame to go.
        platform::Scene::Destroy(projectile->gameObject());
        game.RunFrames(1);
    }
}

TEST_F(Projectiles, ExpiresAfterItsDurationAndLeavesTheList) {
    // Speed 0 keeps it in place high above the fighters, so its duration is what ends it.
    Projectile record = Record(0);
    record.duration = 0.5f;  // 30 steps
    platform::Ref<PlimProjectileMoveScript> projectile = Launch(p1, record, {0, kAboveTheFight, 0}, -1);
    game.RunFrames(29);
    EXPECT_TRUE(projectile);
    game.RunFrames(1);
    EXPECT_FALSE(projectile);
    // The list is looked at one frame after the object has gone, so the test does not demand that
    // both happen in the same step.
    game.RunFrames(1);
    EXPECT_TRUE(p1->projectiles.empty());
}

TEST_F(Projectiles, AskedToGoIsRemovedAndDestroyedAtItsOwnersNextStep) {
    platform::Ref<PlimProjectileMoveScript> projectile = Launch(p1, Record(0), {0, kAboveTheFight, 0}, -1);
    game.RunFrames(1);
    // Unlike the expiry test, this one expects the object and its list entry to be gone after the
    // same single frame.
    projectile->destroyMe = true;  // as the end of a round marks it
    game.RunFrames(1);
    EXPECT_FALSE(projectile);
    EXPECT_TRUE(p1->projectiles.empty());
}

// Head-on at 0.65 apart with radii 0.3: each meets the other after its own step forward.
TEST_F(Projectiles, ClashesHeadOn) {
    struct Case {
        const char* name;
        int leftHits;
        Intensity leftSpacing;
        float leftPause;  // the pause the clash leaves the left one with
    };
    // The clash pause grows with the spacing: 0.1 s for None, 0.2 for Medium and 0.3 for High.
    // Even a projectile spent by the clash is left with its pause, which is why the first row
    // expects 0.1 as well.
    const Case cases[] = {
        {"single hits: both go", 1, Intensity::None, 0.1f},
        {"three hits, medium spacing: it pauses and steps back", 3, Intensity::Medium, 0.2f},
        {"two hits, no spacing", 2, Intensity::None, 0.1f},
        {"high spacing", 2, Intensity::High, 0.3f},
    };
    for (const Case& c : cases) {
        Projectile leftRecord = Record();
        leftRecord.projectileCollision = true;
        leftRecord.totalHits = c.leftHits;
        leftRecord.spaceBetweenHits = c.leftSpacing;
        Projectile rightRecord = Record();
        rightRecord.projectileCollision = true;
        // At 0.65 apart the radii, 0.6 together, do not touch yet. The left one steps to -0.225,
        // is 0.55 from the other, clashes and steps back to -0.325. The right one then steps to
        // 0.225, again 0.55 away, and clashes in its turn. The sums are the same if the right one
        // moves first.
        const glm::vec3 leftStart{-0.325f, kAboveTheFight, 0};
        platform::Ref<PlimProjectileMoveScript> left = Launch(p1, leftRecord, leftStart, -1);
        platform::Ref<PlimProjectileMoveScript> right = Launch(p2, rightRecord, {0.325f, kAboveTheFight, 0}, 1);
        game.RunFrames(1);
        // Both objects must outlive the clash frame: a spent projectile is only marked with
        // destroyMe here and disappears in the next frame.
        ASSERT_TRUE(left && right) << c.name;
        EXPECT_EQ(left->hitsRemaining(), c.leftHits - 1) << c.name;
        EXPECT_EQ(right->hitsRemaining(), 0) << c.name;
        EXPECT_TRUE(right->destroyMe) << c.name;
        EXPECT_EQ(left->destroyMe, c.leftHits == 1) << c.name;
        EXPECT_NEAR(left->pauseTimer(), c.leftPause, 1e-6f) << c.name;
        ExpectNear(At(left), leftStart, c.name);  // forward one step, then back one step

        game.RunFrames(1);
        EXPECT_FALSE(right) << c.name;
        EXPECT_EQ(static_cast<bool>(left), c.leftHits > 1) << c.name;
        if (left) {
            // Pausing: it neither moves nor clashes again until its spacing has run out.
            EXPECT_NEAR(left->pauseTimer(), c.leftPause - kStep, 1e-6f) << c.name;
            ExpectNear(At(left), leftStart, c.name);
            platform::Scene::Destroy(left->gameObject());
        }
        // These frames let both lists drop their entries, since the next case launches from the
        // same two fighters and checks the same lists.
        game.RunFrames(2);
        EXPECT_TRUE(p1->projectiles.empty() && p2->projectiles.empty()) << c.name;
    }
}

TEST_F(Projectiles, WithoutProjectileCollisionTheyPassThroughEachOther) {
    platform::Ref<PlimProjectileMoveScript> left = Launch(p1, Record(), {-0.325f, kAboveTheFight, 0}, -1);
    Projectile colliding = Record();
    colliding.projectileCollision = true;
    platform::Ref<PlimProjectileMoveScript> right = Launch(p2, colliding, {0.325f, kAboveTheFight, 0}, 1);
    game.RunFrames(1);
    // The left record leaves projectileCollision off, so the overlap costs it neither a hit nor a
    // pause.
    EXPECT_EQ(left->hitsRemaining(), 1);
    EXPECT_EQ(left->pauseTimer(), 0);
    // Only the colliding one sees the clash, from its own side.
    EXPECT_TRUE(right->destroyMe);
}

TEST_F(Projectiles, AClashAndAStrikeInOneStepCountTwoHits) {
    Fight();
    const glm::vec3 target = p2->HitBoxes()->GetPosition(BodyPart::upperTorso);
    // Both projectiles hang still, 0.2 apart with radii of 0.3, so they overlap while the first
    // also touches the torso. Of three hits the clash takes one and the strike another, leaving 1;
    // with fewer hits in the record the projectile would be spent and could not be asked.
    Projectile record = Record(0);
    record.projectileCollision = true;
    record.totalHits = 3;
    platform::Ref<PlimProjectileMoveScript> striking = Launch(p1, record, target, -1);
    platform::Ref<PlimProjectileMoveScript> blocker = Launch(p2, Record(0), target + glm::vec3{0, 0.2f, 0}, 1);
    const float lifeBefore = Life(p2);
    game.RunFrames(1);
    ASSERT_TRUE(striking && blocker);
    EXPECT_EQ(striking->hitsRemaining(), 1);
    EXPECT_LT(Life(p2), lifeBefore);
}

TEST_F(Projectiles, StrikeOutcomesGiveTheirGaugeAndFollowUpMove) {
    struct Case {
        const char* name;
        bool blocking;
        float parryWindow;
        bool unblockable;
        float casterGain;
        float opponentGain;
        const char* followUp;
    };
    // A clean hit pays the caster 10 and the opponent 3, a block 5 and 2, and a parry pays the
    // opponent 7 and the caster nothing. The last two rows must match the clean hit although the
    // guard or the parry window is set.
    const Case cases[] = {
        {"clean hit", false, 0, false, 10, 3, "after-strike"},
        {"blocked", true, 0, false, 5, 2, "after-block"},
        {"parried", false, 1, false, 0, 7, "after-parry"},
        // Our choice: unblockable means it strikes a guard or a parry attempt as a clean hit.
        {"unblockable against a guard", true, 0, true, 10, 3, "after-strike"},
        {"unblockable against a parry", false, 1, true, 10, 3, "after-strike"},
    };
    Fight();
    for (const Case& c : cases) {
        // Gauge points carry over from case to case, and the checks below compare totals, so both
        // start from zero.
        p1->myInfo->currentGaugePoints = 0;
        p2->myInfo->currentGaugePoints = 0;
        Projectile record = Record(0);
        record.unblockable = c.unblockable;
        record.moveLinkOnStrike = Move("combat/projectiles/moves/after-strike.json");
        record.moveLinkOnBlock = Move("combat/projectiles/moves/after-block.json");
        record.moveLinkOnParry = Move("combat/projectiles/moves/after-parry.json");
        PlimProjectileMoveScript* projectile =
            Launch(p1, record, p2->HitBoxes()->GetPosition(BodyPart::upperTorso), -1);
        projectile->data.gaugeGainOnHit = 10;
        projectile->data.gaugeGainOnBlock = 5;
        projectile->data.opGaugeGainOnHit = 3;
        projectile->data.opGaugeGainOnBlock = 2;
        projectile->data.opGaugeGainOnParry = 7;
        p2->isBlocking = c.blocking;
        p2->potentialParry = c.parryWindow;
        // The tracked reference turns false once the projectile is destroyed; the raw pointer must
        // not be used after the frame.
        platform::Ref<PlimProjectileMoveScript> flying = projectile;
        game.RunFrames(1);
        EXPECT_FALSE(flying) << c.name << ": its only hit is spent, it goes in the same step";
        EXPECT_EQ(Gauge(p1), c.casterGain) << c.name;
        EXPECT_EQ(Gauge(p2), c.opponentGain) << c.name;
        // Several rows expect the same follow-up, so this check depends on the move being killed
        // at the end of each case: a leftover after-strike would otherwise pass for a new one.
        ASSERT_TRUE(p1->currentMove) << c.name;
        EXPECT_EQ(p1->currentMove->moveName, c.followUp) << c.name;
        // Let both fighters settle before the next case.
        p1->KillCurrentMove();
        game.RunFrames(120);
    }
}

// A projectile's stun wears down with the combo as a move's hit does, unless it resets the loss.
TEST_F(Projectiles, TheirStunResetsTheComboLossAsAuthored) {
    Fight();
    if (!config->comboOptions) config->comboOptions.emplace();
    config->comboOptions->hitStunDeterioration = Intensity::High;  // 0.04 s a combo hit
    // With no lower limit on the stun, the whole loss shows in the difference measured below.
    config->comboOptions->minHitStun = 0;
    std::map<bool, float> stun;
    for (const bool reset : {true, false}) {
        Projectile record = Record(0);
        record.resetPreviousHitStun = reset;
        Launch(p1, record, p2->HitBoxes()->GetPosition(BodyPart::upperTorso), -1);
        game.RunFrames(1);
        // Both strikes must open a combo of their own, which the 120 steps after each one make
        // room for. The stun times then differ by exactly one hit's loss, 0.04 s.
        ASSERT_EQ(p2->comboHits(), 1) << "reset " << reset;
        stun[reset] = p2->stunTime;
        game.RunFrames(120);
    }
    EXPECT_NEAR(stun[true] - stun[false], 0.04f, 1e-4f);
}

// The guard comes from the block prompt and the held-back stick, not from the test.
TEST_F(Projectiles, ThreeHitsAgainstAHeldGuardAreBlockedOneByOneWithAPauseBetween) {
    config->hitOptions = HitOptions{};
    config->hitOptions->weakHit.freezingTime = 0.1f;
    Fight();
    HoldAxis(2, InputType::HorizontalAxis, 1);  // back, for the fighter on the right
    // The held direction needs these frames to reach the fighter; launching sooner could let the
    // orb arrive before the guard.
    game.RunFrames(kFramesUntilSeen);
    Projectile record = Record();
    record.totalHits = 3;
    record.spaceBetweenHits = Intensity::Medium;
    record.blockableArea.radius = 2;
    const float lifeBefore = Life(p2);
    platform::Ref<PlimProjectileMoveScript> orb =
        Launch(p1, record, p1->HitBoxes()->GetPosition(BodyPart::rightHand), p1->mirror);
    std::vector<int> hitSteps;
    int remaining = record.totalHits;
    for (int step = 1; step <= 240 && orb; ++step) {
        game.RunFrames(1);
        // After the third hit the orb no longer exists, so its absence is read as zero hits left.
        // The count thus runs 3, 2, 1, 0 and the last hit is recorded too.
        const int now = orb ? orb->hitsRemaining() : 0;
        if (now == remaining) continue;
        hitSteps.push_back(step);
        remaining = now;
        EXPECT_TRUE(p2->blockStunned) << "hit " << hitSteps.size() << " was not blocked";
        if (orb) {
            EXPECT_NEAR(orb->pauseTimer(), 1.2f * 0.1f, 1e-6f);
        }
    }
    ASSERT_EQ(hitSteps.size(), 3u);
    EXPECT_FALSE(orb) << "gone at the end of the step of its third hit";
    // The pause of 1.2 x 0.1 = 0.12 s is 7.2 steps, cut to 7 by the cast, so two hits must lie at
    // least 8 steps apart.
    for (std::size_t i = 1; i < hitSteps.size(); ++i)
        EXPECT_GT(hitSteps[i] - hitSteps[i - 1], static_cast<int>(1.2f * 0.1f / kStep)) << "pause before hit " << i + 1;
    EXPECT_NEAR(Life(p2), lifeBefore - 3 * record.damageOnBlock, 1e-4f);
}

TEST_F(Projectiles, AnImpactAppearsWhereItStrikesAndLastsItsDuration) {
    Fight();
    Projectile record = Record(0);
    record.impactPrefab = platform::AssetHandle<platform::Template>("combat/projectiles/burst.json");
    record.impactDuration = 0.5f;  // 30 steps
    const glm::vec3 target = p2->HitBoxes()->GetPosition(BodyPart::upperTorso);
    Launch(p1, record, target, -1);
    game.RunFrames(1);
    platform::Ref<platform::SceneObject> impact = platform::Scene::Find("Burst");
    ASSERT_TRUE(impact);
    ExpectNear(impact->transform().position(), target, "at the projectile");
    // The strike frame counts towards the duration: 1 + 28 = 29 steps with the burst present, and
    // the 30th removes it.
    game.RunFrames(28);
    EXPECT_TRUE(impact);
    game.RunFrames(1);
    EXPECT_FALSE(impact);
}

TEST_F(Projectiles, AFrozenCameraHoldsThemButTheirPauseRunsOut) {
    Projectile record = Record();
    // Two hits let the left projectile survive the clash with one to spare, while its single-hit
    // opponent is spent and leaves the path clear for the flight at the end.
    record.projectileCollision = true;
    record.totalHits = 2;
    record.spaceBetweenHits = Intensity::High;
    const glm::vec3 leftStart{-0.325f, kAboveTheFight, 0};
    platform::Ref<PlimProjectileMoveScript> left = Launch(p1, record, leftStart, -1);
    Projectile spentInTheClash = Record();
    spentInTheClash.projectileCollision = true;
    Launch(p2, spentInTheClash, {0.325f, kAboveTheFight, 0}, 1);
    game.RunFrames(1);
    ASSERT_NEAR(left->pauseTimer(), 0.3f, 1e-6f);
    // The flag is static, so it is cleared again before the test ends. The 0.3 s pause takes 18
    // steps, so 30 frames see it run out while the projectile is still held.
    PlimArvex::freeCamera = true;
    game.RunFrames(30);
    EXPECT_LE(left->pauseTimer(), 0);
    ExpectNear(At(left), leftStart, "held while the camera is free");
    PlimArvex::freeCamera = false;
    game.RunFrames(1);
    ExpectNear(At(left), leftStart + glm::vec3{6 * kStep, 0, 0}, "flies on once the camera is back");
}

TEST_F(Projectiles, HurtAreaFollowsTheDrawnBounds) {
    Projectile record = Record(0);
    record.hurtBox.followXBounds = true;
    record.hurtBox.followYBounds = true;
    const glm::vec3 at{2, kAboveTheFight, 0};
    platform::Ref<PlimProjectileMoveScript> drawn = Launch(p1, record, at, -1, "combat/projectiles/orb.json");
    platform::Ref<PlimProjectileMoveScript> bare = Launch(p1, record, at, -1);
    game.RunFrames(1);
    // For a unit-sized drawing centred on (2, 4) the rectangle reads x 1.5, y 3.5, width 2.5 and
    // height 4.5.
    const Rect bounds = drawn->GetBounds();
    EXPECT_NEAR(bounds.x, at.x - 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.y, at.y - 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.width, at.x + 0.5f, 1e-4f);  // the far corner, not the size
    EXPECT_NEAR(bounds.height, at.y + 0.5f, 1e-4f);
    EXPECT_EQ(drawn->hurtBox->rendererBounds->width, bounds.width);
    EXPECT_EQ(drawn->hitBox->rendererBounds->height, bounds.height);

    // Without a renderer the call still returns, with an empty rectangle.
    EXPECT_EQ(bare->GetBounds().width, 0);
    int warnings = 0;
    for (const platform::LogEntry& entry : game.log().Entries())
        if (entry.text == "Warning: You are trying to access the projectile's bounds, but it does not have a renderer.")
            ++warnings;
    EXPECT_EQ(warnings, 1) << "only the projectile without a renderer warns";
}

TEST_F(Projectiles, AMoveFiresOneThatStrikesTheOpponent) {
    Fight();
    const float lifeBefore = Life(p2);
    p1->CastMove(Move("combat/projectiles/moves/orb-toss.json"), true);
    platform::Ref<PlimProjectileMoveScript> orb;
    // The move fires some steps into its animation, so the test polls the caster's list for up to
    // 10 steps and keeps a reference to the first entry.
    for (int step = 0; step < 10 && !orb; ++step) {
        game.RunFrames(1);
        if (!p1->projectiles.empty()) orb = p1->projectiles.front();
    }
    ASSERT_TRUE(orb);
    EXPECT_EQ(orb->data.gaugeGainOnHit.get(), 8) << "the move's gauge gains travel with it";
    EXPECT_EQ(orb->mirror, p1->mirror);
    for (int step = 0; step < 60 && orb; ++step) game.RunFrames(1);
    EXPECT_FALSE(orb) << "gone in the step of its only hit";
    EXPECT_EQ(Life(p2), lifeBefore - 4);
    // The gauges are not reset in this test, so these totals also require that both were empty
    // before the orb struck.
    EXPECT_EQ(Gauge(p1), 8);
    EXPECT_EQ(Gauge(p2), 4);
}

}  // namespace
}  // namespace arvex::test
