#include "platform/input/DeviceState.h"

#include <algorithm>
#include <cmath>

namespace arvex::platform {

void DeviceState::SetHeld(std::string_view name, bool held) {
    if (held == IsHeld(name)) return;
    if (held) held_.emplace(name);
    else held_.erase(held_.find(name));
    anyPressThisFrame = anyPressThisFrame || held;
    auto found = edges_.find(name);
    if (found == edges_.end()) found = edges_.emplace(std::string(name), Edges{}).first;
    Edges& edges = found->second;
    // A press and its release are kept; more taps before a step reads them would only replay late.
    edges.unread = edges.unread >= 2 ? edges.unread - 1 : edges.unread + 1;
    edges.seen = std::min(edges.seen, edges.unread);
}

bool DeviceState::IsHeld(std::string_view name) const { return held_.find(name) != held_.end(); }

bool DeviceState::IsDown(std::string_view name) const {
    const auto found = edges_.find(name);
    return found == edges_.end() ? IsHeld(name) : found->second.Shown();
}

void DeviceState::MarkRead() {
    for (auto& [name, edges] : edges_) edges.seen = edges.unread;
}

void DeviceState::ConsumeRead() {
    for (auto& [name, edges] : edges_) {
        if (edges.seen == 0) continue;
        // The reading showed the first unread change; the ones after it are still to show.
        edges.read = !edges.read;
        --edges.unread;
        edges.seen = 0;
    }
}

void DeviceState::SetPadAxis(std::string_view name, float value) {
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    if (auto found = padAxes_.find(name); found != padAxes_.end()) found->second = clamped;
    else padAxes_.emplace(std::string(name), clamped);
}

float DeviceState::PadAxis(std::string_view name) const {
    const auto found = padAxes_.find(name);
    return found == padAxes_.end() ? 0.0f : found->second;
}

Touch* DeviceState::FindTouch(int id) {
    const auto found = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return found == touches_.end() ? nullptr : &*found;
}

void DeviceState::TouchDown(int id, glm::vec2 position) {
    liftedWhileBeginning_.erase(id);  // down again before the frame ends: still held
    if (Touch* touch = FindTouch(id); touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled)
        return TouchMove(id, position);
    // An id reused in the frame its last touch ended starts afresh.
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    touches_.push_back(Touch{id, position, TouchPhase::Began});
}

void DeviceState::TouchMove(int id, glm::vec2 position) {
    Touch* touch = FindTouch(id);
    if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
    touch->position = position;
    // A touch that began this frame stays Began, so its start is never missed.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void DeviceState::TouchUp(int id, bool canceled) {
    Touch* touch = FindTouch(id);
    if (!touch) return;
    const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (touch->phase == TouchPhase::Began) liftedWhileBeginning_[id] = end;
    else touch->phase = end;
}

void DeviceState::AgeTouches() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches_) {
        const auto lifted = liftedWhileBeginning_.find(touch.id);
        touch.phase = lifted == liftedWhileBeginning_.end() ? TouchPhase::Stationary : lifted->second;
    }
    liftedWhileBeginning_.clear();
}

void DeviceState::Clear() { *this = DeviceState{}; }

}  // namespace arvex::platform
