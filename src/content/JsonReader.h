#pragma once
// Reads a record from JSON through its field list. Content files are outside input: nothing here
// throws or crashes on a bad file. An unknown key is a warning naming the file and the field path
// ("hits[0].hurtBoxes[1].radiuss"); a wrong type, a number out of range or an unknown enumeration
// member is an error naming both, and that field keeps its default.
//
// The Resolver turns paths into shared assets:
//     const T* ResolveData<T>(name, referrerFile, fieldPath)   another data asset, or null
//     platform::AssetHandle<T> ResolveAsset<T>(name)           an engine asset slot
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "content/JsonWriter.h"
#include "platform/AssetPaths.h"
#include "platform/Log.h"

namespace arvex {

// Names a JSON value's kind for an error line: "text", "a number", "a list", ...
std::string DescribeJson(const Json& value);

template <class Resolver>
class JsonReader {
public:
    // `file` names the asset in every message; `withRuntime` also reads run-time values.
    JsonReader(std::string file, Resolver& resolver, bool withRuntime = false)
        : file_(std::move(file)), resolver_(resolver), withRuntime_(withRuntime) {}

    template <class T>
    void Read(const Json& json, T& value);

    template <class T>
    void operator()(const char* key, T& field) {
        seen_->push_back(key);
        const auto found = object_->find(key);
        if (found == object_->end()) return;
        path_.emplace_back(key);
        Read(*found, field);
        path_.pop_back();
    }

    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }
    const std::string& file() const { return file_; }

private:
    template <class T>
    void ReadRecord(const Json& json, T& record);
    // A value read as a small record is kept only when all of it read well.
    template <class T, class MakeFields>
    void ReadWhole(const Json& json, T& value, MakeFields makeFields) {
        T read = value;
        auto fields = makeFields(read);
        const int before = errors_;
        ReadRecord(json, fields);
        if (errors_ == before) value = read;
    }
    template <class T>
    void ReadList(const Json& json, std::vector<T>& list);
    void ReadInt(const Json& json, auto& value);
    void ReadFloat(const Json& json, float& value);
    template <class E>
    void ReadEnum(const Json& json, E& value);

    // "hits[0].hurtBoxes[1].radiuss"
    std::string Path() const {
        std::string text;
        for (const auto& segment : path_) {
            if (!text.empty() && segment.front() != '[') text += '.';
            text += segment;
        }
        return text;
    }
    void Error(const std::string& problem) {
        ++errors_;
        const std::string path = Path();
        platform::Log::Error(file_ + ": " + (path.empty() ? "" : path + ": ") + problem);
    }
    void WrongType(const char* expected, const Json& json) {
        Error(std::string("expected ") + expected + ", got " + DescribeJson(json));
    }

    std::string file_;
    Resolver& resolver_;
    bool withRuntime_;
    std::vector<std::string> path_;
    const Json* object_ = nullptr;
    std::vector<std::string>* seen_ = nullptr;
    int errors_ = 0;
    int warnings_ = 0;
};

template <class Resolver>
template <class T>
void JsonReader<Resolver>::Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
        else WrongType("true or false", json);
    } else if constexpr (ContentEnum<T>) {
        ReadEnum(json, value);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInt(json, value);
    } else if constexpr (std::is_same_v<T, float>) {
        ReadFloat(json, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) value = json.get<std::string>();
        else WrongType("text", json);
    } else if constexpr (IsGlmVector<T>::value) {
        ReadWhole(json, value, [](T& read) { return VectorFields<T>{read}; });
    } else if constexpr (std::is_same_v<T, platform::Color>) {
        ReadWhole(json, value, [](T& read) { return ColorFields{read}; });
    } else if constexpr (IsVector<T>::value) {
        ReadList(json, value);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type read{};
            Read(json, read);
            value = std::move(read);
        }
    } else if constexpr (IsRunTime<T>::value) {
        Read(json, value.get());
    } else if constexpr (IsAssetHandle<T>::value || IsDataRef<T>::value) {
        if (json.is_null()) {
            value = T{};
            return;
        }
        if (!json.is_string()) return WrongType("an asset path", json);
        const auto name = json.get<std::string>();
        if (name.empty()) {
            value = T{};
            return;
        }
        std::string refused;
        if (!platform::AssetPaths::Resolve(name.substr(0, name.find('#')), &refused))
            return Error("refused asset path \"" + name + "\": " + refused);
        using Asset = std::remove_cvref_t<decltype(*value.get())>;
        if constexpr (IsDataRef<T>::value)
            value = T(name, resolver_.template ResolveData<Asset>(name, file_, Path()));
        else
            value = resolver_.template ResolveAsset<Asset>(name);
    } else if constexpr (HasFields<T>) {
        ReadRecord(json, value);
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

template <class Resolver>
template <class T>
void JsonReader<Resolver>::ReadRecord(const Json& json, T& record) {
    if (!json.is_object()) return WrongType("an object", json);
    const Json* outerObject = object_;
    std::vector<std::string>* outerSeen = seen_;
    std::vector<std::string> seen;
    object_ = &json;
    seen_ = &seen;
    record.VisitFields(*this);
    if constexpr (HasRuntime<T>)
        if (withRuntime_) record.VisitRuntime(*this);
    object_ = outerObject;
    seen_ = outerSeen;
    for (const auto& item : json.items()) {
        if (std::find(seen.begin(), seen.end(), item.key()) != seen.end()) continue;
        ++warnings_;
        path_.push_back(item.key());
        platform::Log::Warning(file_ + ": unknown field " + Path());
        path_.pop_back();
    }
}

template <class Resolver>
template <class T>
void JsonReader<Resolver>::ReadList(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return WrongType("a list", json);
    list.clear();
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + std::to_string(i).
        path_.push_back(std::string("[").append(std::to_string(i)).append("]"));
        T element{};
        const int before = errors_;
        Read(json[i], element);
        // A bad record keeps its good fields; a bad plain value is dropped, since its default
        // (Foward in a command, 0 in a stage list) would be a different, wrong entry.
        if (HasFields<T> || IsVector<T>::value || errors_ == before) list.push_back(std::move(element));
        path_.pop_back();
    }
}

template <class Resolver>
void JsonReader<Resolver>::ReadInt(const Json& json, auto& value) {
    using Int = std::remove_cvref_t<decltype(value)>;
    if (!json.is_number_integer()) return WrongType("a whole number", json);
    const bool fits = json.is_number_unsigned()
                          ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())
                          : json.get<std::int64_t>() >= std::numeric_limits<Int>::min() &&
                                json.get<std::int64_t>() <= std::numeric_limits<Int>::max();
    if (!fits) return Error(json.dump() + " is out of range");
    value = static_cast<Int>(json.get<std::int64_t>());
}

template <class Resolver>
void JsonReader<Resolver>::ReadFloat(const Json& json, float& value) {
    if (!json.is_number()) return WrongType("a number", json);
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return Error(json.dump() + " is out of range");
    value = static_cast<float>(number);
}

template <class Resolver>
template <class E>
void JsonReader<Resolver>::ReadEnum(const Json& json, E& value) {
    const std::string type(EnumTypeName<E>());
    if (json.is_string()) {
        const auto name = json.get<std::string>();
        if (const auto member = EnumFromName<E>(name)) value = *member;
        else Error("unknown " + type + " member \"" + name + "\"");
    } else if (json.is_number_integer()) {
        // The parser keeps every positive integer unsigned; one past int64 names no member either.
        const auto number = json.is_number_unsigned()
                                ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                      json.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                : json.get<std::int64_t>();
        if (const auto member = EnumFromNumber<E>(number)) value = *member;
        else Error(json.dump() + " is not a " + type + " number");
    } else {
        WrongType(("a " + type + " member").c_str(), json);
    }
}

}  // namespace arvex
