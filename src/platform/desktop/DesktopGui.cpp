/*
 * Runs Dear ImGui's life cycle on a GL window: one context from open to close, and at most one
 * frame in progress. Whichever drawing call comes first starts the frame, and Render() ends it;
 * while closed, events and drawing calls do nothing.
 */
#include "platform/desktop/DesktopGui.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace arvex::platform::desktop {

DesktopGui::~DesktopGui() { Close(); }

void DesktopGui::Open(SDL_Window* window, void* glContext) {
    Close();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the game keeps no GUI layout between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    canvases_.LoadFonts();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    open_ = true;
}

void DesktopGui::Close() {
    if (!open_) return;
    // A frame begun but not rendered is ended before its context is destroyed.
    if (frameBegun_) ImGui::EndFrame();
    guiPass_.Release();
    canvases_.Release();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    open_ = false;
    frameBegun_ = false;
}

void DesktopGui::HandleEvent(const SDL_Event& event) {
    if (open_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void DesktopGui::BeginFrame() {
    // The flag lets DrawCanvases() and Render() both ask for a frame while only the first request
    // starts one.
    if (!open_ || frameBegun_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameBegun_ = true;
}

void DesktopGui::DrawCanvases(int height) {
    if (!open_) return;
    BeginFrame();
    canvases_.Draw(height);
}

void DesktopGui::Render() {
    if (!open_) return;
    BeginFrame();  // a frame presented without BeginFrame still gets its overlay
    // Must precede ImGui::Render(), which closes the draw lists this adds to.
    guiPass_.Draw(canvases_.fonts());
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    frameBegun_ = false;
}

}  // namespace arvex::platform::desktop
