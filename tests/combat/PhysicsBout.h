#pragma once
// Two copies of the small brawler (life 30) in a running fight, moved apart so that body pushes
// stay out of the way, with the step time and a few handles the physics tests share.
#include "fighter/FighterBout.h"
#include "platform/Time.h"

namespace arvex::test {

class PhysicsBout : public FighterBout {
protected:
    void StartApart(float p1X = -5, float p2X = 5) {
        Start("combat/common/global.json");
        StartFight();
        Place(p1, {p1X, 0, 0});
        Place(p2, {p2X, 0, 0});
        game.RunFrames(1);
    }
    void StartFight() {
        for (int step = 0; step < 400 && config->lockInputs; ++step) game.RunFrames(1);
        ASSERT_FALSE(config->lockInputs);
    }
    static void Place(PlimControlsScript* fighter, const glm::vec3& at) { fighter->transform()->SetPosition(at); }
    static float X(const PlimControlsScript* fighter) { return fighter->transform()->position().x; }
    static float Y(const PlimControlsScript* fighter) { return fighter->transform()->position().y; }
    static float Dt() { return platform::Time::fixedDeltaTime(); }
    // Runs steps until `done` holds, at most `limit`; the steps it took.
    template <class Done>
    int RunUntil(Done done, int limit) {
        for (int frames = 0; frames < limit; ++frames) {
            if (done()) return frames;
            game.RunFrames(1);
        }
        return done() ? limit : -1;
    }
};

}  // namespace arvex::test
