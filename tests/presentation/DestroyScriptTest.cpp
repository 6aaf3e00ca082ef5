// Timed self-destruction by class name from a template, counted in game time.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/PlimDestroyScript.h"
#include "presentation/PresentationTypes.h"
#include "platform/ScopedAssetRoot.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

// Loads a spark from the fixture templates and runs frames of 0.05 s, first at time scale 0 and
// then at 1, watching a Ref that turns false once the object is gone. Types must be registered
// before the template is instantiated.
TEST(DestroyScript, ATemplateObjectRemovesItselfAfterItsTimeAndNotWhilePaused) {
    platform::Engine::Reset();
    RegisterPresentationTypes();
    test::ScopedAssetRoot root(test::FixturesDir());
    platform::SceneObject* spark = platform::Scene::Instantiate("presentation/fading-spark.json");
    ASSERT_TRUE(spark);
    ASSERT_TRUE(spark->GetComponent<PlimDestroyScript>());
    EXPECT_FLOAT_EQ(spark->GetComponent<PlimDestroyScript>()->destroyTime, 0.25f);
    const platform::Ref<platform::SceneObject> handle = spark;
    platform::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) platform::Engine::RunFrame(0.05);
    EXPECT_TRUE(handle) << "paused, no game time passes";
    platform::Time::SetTimeScale(1);
    for (int i = 0; i < 4; ++i) platform::Engine::RunFrame(0.05);
    EXPECT_TRUE(handle);
    // Four frames gave 0.20 s, short of 0.25; two more give 0.30, clear of rounding at the exact
    // limit.
    for (int i = 0; i < 2; ++i) platform::Engine::RunFrame(0.05);
    EXPECT_FALSE(handle);
    platform::Engine::Reset();
}

}  // namespace
}  // namespace arvex
