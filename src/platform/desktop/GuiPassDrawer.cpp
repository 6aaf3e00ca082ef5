/*
 * Replays the frame's recorded GUI commands into ImGui's foreground draw list, which lies above
 * ImGui's windows. Each rectangle is converted from pixels to points, then drawn as a texture, a
 * label with wrapped and aligned text, or a titled box. It needs an ImGui frame in progress, and
 * nothing reaches the framebuffer until that frame is rendered.
 */
#include "platform/desktop/GuiPassDrawer.h"

#include <imgui.h>

#include <cstdint>

#include "platform/Gui.h"
#include "platform/desktop/TextLayout.h"

namespace arvex::platform::desktop {

namespace {

ImU32 ToImColor(const Color& color) { return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)); }

const ImU32 kBoxFill = IM_COL32(20, 22, 28, 200);
const ImU32 kBoxBorder = IM_COL32(140, 145, 160, 220);
const ImU32 kBoxTitle = IM_COL32(235, 235, 240, 255);

}  // namespace

void GuiPassDrawer::Draw(const UiFonts& fonts) {
    // The record is in framebuffer pixels; ImGui lays out in window points.
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    // At a framebuffer scale of 2, a rectangle 300 pixels wide becomes 150 points. A scale of zero
    // counts as 1 to avoid dividing by it.
    const float toPointsX = scale.x > 0 ? 1.0f / scale.x : 1.0f;
    const float toPointsY = scale.y > 0 ? 1.0f / scale.y : 1.0f;
    ImDrawList* draw = ImGui::GetForegroundDrawList();

    for (const GuiCommand& command : Gui::DrawOrder()) {
        const float x0 = command.rect.x * toPointsX;
        const float y0 = command.rect.y * toPointsY;
        const float x1 = (command.rect.x + command.rect.width) * toPointsX;
        const float y1 = (command.rect.y + command.rect.height) * toPointsY;
        switch (command.kind) {
            case GuiCommand::Kind::TextureLabel:
                DrawTexture(command.texture, x0, y0, x1, y1);
                break;
            case GuiCommand::Kind::Label: {
                DrawTexture(command.style.normalBackground, x0, y0, x1, y1);
                const bool sized = command.style.fontSize > 0;
                // A style's size is in framebuffer pixels and needs converting; ImGui's own size,
                // used when none is set, is already in points.
                const float size = sized ? command.style.fontSize * toPointsY : ImGui::GetFontSize();
                ImFont* font = sized ? fonts.For(nullptr) : ImGui::GetFont();
                const auto lines = Lines(*font, size, command.text, x1 - x0);
                const TextAnchor alignment = command.style.alignment;
                // Spreads the spare height by the anchor's share: two lines of 20 in a height of
                // 100 leave 60, so a share of 0.5 starts the text 30 below the top.
                float y = y0 + (y1 - y0 - size * static_cast<float>(lines.size())) * VerticalShare(alignment);
                // Text too large for the rectangle is cut at its edges instead of spilling over
                // its neighbours.
                draw->PushClipRect(ImVec2(x0, y0), ImVec2(x1, y1), true);
                for (const std::string_view line : lines) {
                    const float x = x0 + (x1 - x0 - Width(*font, size, line)) * HorizontalShare(alignment);
                    // The line is a view into longer text with no terminator of its own, so the
                    // end is passed explicitly.
                    draw->AddText(font, size, ImVec2(x, y), ToImColor(command.style.textColor), line.data(),
                                  line.data() + line.size());
                    y += size;
                }
                draw->PopClipRect();
                break;
            }
            case GuiCommand::Kind::Box: {
                draw->AddRectFilled(ImVec2(x0, y0), ImVec2(x1, y1), kBoxFill, 3.0f);
                draw->AddRect(ImVec2(x0, y0), ImVec2(x1, y1), kBoxBorder, 3.0f);
                const char* begin = command.text.data();
                const char* end = begin + command.text.size();
                const float titleWidth = ImGui::CalcTextSize(begin, end).x;
                draw->PushClipRect(ImVec2(x0, y0), ImVec2(x1, y1), true);
                // Centred across and 3 points below the top: a title 80 wide in a box of 200
                // starts 60 in.
                draw->AddText(ImVec2(x0 + (x1 - x0 - titleWidth) * 0.5f, y0 + 3), kBoxTitle, begin, end);
                draw->PopClipRect();
                break;
            }
        }
    }
    // Comes after the loop, once every texture this frame draws has gone through Use().
    textures_.EndFrame();
}

void GuiPassDrawer::DrawTexture(const Texture* texture, float x0, float y0, float x1, float y1) {
    // A label without a background passes null here and simply gets its text.
    if (texture == nullptr) return;
    const unsigned name = textures_.Use(*texture);
    if (name == 0) return;
    // The draw list stores only the GL name, so the texture must still exist when
    // DesktopGui::Render() submits the draw data.
    ImGui::GetForegroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name)),
                                             ImVec2(x0, y0), ImVec2(x1, y1));
}

}  // namespace arvex::platform::desktop
