#pragma once
// Writes a record as JSON from its field list: keys in declaration order, enumerations by member
// name, vectors as x/y/z objects, engine assets and data assets by path, absent values as null.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/DataRef.h"
#include "content/EnumTraits.h"
#include "content/Fields.h"
#include "content/SharedReferences.h"
#include "platform/AssetHandle.h"
#include "platform/Color.h"

namespace arvex {

using Json = nlohmann::ordered_json;

// A float as the double that prints shortest: 0.37f is written "0.37", not "0.3700000047683716".
double FloatForJson(float value);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsAssetHandle : std::false_type {};
template <class T>
struct IsAssetHandle<platform::AssetHandle<T>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, float, Q>> : std::true_type {};

inline constexpr const char* kVectorAxes[] = {"x", "y", "z", "w"};

// Lets a glm vector be visited as the record {x, y, z} it is stored as.
template <class Vector>
struct VectorFields {
    Vector& vector;
    template <class V>
    void VisitFields(V& v) {
        for (glm::length_t i = 0; i < Vector::length(); ++i) v(kVectorAxes[i], vector[i]);
    }
};

// The engine's colour, visited as {r, g, b, a}.
struct ColorFields {
    platform::Color& color;
    template <class V>
    void VisitFields(V& v) {
        v("r", color.r);
        v("g", color.g);
        v("b", color.b);
        v("a", color.a);
    }
};

class JsonWriter {
public:
    // `withRuntime`: also write run-time values (the copy by serialising); files hold authored ones only.
    // A `keeper` is handed every data asset and engine asset written, so a read-back can share them.
    explicit JsonWriter(bool withRuntime = false, SharedReferences* keeper = nullptr)
        : withRuntime_(withRuntime), keeper_(keeper) {}

    template <class T>
    Json Write(const T& value);

    template <class T>
    void operator()(const char* key, const T& field) {
        (*object_)[key] = Write(field);
    }

private:
    bool withRuntime_;
    SharedReferences* keeper_;
    Json* object_ = nullptr;
};

template <class T>
Json JsonWriter::Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (ContentEnum<T>) {
        const auto name = EnumName(value);
        if (name.empty()) return EnumNumber(value);  // an unnamed value stays visible, never renamed
        return std::string(name);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatForJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsGlmVector<T>::value) {
        T copy = value;
        return Write(VectorFields<T>{copy});
    } else if constexpr (std::is_same_v<T, platform::Color>) {
        platform::Color copy = value;
        return Write(ColorFields{copy});
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsRunTime<T>::value) {
        return Write(value.get());
    } else if constexpr (IsAssetHandle<T>::value || IsDataRef<T>::value) {
        if (value.empty()) return nullptr;
        if (keeper_) keeper_->Keep(value);
        return value.name();
    } else if constexpr (HasFields<T>) {
        Json object = Json::object();
        Json* outer = object_;
        object_ = &object;
        VisitFieldsOf(value, *this);
        if (withRuntime_) VisitRuntimeOf(value, *this);
        object_ = outer;
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

// Writes a record's authored fields, as a data asset file holds them.
template <class T>
Json ToJson(const T& record) {
    return JsonWriter().Write(record);
}

}  // namespace arvex

