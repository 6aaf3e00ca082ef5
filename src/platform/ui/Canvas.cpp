#include "platform/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetAnimator.h"

namespace arvex::platform {
namespace {

// What a widget takes from the groups and animators above it.
struct Inherited {
    float alpha = 1;
    Color tint = Color::White();
    bool blocksRaycasts = true;
};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Apply(const SceneObject& object, Inherited& inherited) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled) continue;
        inherited.alpha *= group->alpha;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    // A control that cannot be used fades as a whole, its label with it.
    if (const auto* selectable = object.GetComponent<Selectable>(); selectable && selectable->enabled && !selectable->IsInteractable())
        inherited.tint = Multiply(inherited.tint, selectable->colors.disabledColor);
    // A disabled animator holds its last look, as it holds its offset and scale.
    if (const auto* animator = object.GetComponent<WidgetAnimator>()) {
        inherited.alpha *= animator->alpha();
        inherited.tint = Multiply(inherited.tint, animator->color());
    }
}

using GraphicVisit = std::function<void(Graphic&, const Inherited&)>;

// Pre-order, children in order: the order widgets are drawn, back to front. A canvas nested
// below draws itself.
void VisitGraphics(const SceneObject& object, Inherited inherited, const GraphicVisit& visit, bool isRoot) {
    if (!object.activeInHierarchy() || (!isRoot && object.GetComponent<Canvas>())) return;
    Apply(object, inherited);
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled) visit(*graphic, inherited);
    for (const Transform* child : object.transform().children()) VisitGraphics(*child->gameObject(), inherited, visit, false);
}

void VisitCanvas(const Canvas& canvas, const GraphicVisit& visit) {
    Inherited above;
    for (const Transform* at = canvas.gameObject()->transform().parent(); at; at = at->parent()) Apply(*at->gameObject(), above);
    VisitGraphics(*canvas.gameObject(), above, visit, true);
}

// The selectable whose state colours this graphic, if any.
const Selectable* TintedBy(const Graphic& graphic) {
    const auto* selectable = graphic.GetComponent<Selectable>();
    if (!selectable || !selectable->enabled) return nullptr;
    const Graphic* target = selectable->targetGraphic.get();
    return target == nullptr || target == &graphic ? selectable : nullptr;
}

// The disabled look comes with the object's whole subtree (above); here the usable states.
Color StateTint(const Graphic& graphic) {
    const Selectable* selectable = TintedBy(graphic);
    return selectable && selectable->IsInteractable() ? selectable->CurrentTint() : Color::White();
}

UiDrawItem DrawItemOf(const Graphic& graphic, const Inherited& inherited) {
    UiDrawItem item;
    item.rect = graphic.rectTransform() ? graphic.rectTransform()->worldRect() : UiRect{};
    item.color = Multiply(Multiply(graphic.color, StateTint(graphic)), inherited.tint);
    item.color.a *= inherited.alpha;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Image;
        item.sprite = image->sprite.get();
        item.texture = image->sprite ? image->sprite->texture().get() : nullptr;
        item.imageType = image->type;
        item.fillMethod = image->fillMethod;
        item.fillOrigin = image->fillOrigin;
        item.fillClockwise = image->fillClockwise;
        item.fillAmount = image->fillAmount();
        item.preserveAspect = image->preserveAspect;
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        item.kind = UiDrawItem::Kind::RawImage;
        item.texture = raw->texture.get();
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->text;
        item.font = text->font.get();
        item.fontSize = static_cast<float>(text->fontSize);
        item.alignment = text->alignment;
    }
    return item;
}

}  // namespace

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled) return 1;
    return scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Screen::dpi());
}

glm::vec2 Canvas::size() const { return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor(); }

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }

void Canvas::LateUpdate() {
    // Widget setters and animators lay their own subtree out at once, so between frames only a
    // change of the tree (parents, active flags, widgets added or taken off) or of the canvas size
    // can leave a widget out of place. A plain object moved under the canvas carries its widgets
    // along until the next of those.
    const std::uint64_t tree = SceneObject::treeVersion();
    const glm::vec2 area = size();
    if (tree == laidOutTree_ && area == laidOutSize_) return;
    UpdateLayout();
    laidOutTree_ = tree;
    laidOutSize_ = area;
}

void Canvas::UpdateLayout() {
    if (auto* own = GetComponent<RectTransform>()) own->LayoutSubtree();
    else RectTransform::LayoutBelow(gameObject()->transform());
}

Graphic* Canvas::Raycast(glm::vec2 canvasPoint) {
    UpdateLayout();
    Graphic* top = nullptr;
    VisitCanvas(*this, [&](Graphic& graphic, const Inherited& inherited) {
        if (!graphic.raycastTarget || !inherited.blocksRaycasts || !graphic.rectTransform()) return;
        if (graphic.rectTransform()->worldRect().Contains(canvasPoint)) top = &graphic;
    });
    return top;
}

UiDrawList Canvas::BuildDrawList() {
    UpdateLayout();
    UiDrawList list{scaleFactor(), size(), sortingOrder, {}};
    VisitCanvas(*this, [&](Graphic& graphic, const Inherited& inherited) {
        list.items.push_back(DrawItemOf(graphic, inherited));
        const Selectable* selectable = TintedBy(graphic);
        if (!selectable || !selectable->ShowsHighlight()) return;
        UiDrawItem frame;
        frame.kind = UiDrawItem::Kind::Frame;
        frame.rect = list.items.back().rect;
        frame.color = Multiply(selectable->colors.highlightColor, inherited.tint);
        frame.color.a *= inherited.alpha;
        list.items.push_back(frame);
    });
    return list;
}

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace arvex::platform
