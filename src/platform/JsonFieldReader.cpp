/*
 * Copies values from one JSON object into the fields a visited class names, through the
 * FieldVisitor callbacks. A callback asks Lookup for the value under the field's name, leaves the
 * field alone when there is none, and otherwise converts the value or logs an error. Lookup also
 * records names in claimed_, which ReportUnknownFields compares with the object's keys, so that
 * call belongs after the visit. List elements have no name: VisitList points element_ and
 * elementPath_ at the current one, and an empty name then selects it. VisitStruct starts a second
 * reader for the nested object.
 */
#include "platform/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Math.h"

namespace arvex::platform {

using json = nlohmann::ordered_json;

// fields_ and ids_ are references, so the JSON object and the id map must outlive this reader. The
// path is the prefix PathOf puts before a name: with "body", the field "mass" is reported as
// "body.mass".
JsonFieldReader::JsonFieldReader(const json& fields, std::string file, std::string path,
                                 const std::map<std::string, Object*, std::less<>>& ids, bool reportUnknown)
    : fields_(fields), file_(std::move(file)), path_(std::move(path)), ids_(ids), reportUnknown_(reportUnknown) {}

void JsonFieldReader::ReportUnknownFields() const {
    if (!reportUnknown_ || !fields_.is_object()) return;
    for (const auto& [key, value] : fields_.items())
        if (!claimed_.contains(key)) Log::Warning("template '" + file_ + "': unknown field '" + PathOf(key) + "'");
}

const json* JsonFieldReader::Lookup(std::string_view name) {
    if (name.empty()) return element_;
    // The name is claimed before the value is looked at, so a key with a value of the wrong kind
    // gets its error but no unknown-field warning on top. Claiming a name the object lacks has no
    // effect, since ReportUnknownFields walks the object's own keys.
    claimed_.emplace(name);
    if (!fields_.is_object()) return nullptr;
    auto found = fields_.find(std::string(name));
    return found == fields_.end() ? nullptr : &*found;
}

std::string JsonFieldReader::PathOf(std::string_view name) const {
    if (name.empty()) return elementPath_;
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void JsonFieldReader::WrongType(std::string_view name, std::string_view expected) const {
    Log::Error("template '" + file_ + "': field '" + PathOf(name) + "' is not " + std::string(expected) +
               "; it keeps its default");
}

bool JsonFieldReader::Numbers(const json& value, std::size_t minCount, std::size_t maxCount, float* out,
                              std::size_t& read) const {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    // Checking the items in a pass of their own means a false result leaves `out` and `read`
    // untouched. `out` needs room for maxCount floats.
    for (const auto& item : value)
        if (!item.is_number()) return false;
    read = value.size();
    for (std::size_t i = 0; i < read; ++i) out[i] = value[i].get<float>();
    return true;
}

void JsonFieldReader::VisitBool(std::string_view name, bool& value) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (authored->is_boolean()) value = authored->get<bool>();
    else WrongType(name, "true or false");
}

void JsonFieldReader::VisitInt(std::string_view name, int& value) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (authored->is_number_integer()) {
        // The number is read into 64 bits so that the range test sees it before it is narrowed:
        // 3000000000 is above the int maximum of 2147483647 and ends in WrongType.
        auto number = authored->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
            return;
        }
    }
    WrongType(name, "a whole number");
}

void JsonFieldReader::VisitFloat(std::string_view name, float& value) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (authored->is_number()) value = authored->get<float>();
    else WrongType(name, "a number");
}

void JsonFieldReader::VisitString(std::string_view name, std::string& value) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (authored->is_string()) value = authored->get<std::string>();
    else WrongType(name, "a text");
}

template <glm::length_t N>
void JsonFieldReader::VisitVector(std::string_view name, glm::vec<N, float>& value, std::string_view shape) {
    const json* authored = Lookup(name);
    if (!authored) return;
    float n[N];
    std::size_t read = 0;
    if (!Numbers(*authored, N, N, n, read)) return WrongType(name, shape);
    for (glm::length_t i = 0; i < N; ++i) value[i] = n[i];
}

void JsonFieldReader::VisitVec2(std::string_view name, glm::vec2& value) { VisitVector(name, value, "[x, y]"); }
void JsonFieldReader::VisitVec3(std::string_view name, glm::vec3& value) { VisitVector(name, value, "[x, y, z]"); }
void JsonFieldReader::VisitVec4(std::string_view name, glm::vec4& value) { VisitVector(name, value, "[x, y, z, w]"); }

void JsonFieldReader::VisitQuat(std::string_view name, glm::quat& value) {
    const json* authored = Lookup(name);
    if (!authored) return;
    float n[4];
    std::size_t read = 0;
    if (!Numbers(*authored, 3, 4, n, read)) return WrongType(name, "[x, y, z] degrees or [x, y, z, w]");
    // The file puts w last while the glm::quat constructor takes it first, hence n[3] in front.
    // Three numbers are angles instead, so the count alone decides the meaning.
    value = read == 3 ? Euler(n[0], n[1], n[2]) : glm::normalize(glm::quat(n[3], n[0], n[1], n[2]));
}

void JsonFieldReader::VisitColor(std::string_view name, Color& value) {
    const json* authored = Lookup(name);
    if (!authored) return;
    float n[4] = {0, 0, 0, 1};
    std::size_t read = 0;
    if (Numbers(*authored, 3, 4, n, read)) value = {n[0], n[1], n[2], read == 4 ? n[3] : 1.0f};
    else WrongType(name, "[r, g, b] or [r, g, b, a]");
}

void JsonFieldReader::VisitAsset(std::string_view name, std::string& assetName) {
    const json* authored = Lookup(name);
    // An absent key and an authored null differ: the first keeps the current name, the second
    // empties it.
    if (!authored) return;
    if (authored->is_string()) assetName = authored->get<std::string>();
    else if (authored->is_null()) assetName.clear();
    else WrongType(name, "an asset name");
}

void JsonFieldReader::VisitReference(std::string_view name, Object*, const std::function<void(Object*)>& assign) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (authored->is_null()) return assign(nullptr);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // '#'.
    if (!authored->is_string() || authored->get_ref<const std::string&>().rfind('#', 0) != 0)
        return WrongType(name, "a \"#id\" reference");
    const std::string id = authored->get<std::string>().substr(1);
    auto found = ids_.find(id);
    // An id that is not in the map leaves the reference as it was, because `assign` is not called.
    if (found == ids_.end()) {
        Log::Error("template '" + file_ + "': field '" + PathOf(name) + "' names '#" + id + "', which is not in the template");
        return;
    }
    assign(found->second);
}

void JsonFieldReader::VisitEnum(std::string_view name, int& value, std::span<const std::string_view> memberNames) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (authored->is_string()) {
        const auto& text = authored->get_ref<const std::string&>();
        // The index in memberNames is the stored value: with {"Idle", "Run"}, "Run" stores 1. The
        // comparison is exact, so "run" is an error.
        for (std::size_t i = 0; i < memberNames.size(); ++i) {
            if (memberNames[i] == text) {
                value = static_cast<int>(i);
                return;
            }
        }
        Log::Error("template '" + file_ + "': field '" + PathOf(name) + "' has no member '" + text + "'; it keeps its default");
        return;
    }
    if (authored->is_number_integer()) {
        auto number = authored->get<std::int64_t>();
        // With three member names the numbers 0 to 2 pass. Without a name list there is no upper
        // limit to check against except what an int can hold.
        if (number >= 0 && (memberNames.empty() ? number <= std::numeric_limits<int>::max()
                                                : number < static_cast<std::int64_t>(memberNames.size()))) {
            value = static_cast<int>(number);
            return;
        }
        Log::Error("template '" + file_ + "': field '" + PathOf(name) + "' value " + std::to_string(number) +
                   " is out of range; it keeps its default");
        return;
    }
    WrongType(name, "a member name");
}

void JsonFieldReader::VisitList(std::string_view name, ListAccess& list) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (!authored->is_array()) return WrongType(name, "a list");
    // The path is taken before the loop because PathOf of an empty name returns elementPath_,
    // which the loop overwrites. For a list inside a list this gives "rows[0]" and then
    // "rows[0][1]", and the saved outer values let the outer list carry on afterwards.
    const std::string listPath = PathOf(name);
    const json* outerElement = element_;
    const std::string outerPath = elementPath_;
    list.Resize(authored->size());
    for (std::size_t i = 0; i < authored->size(); ++i) {
        element_ = &(*authored)[i];
        elementPath_ = listPath + "[" + std::to_string(i) + "]";
        list.VisitElement(*this, i);
    }
    element_ = outerElement;
    elementPath_ = outerPath;
}

void JsonFieldReader::VisitStruct(std::string_view name, FieldSet& record) {
    const json* authored = Lookup(name);
    if (!authored) return;
    if (!authored->is_object()) return WrongType(name, "an object");
    // The nested reader has its own claimed_ set, so equal names in the outer and inner object
    // don't hide each other's unknown keys. It must report before it goes out of scope, as that
    // set goes with it.
    JsonFieldReader nested(*authored, file_, PathOf(name), ids_, reportUnknown_);
    record.VisitFields(nested);
    nested.ReportUnknownFields();
}

}  // namespace arvex::platform
