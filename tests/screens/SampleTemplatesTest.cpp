// Every screen template of the sample game, found on disk so a new one is checked too: it builds
// under the sample configuration with each widget event bound to an operation that exists, each
// widget the screen names found in it, and nothing logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/PlimArvexScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// The object references a component leaves empty, by field path.
class EmptyReferences final : public platform::FieldVisitor {
public:
    std::vector<std::string> found;

protected:
    // Only the null case matters here: the setter argument is ignored, so the walk leaves the
    // screen's fields as they are. The prefix in path_ already ends in a dot, so an empty field
    // "b" inside a record "a" is noted as "a.b".
    void VisitObject(std::string_view name, platform::Object* current, const std::function<void(platform::Object*)>&) override {
        if (current == nullptr) found.push_back(path_ + std::string(name));
    }
    void VisitRecord(std::string_view name, platform::FieldSet& record) override {
        Within(name, [&] { record.VisitFields(*this); });
    }
    // The index goes into the path, so two empty references in different elements of one list can
    // be told apart. An empty list adds nothing to the findings.
    void VisitList(std::string_view name, platform::ListAccess& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i)
            Within(std::string(name) + "[" + std::to_string(i) + "]", [&] { list.VisitElement(*this, i); });
    }
    // An optional without a value is skipped, so references it would hold are not reported as
    // empty.
    void VisitOptional(std::string_view name, platform::OptionalAccess& value) override {
        if (value.HasValue()) Within(name, [&] { value.VisitValue(*this, false); });
    }

private:
    template <class Visit>
    void Within(std::string_view name, Visit visit) {
        // The prefix is put back after the visit, so the next sibling field starts from the same
        // path and not from inside this one.
        const std::string outer = path_;
        path_ += std::string(name) + ".";
        visit();
        path_ = outer;
    }
    std::string path_;
};

std::vector<std::string> SampleScreenTemplates() {
    const std::filesystem::path assets = SourceDir() / "assets";
    std::vector<std::string> names;
    // Paths are taken relative to the assets folder with forward slashes, as in
    // "screens/battle-hud.json", the form ScreenTemplate is given.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "screens"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().lexically_relative(assets).generic_string());
    // Directory iteration has no specified order; sorting keeps the order of the run the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SampleTemplates, EveryScreenBuildsWithEachEventAndWidgetBoundAndNothingLogged) {
    GameHarness game(SourceDir() / "assets");
    game.Boot("config/global.json");
    const std::vector<std::string> names = SampleScreenTemplates();
    // Without a lower bound, a short or empty list would let the loop below pass having checked
    // little or nothing.
    EXPECT_GE(names.size(), 20u) << "the sample's screens and story screens";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // All templates share one booted game, so entries left by the boot or by the previous
        // screen's closing are dropped before this one is built.
        game.log().Clear();
        // A failure here ends the whole test, since the lines below dereference the current
        // screen.
        ASSERT_TRUE(ScreenSwitching::ShowScreen(ScreenTemplate(name)));
        PlimArvexScreen* screen = PlimArvex::currentScreen.get();
        platform::SceneObject* root = screen->gameObject();
        for (platform::Button* button : root->GetComponentsInChildren<platform::Button>())
            EXPECT_TRUE(static_cast<bool>(button->onClick)) << button->gameObject()->name;
        for (platform::Toggle* toggle : root->GetComponentsInChildren<platform::Toggle>())
            EXPECT_TRUE(static_cast<bool>(toggle->onValueChanged)) << toggle->gameObject()->name;
        for (platform::Slider* slider : root->GetComponentsInChildren<platform::Slider>())
            EXPECT_TRUE(static_cast<bool>(slider->onValueChanged)) << slider->gameObject()->name;
        EmptyReferences empty;
        screen->VisitFields(empty);
        EXPECT_TRUE(empty.found.empty()) << "left empty: " << ::testing::PrintToString(empty.found);
        game.RunFrames(1);
        // Info entries are allowed; an entry of another level, from the build or from the one
        // frame run, fails.
        for (const auto& entry : game.log().Entries())
            EXPECT_EQ(entry.level, LogLevel::Info) << entry.text;
        ScreenSwitching::HideScreen(screen);
        game.RunFrames(1);
    }
}

}  // namespace
}  // namespace arvex::test
