#include "platform/desktop/UiFonts.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/ui/Font.h"

namespace arvex::platform::desktop {
namespace {

// Large enough that headings scale down from it rather than up.
constexpr float kRasterSize = 48.0f;

// The file fontconfig picks for a pattern such as "DejaVu Sans:bold", when it is one ImGui can
// rasterise: fontconfig always answers with its nearest face, which may be a bitmap or CFF font.
std::optional<std::filesystem::path> FontFile(FcConfig* config, const char* pattern) {
    std::optional<std::filesystem::path> found;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted != nullptr) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* file = nullptr;
            FcChar8* format = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                std::string(reinterpret_cast<const char*>(format)) == "TrueType")
                found = std::filesystem::path(reinterpret_cast<const char*>(file));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    return found;
}

ImFont* AddFace(FcConfig* config, const char* pattern) {
    const auto path = config ? FontFile(config, pattern) : std::nullopt;
    std::error_code ignored;
    // ImGui stops the program on a missing file, so look first.
    if (!path || !std::filesystem::is_regular_file(*path, ignored)) return nullptr;
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path->c_str(), kRasterSize);
}

}  // namespace

void UiFonts::Load() {
    ImGuiIO& io = ImGui::GetIO();
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();  // stays the overlay's font
    FcConfig* config = FcInitLoadConfigAndFonts();
    sans_ = AddFace(config, "DejaVu Sans");
    bold_ = AddFace(config, "DejaVu Sans:bold");
    mono_ = AddFace(config, "DejaVu Sans Mono");
    if (config) FcConfigDestroy(config);
    if (!sans_) Log::Warning("UI font 'DejaVu Sans' not found through fontconfig: texts use the built-in font");
}

ImFont* UiFonts::For(const Font* font) const {
    ImFont* chosen = sans_;
    if (font && font->name().find("Bold") != std::string::npos && bold_) chosen = bold_;
    if (font && font->name().find("Mono") != std::string::npos && mono_) chosen = mono_;
    return chosen ? chosen : ImGui::GetIO().Fonts->Fonts[0];
}

}  // namespace arvex::platform::desktop
