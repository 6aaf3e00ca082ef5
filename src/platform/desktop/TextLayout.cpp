/*
 * Splits text into lines and measures them with ImGui's font metrics. Each returned line is a view
 * into the caller's text, so that text must outlive the result.
 */
#include "platform/desktop/TextLayout.h"

#include <algorithm>
#include <cfloat>

namespace arvex::platform::desktop {

std::vector<std::string_view> Lines(ImFont& font, float size, std::string_view text, float wrapWidth) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The test is <= so that empty text, or text ending in a break, still yields its last empty
    // line: "a\n" has size 2, and the pass at start 2 adds "" after "a".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const char* begin = text.data() + start;
        const char* stop = text.data() + end;
        if (wrapWidth <= 0 || begin == stop) {
            lines.emplace_back(begin, static_cast<std::size_t>(stop - begin));
        } else {
            while (begin < stop) {
                const char* wrap = font.CalcWordWrapPositionA(size / font.FontSize, begin, stop, wrapWidth);
                if (wrap == begin) wrap = begin + 1;  // a word wider than the box still moves on
                lines.emplace_back(begin, static_cast<std::size_t>(wrap - begin));
                begin = wrap;
                while (begin < stop && *begin == ' ') ++begin;
            }
        }
        start = end + 1;
    }
    return lines;
}

float Width(ImFont& font, float size, std::string_view line) {
    return font.CalcTextSizeA(size, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
}

}  // namespace arvex::platform::desktop
