#include <gtest/gtest.h>

#include "content/FrameWindows.h"
#include "content/HitRecords.h"

namespace arvex {
namespace {

// Active windows end before their end frame, cancel windows on it.
TEST(FrameWindows, ActiveWindowsExcludeTheirEndCancelWindowsIncludeIt) {
    struct Case {
        int frame;
        bool active;  // in [3, 6)
        bool cancel;  // in [3, 6]
    };
    const Case cases[] = {{2, false, false}, {3, true, true}, {5, true, true}, {6, false, true}, {7, false, false}};
    Hit hit;
    hit.activeFramesBegin = 3;
    hit.activeFramesEnds = 6;
    FrameLink link;
    link.activeFramesBegins = 3;
    link.activeFramesEnds = 6;
    for (const auto& c : cases) {
        EXPECT_EQ(IsActiveOn(hit, c.frame), c.active) << c.frame;
        EXPECT_EQ(IsCancelOpenOn(link, c.frame), c.cancel) << c.frame;
    }
    EXPECT_FALSE(InActiveWindow(4, 4, 4));  // an empty window is never active
    EXPECT_TRUE(InCancelWindow(4, 4, 4));
}

}  // namespace
}  // namespace arvex
