#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace arvex::test {
namespace {

using platform::Button;
using platform::Selectable;

class SelectionTest : public UiTest {
protected:
    Button* At(const char* name, glm::vec2 position, platform::SceneObject* parent = nullptr) {
        Button* button = Widget<Button>(name, position, {40, 40}, parent);
        buttons[name] = button;
        return button;
    }
    std::string NameOf(const Selectable* s) const { return s ? s->gameObject()->name : "(none)"; }

    std::map<std::string, Button*> buttons;
};

// A 3 x 2 grid (A B C over D E F), 100 px apart, with G far off to the right of C's row.
TEST_F(SelectionTest, DirectionalNavigationFindsTheNearestAhead) {
    At("A", {-100, 50});
    At("B", {0, 50});
    At("C", {100, 50});
    At("D", {-100, -50});
    At("E", {0, -50});
    At("F", {100, -50});
    At("G", {400, 60});
    struct Case {
        const char* from;
        glm::vec3 direction;
        const char* expected;
    };
    const Case cases[] = {
        {"A", {1, 0, 0}, "B"},     {"B", {1, 0, 0}, "C"},     {"C", {1, 0, 0}, "G"},      {"G", {1, 0, 0}, "(none)"},
        {"B", {-1, 0, 0}, "A"},    {"A", {-1, 0, 0}, "(none)"}, {"A", {0, -1, 0}, "D"},   {"E", {0, 1, 0}, "B"},
        {"D", {1, 1, 0}, "B"},     {"F", {-0.2f, 1, 0}, "C"},  {"A", {0, 0, 0}, "(none)"}, {"B", {3, 0, 0}, "C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(buttons[c.from]->FindSelectable(c.direction)), c.expected)
            << c.from << " toward (" << c.direction.x << ", " << c.direction.y << ")";
}

// A form of two columns: small toggles on the left, wide sliders beside and below them reaching
// under the toggles, and a button further down under the toggle. Down from a toggle reaches the
// slider just under it before the button further away, because distances run to the nearest edge.
TEST_F(SelectionTest, DownFromASmallWidgetReachesAWideOneJustUnderIt) {
    At("Toggle", {-40, 120});
    Widget<Button>("Slider", {90, 40}, {360, 28});
    Widget<Button>("Engine", {10, -40}, {160, 50});
    Selectable* toggle = buttons["Toggle"];
    EXPECT_EQ(NameOf(toggle->FindSelectable({0, -1, 0})), "Slider");
    Selectable* slider = platform::Scene::Find("Slider")->GetComponent<Button>();
    EXPECT_EQ(NameOf(slider->FindSelectable({0, -1, 0})), "Engine");
    EXPECT_EQ(NameOf(slider->FindSelectable({0, 1, 0})), "Toggle");
}

TEST_F(SelectionTest, TiesGoToTheOneEnabledFirstAndUnusableOnesAreSkipped) {
    Button* middle = At("Middle", {0, 0});
    At("Up", {0, 100});
    At("Down", {0, -100});
    // Straight right along the row, two equally good targets: above-right and below-right.
    Button* upRight = At("UpRight", {100, 100});
    Button* downRight = At("DownRight", {100, -100});
    EXPECT_EQ(NameOf(middle->FindSelectable({1, 0, 0})), "UpRight");

    // Enabled again, UpRight now comes after DownRight in the order enabled.
    upRight->gameObject()->SetActive(false);
    EXPECT_EQ(NameOf(middle->FindSelectable({1, 0, 0})), "DownRight");
    upRight->gameObject()->SetActive(true);
    EXPECT_EQ(NameOf(middle->FindSelectable({1, 0, 0})), "DownRight");

    downRight->interactable = false;
    EXPECT_EQ(NameOf(middle->FindSelectable({1, 0, 0})), "UpRight") << "an unusable widget is never a target";
    upRight->enabled = false;
    EXPECT_EQ(NameOf(middle->FindSelectable({1, 0, 0})), "(none)") << "a disabled one is not among the selectables";

    std::vector<std::string> order;
    for (Selectable* s : Selectable::allSelectables()) order.push_back(NameOf(s));
    EXPECT_EQ(order, (std::vector<std::string>{"Middle", "Up", "Down", "DownRight"}));
}

TEST_F(SelectionTest, GroupsAboveDecideWhetherAWidgetCanBeUsed) {
    platform::SceneObject* screen = platform::Scene::CreateObject("Screen", &canvasObject->transform());
    platform::SceneObject* panel = platform::Scene::CreateObject("Panel", &screen->transform());
    Button* button = At("Button", {0, 0}, panel);
    auto* screenGroup = screen->AddComponent<platform::CanvasGroup>();
    auto* panelGroup = panel->AddComponent<platform::CanvasGroup>();
    struct Case {
        bool own, panel, screen, rootEnabled;
        bool expected;
    };
    const Case cases[] = {
        {true, true, true, true, true},    {false, true, true, true, false}, {true, false, true, true, false},
        {true, true, false, true, false},  {true, true, false, false, true},
    };
    for (const Case& c : cases) {
        button->interactable = c.own;
        panelGroup->interactable = c.panel;
        screenGroup->interactable = c.screen;
        screenGroup->enabled = c.rootEnabled;  // a disabled group has no say
        EXPECT_EQ(button->IsInteractable(), c.expected)
            << "own " << c.own << ", panel " << c.panel << ", screen " << c.screen << ", enabled " << c.rootEnabled;
    }
}

}  // namespace
}  // namespace arvex::test
