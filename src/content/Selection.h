#pragma once
// A run-time choice that points into one of the configuration's own lists (the stage, the language,
// a character, the difficulty). It owns nothing, is never authored, and a copied record starts with
// nothing selected: a copy must not point into the lists of the record it was copied from.
// Moving keeps the choice: a moved list keeps its elements where they are. The list it points into
// must not be resized while the choice is held.

namespace arvex {

template <class T>
class Selection {
public:
    Selection() = default;
    Selection(const Selection&) {}
    Selection& operator=(const Selection&) {
        chosen_ = nullptr;
        return *this;
    }
    Selection(Selection&&) = default;
    Selection& operator=(Selection&&) = default;

    void Select(const T* chosen) { chosen_ = chosen; }
    void Clear() { chosen_ = nullptr; }
    const T* get() const { return chosen_; }
    const T* operator->() const { return chosen_; }
    const T& operator*() const { return *chosen_; }
    explicit operator bool() const { return chosen_ != nullptr; }

private:
    const T* chosen_ = nullptr;
};

}  // namespace arvex
