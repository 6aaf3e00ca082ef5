/*
 * Draws canvases and then screen texts into ImGui's background list. Layout arrives in framebuffer
 * pixels with y up, while ImGui wants points with y down, so Draw first stores the framebuffer
 * height and the pixel-to-point factors that the other methods convert with. Texture names come
 * from the cache, whose frame is closed only after everything has been drawn.
 */
#include "platform/desktop/CanvasDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/desktop/TextLayout.h"
#include "platform/desktop/UiFill.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace arvex::platform::desktop {
namespace {

constexpr float kScreenTextSize = 16.0f;  // pixels: the debug texts' size

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// Widens the texture name to pointer size first, so the cast to ImTextureID does not change the
// width.
ImTextureID ToTextureId(unsigned name) { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name)); }

// A run of text in one colour; rich text splits at its colour tags.
struct Run {
    std::string text;
    Color color;
};

// Takes "#rrggbb" or "#rrggbbaa"; alpha stays 1 in the short form. The length check also keeps the
// loop within the four channels. "#ff8000" gives 1, 128 / 255 (about 0.5) and 0. `out` is written
// only on success.
bool ParseHexColor(std::string_view hex, Color* out) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const std::string pair(hex.substr(1 + i * 2, 2));
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    *out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Colour tags ("<color=#rrggbb>" or "#rrggbbaa", closed by "</color>") are followed; every other
// tag is left out of what is drawn.
std::vector<Run> RichRuns(const std::string& text, Color base) {
    // One run is there from the start, so runs.back() is valid even when the text opens with a
    // tag.
    std::vector<Run> runs{{std::string(), base}};
    std::vector<Color> colors{base};
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('>', open);
        // Without a closing '>' the rest is plain text, so "a < b" is drawn as written.
        if (close == std::string::npos) {
            runs.back().text += text.substr(at);
            break;
        }
        runs.back().text += text.substr(at, open - at);
        const std::string_view tag(text.data() + open + 1, close - open - 1);
        Color color;
        if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), &color)) {
            // The tag's alpha is scaled by the base alpha, so fading the whole text fades its
            // coloured parts too: 0.5 in the tag over a base of 0.5 gives 0.25.
            colors.push_back({color.r, color.g, color.b, color.a * base.a});
            runs.push_back({std::string(), colors.back()});
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
            runs.push_back({std::string(), colors.back()});
        }
        at = close + 1;
    }
    return runs;
}

}  // namespace

void CanvasDrawer::Draw(int height) {
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    // On a display with two framebuffer pixels per point the factor is 0.5. A scale of zero falls
    // back to 1 instead of dividing by it.
    toPointsX_ = scale.x > 0 ? 1.0f / scale.x : 1.0f;
    toPointsY_ = scale.y > 0 ? 1.0f / scale.y : 1.0f;
    height_ = height;
    // The background list sits under ImGui's windows and the GUI pass, over the 3D scene.
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        const UiDrawList list = canvas->BuildDrawList();
        for (const UiDrawItem& item : list.items) DrawItem(draw, list, item);
    }
    for (const ScreenText* text : Scene::FindAll<ScreenText>()) DrawScreenText(draw, *text);
    textures_.EndFrame();
}

void CanvasDrawer::DrawItem(ImDrawList& draw, const UiDrawList& list, const UiDrawItem& item) {
    // Canvas pixels (origin bottom-left, y up) to ImGui points (origin top-left, y down).
    const float s = list.scaleFactor;
    const float x0 = item.rect.x * s * toPointsX_;
    const float x1 = (item.rect.x + item.rect.width) * s * toPointsX_;
    // The flip turns the rectangle's top edge into the smaller y. With a height of 600, scale
    // factor 2 and 0.5 points per pixel, a rectangle at y = 10 and 20 high runs from (600 - 60) *
    // 0.5 = 270 to (600 - 20) * 0.5 = 290.
    const float y0 = (static_cast<float>(height_) - (item.rect.y + item.rect.height) * s) * toPointsY_;
    const float y1 = (static_cast<float>(height_) - item.rect.y * s) * toPointsY_;
    // Fully transparent items leave before any texture is requested for them.
    if (item.color.a <= 0) return;

    switch (item.kind) {
        case UiDrawItem::Kind::Image:
            DrawImage(draw, item, x0, y0, x1, y1);
            break;
        case UiDrawItem::Kind::RawImage:
            if (!item.texture) break;
            if (const unsigned name = textures_.Use(*item.texture))
                draw.AddImage(ToTextureId(name), ImVec2(x0, y0), ImVec2(x1, y1), ImVec2(0, 0), ImVec2(1, 1), ToImColor(item.color));
            break;
        case UiDrawItem::Kind::Frame: {
            // Half the line width. AddRect strokes along the edge it is given, so moving that edge
            // inwards by this much keeps the frame inside the item's rectangle.
            const float inset = UiDrawItem::kFrameWidth * s * toPointsY_ / 2;
            draw.AddRect(ImVec2(x0 + inset, y0 + inset), ImVec2(x1 - inset, y1 - inset), ToImColor(item.color), 0, 0,
                         inset * 2);
            break;
        }
        case UiDrawItem::Kind::Text: {
            ImFont& font = *fonts_.For(item.font);
            const float size = item.fontSize * s * toPointsY_;
            if (size <= 0) break;
            const auto lines = Lines(font, size, item.text, x1 - x0);
            const float block = size * static_cast<float>(lines.size());
            // Lines wrap at the rectangle's width; a block taller than the rectangle overflows it
            // about the alignment rather than losing lines, so a tightly authored label still reads.
            float y = y0 + (y1 - y0 - block) * VerticalShare(item.alignment);
            for (const std::string_view line : lines) {
                const float x = x0 + (x1 - x0 - Width(font, size, line)) * HorizontalShare(item.alignment);
                draw.AddText(&font, size, ImVec2(x, y), ToImColor(item.color), line.data(), line.data() + line.size());
                y += size;
            }
            break;
        }
    }
}

// Draws the image as a polygon in the unit square, stretched over the rectangle. An item without a
// sprite and without a usable texture becomes a plain coloured shape.
void CanvasDrawer::DrawImage(ImDrawList& draw, const UiDrawItem& item, float x0, float y0, float x1, float y1) {
    const unsigned name = item.texture ? textures_.Use(*item.texture) : 0;
    if (item.sprite && name == 0) return;  // a picture that cannot be shown is not a plain box either
    if (item.preserveAspect && item.sprite) {
        const glm::vec2 pixels = item.sprite->pixelSize();
        if (pixels.x > 0 && pixels.y > 0) {
            // The smaller ratio makes the whole picture fit, centred in the rectangle: a 50 x 50
            // sprite in 200 x 100 points gets min(4, 2) = 2 and is drawn 100 x 100.
            const float scale = std::min((x1 - x0) / pixels.x, (y1 - y0) / pixels.y);
            const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            x0 = cx - pixels.x * scale / 2;
            x1 = cx + pixels.x * scale / 2;
            y0 = cy - pixels.y * scale / 2;
            y1 = cy + pixels.y * scale / 2;
        }
    }
    // Sliced and tiled images draw whole: our sprites carry no borders to slice or tile by.
    std::vector<glm::vec2> shape{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (item.imageType == Image::Type::Filled)
        shape = FillPolygon(item.fillMethod, item.fillOrigin, item.fillClockwise, item.fillAmount);
    // An outline of fewer than three points has no area, and the triangle count below would not be
    // positive.
    if (shape.size() < 3) return;

    // Unit square (y up) to points (y down); texture rows run from the top, so v = 1 - y.
    const ImU32 color = ToImColor(item.color);
    // Without a texture of its own the shape samples the font atlas, where this texel is white, so
    // the vertex colour shows unchanged.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    // The texture must be pushed before space is reserved, because the reserved indices belong to
    // the draw command current at that moment.
    if (name != 0) draw.PushTextureID(ToTextureId(name));
    const auto triangles = static_cast<int>(shape.size() - 2);
    // Reserves exactly what the two loops below write: n points and 3 * (n - 2) indices, so 4 and
    // 6 for the full square.
    draw.PrimReserve(triangles * 3, static_cast<int>(shape.size()));
    // Read after PrimReserve, which may restart the numbering when 16-bit indices run out, and
    // before PrimWriteVtx, which advances it.
    const auto base = static_cast<ImDrawIdx>(draw._VtxCurrentIdx);
    for (const glm::vec2& p : shape) {
        const ImVec2 position(x0 + (x1 - x0) * p.x, y1 - (y1 - y0) * p.y);
        draw.PrimWriteVtx(position, name != 0 ? ImVec2(p.x, 1 - p.y) : white, color);
    }
    // Builds a fan around the first point: a square gives 0-1-2 and 0-2-3. This fills the outline
    // correctly only if the whole polygon can be seen from that point, as with a convex one.
    for (int i = 0; i < triangles; ++i) {
        draw.PrimWriteIdx(base);
        draw.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
        draw.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 2));
    }
    if (name != 0) draw.PopTextureID();
}

void CanvasDrawer::DrawScreenText(ImDrawList& draw, const ScreenText& text) {
    ImFont& font = *fonts_.For(nullptr);
    const float size = kScreenTextSize * toPointsY_;
    const std::vector<Run> runs = text.richText ? RichRuns(text.text, text.color) : std::vector<Run>{{text.text, text.color}};

    // Measure the block (lines of runs) to place it by its anchor at the offset point.
    std::string plain;
    for (const Run& run : runs) plain += run.text;
    const auto lines = Lines(font, size, plain, 0);
    float block = 0;
    for (const std::string_view line : lines) block = std::max(block, Width(font, size, line));
    const float pointX = text.pixelOffset.x * toPointsX_;
    // The offset counts up from the bottom edge: 580 pixels in a height of 600 at 0.5 points per
    // pixel is 10 points below the top.
    const float pointY = (static_cast<float>(height_) - text.pixelOffset.y) * toPointsY_;
    const float left = pointX - block * HorizontalShare(text.anchor);
    const float top = pointY - size * static_cast<float>(lines.size()) * VerticalShare(text.anchor);
    // The anchor places the block as a whole, while this share places each line within the block's
    // width: a 60 point line in a 100 point block starts 20 points in when centred.
    const float share = text.alignment == TextAlignment::Left ? 0.0f : text.alignment == TextAlignment::Center ? 0.5f : 1.0f;

    // Walk the runs line by line, so a colour may change inside a line and carry over a break.
    const auto drawRuns = [&](ImVec2 shift, const Color* only) {
        std::size_t line = 0;
        // x and the line number live outside the run loop, so a run continues where the one before
        // it ended.
        float x = left + (block - Width(font, size, lines[0])) * share;
        for (const Run& run : runs) {
            std::string_view rest = run.text;
            while (!rest.empty()) {
                const std::size_t lineBreak = rest.find('\n');
                const std::string_view piece = rest.substr(0, lineBreak);
                const float y = top + size * static_cast<float>(line);
                draw.AddText(&font, size, ImVec2(x + shift.x, y + shift.y), ToImColor(only ? *only : run.color), piece.data(),
                             piece.data() + piece.size());
                x += Width(font, size, piece);
                if (lineBreak == std::string_view::npos) break;
                rest.remove_prefix(lineBreak + 1);
                // Clamped so that the lookup below stays inside `lines` even if the runs hold more
                // breaks than there are measured lines.
                line = std::min(line + 1, lines.size() - 1);
                x = left + (block - Width(font, size, lines[line])) * share;
            }
        }
    };
    if (text.outline.a > 0) {
        // One framebuffer pixel in points, so the outline stays one pixel wide at any display
        // scale.
        const float px = toPointsX_, py = toPointsY_;
        // Four shifted copies make the outline. They go first because later text covers earlier
        // text in the list.
        for (const ImVec2 shift : {ImVec2(-px, 0), ImVec2(px, 0), ImVec2(0, -py), ImVec2(0, py)}) drawRuns(shift, &text.outline);
    }
    drawRuns(ImVec2(0, 0), nullptr);
}

}  // namespace arvex::platform::desktop
