#pragma once
// The two kinds of frame window in a move. Hits and invincibility are active from their first frame
// up to, not including, their end frame; a cancel window and armor hold through their end frame
// too. One place for both, so no reader gets an edge off by one.

namespace arvex {

// [begin, ends): `Hit`, `InvincibleBodyParts`.
constexpr bool InActiveWindow(int frame, int begin, int ends) {
    return frame >= begin && frame < ends;
}

// [begins, ends]: `FrameLink`, and `ArmorOptions` (a hit on the armor's end frame is still absorbed).
constexpr bool InCancelWindow(int frame, int begins, int ends) {
    return frame >= begins && frame <= ends;
}

template <class Record>
constexpr bool IsActiveOn(const Record& record, int frame) {
    return InActiveWindow(frame, record.activeFramesBegin, record.activeFramesEnds);
}

template <class Link>
constexpr bool IsCancelOpenOn(const Link& link, int frame) {
    return InCancelWindow(frame, link.activeFramesBegins, link.activeFramesEnds);
}

}  // namespace arvex
