// Brann's super in a real window (under a virtual X server in CI): the frame a few steps into it
// shows the stage from the camera's cinematic place, not from the fight framing the step before
// showed; heads and bodies are drawn as the battle poses them.
#include <gtest/gtest.h>

#include <string>

#include "LauncherShot.h"
#include "fighter/PlimControlsScript.h"
#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "presentation/PlimCameraScript.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"
#include "support/game/SampleSupers.h"

namespace arvex::test {
namespace {

class SuperMoveScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        backend_ = OpenTestWindow(reason);
        if (!backend_) GTEST_SKIP() << "no display: " << reason;
        auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
        ASSERT_TRUE(config);
        game_->Boot(config);
        for (int player : {1, 2}) {
            game_->Script(player);
            PlimArvex::GetController(player)->isCPU = false;
        }
        for (int frame = 0; frame < 1200 && (PlimArvex::config->lockInputs || !PlimArvex::GetControlsScript(1)); ++frame)
            game_->RunFrames(1);
        ASSERT_FALSE(PlimArvex::config->lockInputs) << "the fight never started";
    }

    void TearDown() override { game_.reset(); }

    Picture Shoot(const std::string& name) {
        const std::filesystem::path file = ScratchDir() / (name + ".png");
        std::string error;
        EXPECT_TRUE(backend_->SaveScreenshot(file, &error)) << name << ": " << error;
        return LoadPicture(file);
    }

    std::unique_ptr<platform::Backend> backend_;
    std::unique_ptr<GameHarness> game_ = std::make_unique<GameHarness>(SourceDir() / "assets");
};

// Share of the pixels that differ plainly between two frames of the same size.
double ChangedShare(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) changed += Distance(a.At(x, y), b.At(x, y)) > 48 ? 1 : 0;
    return static_cast<double>(changed) / (a.width * a.height);
}

TEST_F(SuperMoveScreenshot, TheFrameDuringBrannsSuperIsTakenFromTheCinematicCamera) {
    game_->RunFrames(2);
    const glm::vec3 framed = platform::Scene::mainCamera()->transform().position();
    const Picture fight = Shoot("fight");
    game_->RunFrames(2);
    const Picture stillFight = Shoot("fight-again");
    ASSERT_LT(ChangedShare(fight, stillFight), 0.05) << "two fight frames of fighters standing still are alike";

    ASSERT_TRUE(CastSampleSuper(1));
    game_->RunFrames(12);
    EXPECT_EQ(PlimArvex::cameraScript->cameraOwner, "Player1");
    EXPECT_GT(glm::distance(platform::Scene::mainCamera()->transform().position(), framed), 3.0f);
    const Picture super = Shoot("super");
    EXPECT_GT(ChangedShare(fight, super), 0.3) << "the super's frame is seen from elsewhere, in " << ScratchDir();
}

}  // namespace
}  // namespace arvex::test
