/*
 * Records GUI calls as commands in one state shared by the whole file. Each drawing call takes the
 * depth and open groups in force when it is made, so changing either later leaves earlier commands
 * alone. BeginGuiPass empties that state and must run before a pass, or the previous commands
 * would stay in the list.
 */
#include "platform/Gui.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/World.h"

namespace arvex::platform {
namespace {
struct GuiState {
    int depth = 0;
    std::vector<GuiRect> groups;
    std::vector<GuiCommand> commands;
};
GuiState state;

// Nested groups add up: x 5 inside groups at x 100 and x 20 lands at 125. Width and height are
// kept, not clipped.
GuiRect Placed(const GuiRect& rect) {
    GuiRect placed = rect;
    for (const GuiRect& group : state.groups) {
        placed.x += group.x;
        placed.y += group.y;
    }
    return placed;
}

void Record(GuiCommand command) {
    command.rect = Placed(command.rect);
    // Replaces the placeholder 0 the callers pass.
    command.depth = state.depth;
    state.commands.push_back(std::move(command));
}
}  // namespace

int Gui::depth() { return state.depth; }
void Gui::SetDepth(int depth) { state.depth = depth; }

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    Record({GuiCommand::Kind::Label, rect, std::string(text), nullptr, style, 0});
}

void Gui::Label(const GuiRect& rect, const Texture* texture, const GuiStyle& style) {
    Record({GuiCommand::Kind::TextureLabel, rect, {}, texture ? texture : style.normalBackground, style, 0});
}

void Gui::Box(const GuiRect& rect, std::string_view title) { Record({GuiCommand::Kind::Box, rect, std::string(title), nullptr, {}, 0}); }

void Gui::BeginGroup(const GuiRect& rect) { state.groups.push_back(rect); }
void Gui::EndGroup() {
    // Popping an empty vector is undefined behaviour, so an unmatched call stops here.
    if (state.groups.empty()) {
        Log::Warning("Gui::EndGroup without a group");
        return;
    }
    state.groups.pop_back();
}

const std::vector<GuiCommand>& Gui::Commands() { return state.commands; }

std::vector<GuiCommand> Gui::DrawOrder() {
    std::vector<GuiCommand> ordered = state.commands;
    // A plain sort could swap overlapping calls of equal depth.
    std::stable_sort(ordered.begin(), ordered.end(), [](const GuiCommand& a, const GuiCommand& b) { return a.depth > b.depth; });
    return ordered;
}

namespace internal {
void BeginGuiPass() {
    // An unclosed group must not shift the next frame.
    state.depth = 0;
    state.groups.clear();
    state.commands.clear();
}
}  // namespace internal

}  // namespace arvex::platform
