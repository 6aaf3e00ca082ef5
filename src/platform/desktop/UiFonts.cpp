#include "platform/desktop/UiFonts.h"

#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/ui/Font.h"

namespace arvex::platform::desktop {
namespace {

const std::filesystem::path kFontFolder = "/usr/share/fonts/truetype/dejavu";
// Large enough that headings scale down from it rather than up.
constexpr float kRasterSize = 48.0f;

ImFont* AddFace(const char* file) {
    const std::filesystem::path path = kFontFolder / file;
    std::error_code ignored;
    // ImGui stops the program on a missing file, so look first.
    if (!std::filesystem::is_regular_file(path, ignored)) return nullptr;
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.string().c_str(), kRasterSize);
}

}  // namespace

void UiFonts::Load() {
    ImGuiIO& io = ImGui::GetIO();
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();  // stays the overlay's font
    sans_ = AddFace("DejaVuSans.ttf");
    bold_ = AddFace("DejaVuSans-Bold.ttf");
    mono_ = AddFace("DejaVuSansMono.ttf");
    if (!sans_) Log::Warning("UI fonts not found in " + kFontFolder.string() + ": texts use the built-in font");
}

ImFont* UiFonts::For(const Font* font) const {
    ImFont* chosen = sans_;
    if (font && font->name().find("Bold") != std::string::npos && bold_) chosen = bold_;
    if (font && font->name().find("Mono") != std::string::npos && mono_) chosen = mono_;
    return chosen ? chosen : ImGui::GetIO().Fonts->Fonts[0];
}

}  // namespace arvex::platform::desktop
