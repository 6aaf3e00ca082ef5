#pragma once
// Small reflection for components and plain records: each class lists its fields once, in a
// VisitFields(FieldVisitor&) member, and every reader or writer (templates, screen files,
// debug panels) is a visitor. Classes write `v.Field("speed", speed);` for every kind below.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/AssetHandle.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class FieldVisitor;

// A list field seen from a visitor: it may resize it, then visits each element with an empty name.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual void VisitElement(FieldVisitor& visitor, std::size_t index) = 0;
};

// A nested record seen from a visitor.
class FieldSet {
public:
    virtual ~FieldSet() = default;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
};

template <class T>
concept VisitableRecord = !std::is_base_of_v<Object, T> && requires(T& record, FieldVisitor& visitor) { record.VisitFields(visitor); };

// The object or component a reference field names, seen as T (a component found on the named
// object, or the object of a named component); null when it is not one.
template <class T>
T* ReferenceTarget(Object* target) {
    if (!target) return nullptr;
    if (auto* direct = dynamic_cast<T*>(target)) return direct;
    SceneObject* object = dynamic_cast<SceneObject*>(target);
    if (!object)
        if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) return object;
    else if constexpr (std::is_same_v<T, Transform>) return &object->transform();
    else if constexpr (std::is_base_of_v<Component, T>) return object->GetComponent<T>();
    else return nullptr;
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    void Field(std::string_view name, bool& value) { VisitBool(name, value); }
    void Field(std::string_view name, int& value) { VisitInt(name, value); }
    void Field(std::string_view name, float& value) { VisitFloat(name, value); }
    void Field(std::string_view name, std::string& value) { VisitString(name, value); }
    void Field(std::string_view name, glm::vec2& value) { VisitVec2(name, value); }
    void Field(std::string_view name, glm::vec3& value) { VisitVec3(name, value); }
    void Field(std::string_view name, glm::vec4& value) { VisitVec4(name, value); }
    // Authored as [x, y, z] Euler degrees or [x, y, z, w].
    void Field(std::string_view name, glm::quat& value) { VisitQuat(name, value); }
    void Field(std::string_view name, Color& value) { VisitColor(name, value); }

    // An engine asset by its asset name; the service owning the type loads it.
    template <class T>
    void Field(std::string_view name, AssetHandle<T>& handle) {
        std::string assetName = handle.name();
        const std::string before = assetName;
        VisitAsset(name, assetName);
        if (assetName != before) handle = assetName.empty() ? AssetHandle<T>() : AssetHandle<T>(assetName);
    }

    // An object or component of the same instance ("#id" in a template).
    template <class T>
    void Field(std::string_view name, Ref<T>& reference) {
        VisitReference(name, reference.get(), [&reference](Object* target) { reference = Ref<T>(ReferenceTarget<T>(target)); });
    }

    // A closed enumeration, authored by member name (as `memberNames` spells them) or number.
    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value, std::span<const std::string_view> memberNames) {
        int number = static_cast<int>(value);
        VisitEnum(name, number, memberNames);
        value = static_cast<E>(number);
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& list) {
        static_assert(!std::is_same_v<T, bool>, "a list of flags has no element references; use int");
        struct Access final : ListAccess {
            explicit Access(std::vector<T>& l) : items(l) {}
            std::size_t Size() const override { return items.size(); }
            void Resize(std::size_t size) override { items.resize(size); }
            void VisitElement(FieldVisitor& visitor, std::size_t index) override { visitor.Field({}, items[index]); }
            std::vector<T>& items;
        } access(list);
        VisitList(name, access);
    }

    template <VisitableRecord T>
    void Field(std::string_view name, T& record) {
        struct Access final : FieldSet {
            explicit Access(T& r) : item(r) {}
            void VisitFields(FieldVisitor& visitor) override { item.VisitFields(visitor); }
            T& item;
        } access(record);
        VisitStruct(name, access);
    }

protected:
    // An empty name is a list element. Each kind does nothing unless a visitor cares about it.
    virtual void VisitBool(std::string_view, bool&) {}
    virtual void VisitInt(std::string_view, int&) {}
    virtual void VisitFloat(std::string_view, float&) {}
    virtual void VisitString(std::string_view, std::string&) {}
    virtual void VisitVec2(std::string_view, glm::vec2&) {}
    virtual void VisitVec3(std::string_view, glm::vec3&) {}
    virtual void VisitVec4(std::string_view, glm::vec4&) {}
    virtual void VisitQuat(std::string_view, glm::quat&) {}
    virtual void VisitColor(std::string_view, Color&) {}
    virtual void VisitAsset(std::string_view, std::string& /*assetName*/) {}
    virtual void VisitReference(std::string_view, Object* /*current*/, const std::function<void(Object*)>& /*assign*/) {}
    virtual void VisitEnum(std::string_view, int&, std::span<const std::string_view> /*memberNames*/) {}
    virtual void VisitList(std::string_view, ListAccess&) {}
    virtual void VisitStruct(std::string_view, FieldSet&) {}
};

}  // namespace arvex::platform
