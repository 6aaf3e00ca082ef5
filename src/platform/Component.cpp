/*
 * Derives a component's transform and log name from its owner, null or blank without one, and its
 * class name from the registry by the object's dynamic type.
 */
#include "platform/Component.h"

#include <typeinfo>

#include "platform/SceneObject.h"
#include "platform/TypeRegistry.h"

namespace arvex::platform {

Transform* Component::transform() const { return owner_ ? &owner_->transform() : nullptr; }

std::string_view Component::ClassName() const {
    std::string_view registered = TypeRegistry::NameOf(typeid(*this));
    return registered.empty() ? std::string_view("Component") : registered;
}

std::string Component::ToString() const {
    return (owner_ ? owner_->name : std::string()) + " (" + std::string(ClassName()) + ")";
}

}  // namespace arvex::platform
