#pragma once
// "Which of these components are a T?", answered once per class and kept until the list it was
// asked of changes (its owner empties the answers then). The UI and the fighters ask the same
// questions every frame, and a failed dynamic cast compares type names all the way up the class
// tree; here a class is known by the address of a variable of its own, one pointer compare each.
// An answer stays valid until the next question or change.
#include <vector>

#include "platform/Component.h"

namespace arvex::platform {

class ComponentLookups {
public:
    struct Match {
        Component* component;
        void* typed;  // the same component as the T asked for
    };

    // `components`: the owner's list, in its order, of Component pointers or owning pointers.
    template <class T, class List>
    const std::vector<Match>& Of(const List& components) const {
        for (const Lookup& lookup : lookups_)
            if (lookup.type == &kKey<T>) return lookup.matches;
        Lookup& lookup = lookups_.emplace_back(Lookup{&kKey<T>, {}});
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(&*component)) lookup.matches.push_back({&*component, match});
        return lookup.matches;
    }

    void Clear() { lookups_.clear(); }

private:
    template <class T>
    static constexpr char kKey = 0;
    struct Lookup {
        const void* type;
        std::vector<Match> matches;
    };
    mutable std::vector<Lookup> lookups_;
};

}  // namespace arvex::platform
