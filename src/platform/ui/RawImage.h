#pragma once
// A texture stretched over the widget's rectangle (pictures made or downloaded at run time).
#include <memory>

#include "platform/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiAssets.h"

namespace arvex::platform {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void VisitFields(FieldVisitor& v) override {
        Graphic::VisitFields(v);
        v("texture", texture);
    }
};

}  // namespace arvex::platform
