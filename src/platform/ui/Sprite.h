#pragma once
// A picture for image widgets: a whole texture, pivot at its centre, 100 texture pixels per unit,
// so an image's preferred size is the texture's pixel size / 100 (the HUD's icons scale it by 200).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Texture.h"

namespace arvex::platform {

class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    // A sprite covering the whole texture; null for a null texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {}) {
        if (!texture) return nullptr;
        return std::shared_ptr<Sprite>(new Sprite(std::move(texture), std::move(name)));
    }

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    glm::vec2 pixelSize() const { return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}; }
    glm::vec2 pivot() const { return {0.5f, 0.5f}; }
    float pixelsPerUnit() const { return kPixelsPerUnit; }

private:
    Sprite(std::shared_ptr<Texture> texture, std::string name) : texture_(std::move(texture)), name_(std::move(name)) {}

    std::shared_ptr<Texture> texture_;
    std::string name_;
};

}  // namespace arvex::platform
