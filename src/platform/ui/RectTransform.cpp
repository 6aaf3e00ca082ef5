/*
 * Turns anchors, pivot, anchored position and size delta into the transform's local position.
 * Sizes are not stored: rect() works them out from the parent's area on each call, climbing until
 * it meets a canvas or the top of the tree. Setters push a change down through LayoutSubtree,
 * while the world queries place the widgets above first.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetAnimator.h"

namespace arvex::platform {

void RectTransform::SetAnchorMin(glm::vec2 value) {
    anchorMin_ = value;
    LayoutSubtree();
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
    anchorMax_ = value;
    LayoutSubtree();
}
void RectTransform::SetPivot(glm::vec2 value) {
    pivot_ = value;
    LayoutSubtree();
}
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    anchoredPosition_ = value;
    LayoutSubtree();
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
    sizeDelta_ = value;
    LayoutSubtree();
}

// A size delta of 100 with pivot 0.5 and anchored position 10 puts the corners at -40 and 60.
glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Read before the size changes, because offsetMax() is computed from it. With corners at -40
    // and 60, a new lower corner of 0 gives size 60 and, at pivot 0.5, position 30, so the upper
    // one stays at 60.
    const glm::vec2 upper = offsetMax();
    sizeDelta_ = upper - value;
    anchoredPosition_ = value + sizeDelta_ * pivot_;
    LayoutSubtree();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 lower = offsetMin();
    sizeDelta_ = value - lower;
    anchoredPosition_ = lower + sizeDelta_ * pivot_;
    LayoutSubtree();
}

bool RectTransform::isCanvasRoot() const { return gameObject() && gameObject()->GetComponent<Canvas>(); }

namespace {
// The rectangle an object offers its children, in its local coordinates. A plain object (no
// widget, no canvas) passes on its parent's, moved by its own position, so a screen whose root
// is a plain object still lays out over the canvas; plain objects are taken as unscaled.
UiRect AreaOf(const Transform* at) {
    // Above the top of the tree the area is empty, which leaves a widget there with its size delta
    // as its size.
    if (!at) return {};
    if (auto* rect = at->gameObject()->GetComponent<RectTransform>()) return rect->rect();
    if (auto* canvas = at->gameObject()->GetComponent<Canvas>()) return {0, 0, canvas->size().x, canvas->size().y};
    UiRect area = AreaOf(at->parent());
    area.x -= at->localPosition().x;
    area.y -= at->localPosition().y;
    return area;
}
}  // namespace

UiRect RectTransform::ParentRect() const { return gameObject() ? AreaOf(gameObject()->transform().parent()) : UiRect{}; }

UiRect RectTransform::rect() const {
    if (isCanvasRoot()) {
        const glm::vec2 size = gameObject()->GetComponent<Canvas>()->size();
        return {0, 0, size.x, size.y};
    }
    // An 800 wide parent with anchors at 0.25 and 0.75 and a size delta of 20 gives 420. Equal
    // anchors span nothing, so the size delta is then the whole size.
    const glm::vec2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const glm::vec2 lower = -pivot_ * size;
    return {lower.x, lower.y, size.x, size.y};
}

void RectTransform::PlaceChain() const {
    std::vector<RectTransform*> chain;
    // A world position is composed from the local positions above it, so the widgets up the tree
    // need placing too, not just this one.
    for (const Transform* at = &gameObject()->transform(); at; at = at->parent())
        if (auto* rect = at->gameObject()->GetComponent<RectTransform>()) chain.push_back(rect);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->PlaceSelf();
}

glm::vec3 RectTransform::worldPosition() const {
    PlaceChain();
    return gameObject()->transform().position();
}

UiRect RectTransform::worldRect() const {
    PlaceChain();
    const UiRect local = rect();
    const Transform& t = gameObject()->transform();
    glm::vec2 lower(0), upper(0);
    // Rotation or a negative scale can make any corner the lowest, so all four are transformed and
    // the result is the upright box around them.
    const glm::vec2 corners[] = {local.min(), {local.x + local.width, local.y}, {local.x, local.y + local.height}, local.max()};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 world(t.TransformPoint(glm::vec3(corners[i], 0)));
        lower = i == 0 ? world : glm::min(lower, world);
        upper = i == 0 ? world : glm::max(upper, world);
    }
    return {lower.x, lower.y, upper.x - lower.x, upper.y - lower.y};
}

void RectTransform::PlaceSelf() {
    if (isCanvasRoot()) return;
    const UiRect parent = ParentRect();
    // The reference point lies between the anchors in proportion to the pivot: anchors 0 and 1
    // with pivot 0.5 give the parent's middle.
    glm::vec2 placed = parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) + anchoredPosition_;
    // The offset goes into the placement only, never into anchoredPosition_, so repeated layouts
    // do not add it up.
    if (auto* animator = GetComponent<WidgetAnimator>()) placed += animator->offset();
    Transform& t = gameObject()->transform();
    t.SetLocalPosition({placed, t.localPosition().z});
}

void RectTransform::LayoutSubtree() {
    // Without an object the setters just keep their values, and Awake places the widget from them
    // later.
    if (!gameObject()) return;
    PlaceSelf();
    LayoutBelow(gameObject()->transform());
}

void RectTransform::LayoutBelow(const Transform& parent) {
    for (const Transform* child : parent.children()) {
        if (auto* childRect = child->gameObject()->GetComponent<RectTransform>()) childRect->LayoutSubtree();
        else LayoutBelow(*child);
    }
}

void RectTransform::VisitFields(FieldVisitor& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("pivot", pivot_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
}

}  // namespace arvex::platform
