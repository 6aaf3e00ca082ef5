#pragma once
// The two kinds of frame window in a move. Hits, invincibility and armor are active from their
// first frame up to, not including, their end frame; a cancel window is open through its end frame
// too. One place for both, so no reader gets an edge off by one.

namespace arvex {

// [begin, ends): `Hit`, `InvincibleBodyParts`, `ArmorOptions`.
constexpr bool InActiveWindow(int frame, int begin, int ends) {
    return frame >= begin && frame < ends;
}

// [begins, ends]: `FrameLink`.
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
