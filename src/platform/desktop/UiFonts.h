#pragma once
// The faces UI text is drawn in. Texts name a font; we draw DejaVu Sans (bold when the name says
// "Bold", monospaced when it says "Mono"), found through fontconfig wherever the system keeps it,
// rasterised large once and scaled to each text's size. Without those faces every text falls back
// to ImGui's own font.
struct ImFont;

namespace arvex::platform {
class Font;
}

namespace arvex::platform::desktop {

class UiFonts {
public:
    // Adds the faces to ImGui's atlas; call after creating the ImGui context, before its first frame.
    void Load();
    ImFont* For(const Font* font) const;

private:
    ImFont* sans_ = nullptr;
    ImFont* bold_ = nullptr;
    ImFont* mono_ = nullptr;
};

}  // namespace arvex::platform::desktop
