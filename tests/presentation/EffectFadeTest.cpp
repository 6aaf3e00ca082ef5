// An effect from a template shrinks and fades over its time of game time, then holds there.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineTypes.h"
#include "platform/Scene.h"
#include "platform/ScopedAssetRoot.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Renderer.h"
#include "presentation/PresentationTypes.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

// Instantiates a flash from a fixture template and reads its x scale and first material's alpha
// after frames of 0.05 s, at time scale 0 and then 1. The engine's own types are registered as
// well as the presentation ones, before the template is loaded.
TEST(EffectFade, AFlashShrinksAndFadesOverItsTimeAndNotWhilePaused) {
    platform::Engine::Reset();
    platform::RegisterEngineTypes();
    RegisterPresentationTypes();
    test::ScopedAssetRoot root(test::FixturesDir());
    platform::SceneObject* flash = platform::Scene::Instantiate("presentation/fading-flash.json");
    ASSERT_TRUE(flash);
    const platform::Renderer* renderer = flash->GetComponent<platform::Renderer>();
    ASSERT_TRUE(renderer);
    // Reads both values afresh on each call, so a check sees the state after the latest frame.
    const auto scaleAndAlpha = [&] { return std::pair{flash->transform().localScale().x, renderer->materials[0].color.a}; };

    platform::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) platform::Engine::RunFrame(0.05);
    EXPECT_FLOAT_EQ(scaleAndAlpha().first, 2) << "paused, no game time passes";
    EXPECT_FLOAT_EQ(scaleAndAlpha().second, 0.8f);
    platform::Time::SetTimeScale(1);
    platform::Engine::RunFrame(0.05);
    platform::Engine::RunFrame(0.05);
    EXPECT_NEAR(scaleAndAlpha().first, 1.5f, 1e-4) << "half way";
    EXPECT_NEAR(scaleAndAlpha().second, 0.4f, 1e-4);
    // Half way came after 0.10 s, so the whole fade takes 0.20 s; these frames reach 0.30 s and
    // show that nothing overshoots.
    for (int i = 0; i < 4; ++i) platform::Engine::RunFrame(0.05);
    EXPECT_NEAR(scaleAndAlpha().first, 1, 1e-4) << "held at its end";
    EXPECT_NEAR(scaleAndAlpha().second, 0, 1e-4);
    platform::Engine::Reset();
}

}  // namespace
}  // namespace arvex
