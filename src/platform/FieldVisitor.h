#pragma once
// One reflection for everything authored: data-asset records, components, widgets, template
// nodes. Each class lists its fields once, as `v("name", field);` calls, and every reader or
// writer (JSON files, the copy by serialising, record diffs) is a FieldVisitor:
//
//     struct PullIn {
//         glm::vec3 position{};
//         float speed = 50;
//         RunTime<bool> applied;  // state the game writes while it plays
//
//         template <class V> void VisitFields(V& v) { v("position", position); v("speed", speed); }
//         template <class V> void VisitRuntime(V& v) { v("applied", applied); }
//     };
//
// Components list theirs in `void VisitFields(FieldVisitor& v) override`.
// Visitable field types: bool, int, float, std::string, glm vectors and quaternions, Color,
// enumerations with a name table (EnumNames.h), records (anything with VisitFields),
// std::vector and std::optional of visitable types, Ref (an object of the same template
// instance), and references to other assets by path: every type ReferenceTraits is specialised
// for (AssetHandle here; other folders add their own).
// Run-time values are wrapped in RunTime, whose copies restart or keep them (OnCopy); only visitors
// that ask for them (the copy by serialising) see them, through VisitRuntime.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/AssetHandle.h"
#include "platform/Color.h"
#include "platform/EnumNames.h"
#include "platform/FieldResolver.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class FieldVisitor;

// How a copied record treats a run-time value: a state of one execution (a flag fired, a frame
// reached) restarts, so every execution of a copied move or character starts fresh; a measurement
// the game takes before each use (a position, rendered bounds) is kept, so a working copy made
// within the step (a list of this step's boxes) still holds it.
enum class OnCopy { Restart, Keep };

// A value the game writes while it plays, never authored. Moving keeps it: a record that moves (a
// list growing) is still the same record. Only a record's own copy copies one (`explicit`): a
// value taken out of a record by copy (`auto frame = move.currentFrame`) does not compile, so it
// can never come out silently restarted; take the value itself (`int frame = move.currentFrame`).
template <class T, OnCopy kOnCopy = OnCopy::Restart>
class RunTime {
public:
    RunTime() = default;
    explicit RunTime(const RunTime& other) : value_(kOnCopy == OnCopy::Keep ? other.value_ : T{}) {}
    RunTime(RunTime&&) = default;
    RunTime& operator=(const RunTime& other) {
        value_ = kOnCopy == OnCopy::Keep ? other.value_ : T{};
        return *this;
    }
    RunTime& operator=(RunTime&&) = default;
    RunTime& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    T& get() { return value_; }
    const T& get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

// A measurement taken before each use; copies carry it (see OnCopy).
template <class T>
using Measured = RunTime<T, OnCopy::Keep>;

// A field naming another asset by path. Specialise with
//     static std::string Name(const T& field);           "" when nothing is named
//     static void Assign(T& field, const std::string& name, FieldResolver* resolver, const FieldSite& site);
// Assign is handed a name the asset root accepts, or "" for none.
template <class T>
struct ReferenceTraits;

template <class T>
concept AssetReference = requires(const T& field) {
    { ReferenceTraits<T>::Name(field) } -> std::convertible_to<std::string>;
};

// Engine assets: every field naming one asset shares one slot, so it loads once.
template <class T>
struct ReferenceTraits<AssetHandle<T>> {
    static std::string Name(const AssetHandle<T>& handle) { return handle.name(); }
    static void Assign(AssetHandle<T>& handle, const std::string& name, FieldResolver* resolver, const FieldSite&) {
        if (name.empty()) handle = AssetHandle<T>();
        else handle = resolver ? resolver->Shared<AssetHandle<T>>(name, [&] { return AssetHandle<T>(name); }) : AssetHandle<T>(name);
    }
};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRunTime : std::false_type {};
template <class T, OnCopy kOnCopy>
struct IsRunTime<RunTime<T, kOnCopy>> : std::true_type {};
template <class T>
struct IsObjectRef : std::false_type {};
template <class T>
struct IsObjectRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
concept VisitableRecord = !std::is_base_of_v<Object, T> && requires(T& record, FieldVisitor& visitor) {
    record.VisitFields(visitor);
};

template <class T>
concept HasRuntime = requires(T& record, FieldVisitor& visitor) { record.VisitRuntime(visitor); };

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

// The shapes a visitor sees; each wraps one field of the visited class.
class FieldSet {
public:
    virtual ~FieldSet() = default;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
};

class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    // To `size` elements, each at its default.
    virtual void Renew(std::size_t size) = 0;
    virtual void Erase(std::size_t index) = 0;
    // A record element keeps what read well of it; a plain value that fails is dropped, since its
    // default (Foward in a command, 0 in a stage list) would be a different, wrong entry.
    virtual bool KeepsPartlyReadElements() const = 0;
    // Visits one element under an empty name.
    virtual void VisitElement(FieldVisitor& visitor, std::size_t index) = 0;
};

class OptionalAccess {
public:
    virtual ~OptionalAccess() = default;
    virtual bool HasValue() const = 0;
    virtual void Reset() = 0;
    // Visits the value under an empty name; when reading, a fresh default value takes its place.
    virtual void VisitValue(FieldVisitor& visitor, bool fresh) = 0;
};

class ReferenceAccess {
public:
    virtual ~ReferenceAccess() = default;
    virtual std::string Name() const = 0;
    virtual void Assign(const std::string& name, FieldResolver* resolver, const FieldSite& site) = 0;
    // Hands the referenced value to `keeper`, so a read-back through it shares the very asset.
    virtual void KeepIn(FieldResolver& keeper) const = 0;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // Whether run-time values are visited as well (the copy by serialising).
    virtual bool VisitsRuntime() const { return false; }

    // One field; an empty name is the list element or optional value being visited.
    template <class T>
    void operator()(std::string_view name, T& field);

protected:
    // Each kind does nothing unless a visitor cares about it.
    virtual void VisitBool(std::string_view, bool&) {}
    virtual void VisitInt(std::string_view, int&) {}
    virtual void VisitFloat(std::string_view, float&) {}
    virtual void VisitString(std::string_view, std::string&) {}
    // A vector as its components, authored [x, y] / [x, y, z] / [x, y, z, w].
    virtual void VisitVector(std::string_view, std::span<float> /*components*/) {}
    // Authored as [x, y, z] Euler degrees or [x, y, z, w].
    virtual void VisitQuat(std::string_view, glm::quat&) {}
    // Authored as [r, g, b, a], or [r, g, b] for an opaque colour.
    virtual void VisitColor(std::string_view, Color&) {}
    // `number` is the member's number; `names` lists the members in number order.
    virtual void VisitEnum(std::string_view, int& /*number*/, const std::vector<std::string>& /*names*/,
                           std::string_view /*typeName*/) {}
    virtual void VisitAsset(std::string_view, ReferenceAccess&) {}
    // An object of the template instance being built ("#id").
    virtual void VisitObject(std::string_view, Object* /*current*/, const std::function<void(Object*)>& /*assign*/) {}
    virtual void VisitOptional(std::string_view, OptionalAccess&) {}
    virtual void VisitList(std::string_view, ListAccess&) {}
    virtual void VisitRecord(std::string_view, FieldSet&) {}
};

// Visits the fields of a record that is only read (writing, comparing): the list is declared
// once, on the non-const record, and a reading visitor never changes what it is handed.
template <class T>
void VisitFieldsOf(const T& record, FieldVisitor& visitor) {
    auto& fields = const_cast<T&>(record);
    fields.VisitFields(visitor);
    if constexpr (HasRuntime<T>)
        if (visitor.VisitsRuntime()) fields.VisitRuntime(visitor);
}

template <class T>
void FieldVisitor::operator()(std::string_view name, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        VisitBool(name, field);
    } else if constexpr (NamedEnum<T>) {
        int number = static_cast<int>(field);
        VisitEnum(name, number, EnumNames<T>(), EnumTypeName<T>());
        if (number != static_cast<int>(field)) field = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, int>) {
        VisitInt(name, field);
    } else if constexpr (std::is_same_v<T, float>) {
        VisitFloat(name, field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        VisitString(name, field);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
        VisitVector(name, std::span<float>(&field[0], T::length()));
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        VisitQuat(name, field);
    } else if constexpr (std::is_same_v<T, Color>) {
        VisitColor(name, field);
    } else if constexpr (AssetReference<T>) {
        struct Access final : ReferenceAccess {
            explicit Access(T& f) : value(f) {}
            std::string Name() const override { return ReferenceTraits<T>::Name(value); }
            void Assign(const std::string& assetName, FieldResolver* resolver, const FieldSite& site) override {
                ReferenceTraits<T>::Assign(value, assetName, resolver, site);
            }
            void KeepIn(FieldResolver& keeper) const override {
                if (const auto assetName = Name(); !assetName.empty()) keeper.Keep(assetName, value);
            }
            T& value;
        } access(field);
        VisitAsset(name, access);
    } else if constexpr (IsObjectRef<T>::value) {
        using Target = typename IsObjectRef<T>::Target;
        VisitObject(name, field.get(), [&field](Object* target) { field = T(ReferenceTarget<Target>(target)); });
    } else if constexpr (IsList<T>::value) {
        using Element = typename T::value_type;
        static_assert(!std::is_same_v<Element, bool>, "a list of flags has no element references; use int");
        struct Access final : ListAccess {
            explicit Access(T& l) : items(l) {}
            std::size_t Size() const override { return items.size(); }
            void Renew(std::size_t size) override {
                items.clear();
                items.resize(size);
            }
            void Erase(std::size_t index) override { items.erase(items.begin() + static_cast<std::ptrdiff_t>(index)); }
            bool KeepsPartlyReadElements() const override {
                return VisitableRecord<Element> || IsList<Element>::value;
            }
            void VisitElement(FieldVisitor& visitor, std::size_t index) override { visitor({}, items[index]); }
            T& items;
        } access(field);
        VisitList(name, access);
    } else if constexpr (IsOptional<T>::value) {
        struct Access final : OptionalAccess {
            explicit Access(T& o) : value(o) {}
            bool HasValue() const override { return value.has_value(); }
            void Reset() override { value.reset(); }
            void VisitValue(FieldVisitor& visitor, bool fresh) override {
                if (!fresh) return visitor({}, *value);
                typename T::value_type read{};
                visitor({}, read);
                value = std::move(read);
            }
            T& value;
        } access(field);
        VisitOptional(name, access);
    } else if constexpr (IsRunTime<T>::value) {
        (*this)(name, field.get());
    } else if constexpr (VisitableRecord<T>) {
        struct Access final : FieldSet {
            explicit Access(T& r) : record(r) {}
            void VisitFields(FieldVisitor& visitor) override { VisitFieldsOf(record, visitor); }
            T& record;
        } access(field);
        VisitRecord(name, access);
    } else {
        static_assert(sizeof(T) == 0, "this field type has no authored form");
    }
}

}  // namespace arvex::platform
