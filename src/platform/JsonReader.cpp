/*
 * Turns JSON text into a document and reads such documents into fields as a FieldVisitor.
 * ParseJsonText refuses excessive depth before parsing and runs a second pass only to locate a
 * failure; ParseJson adds the log line. In the reader, callbacks fetch their value through Lookup,
 * which takes named fields from object_ and unnamed ones from element_. ReadRecord, VisitList and
 * VisitOptional swap those pointers and put them back, so one reader serves nested values. path_
 * grows and shrinks along with the nesting, and Error turns it into the place a message names.
 */
#include "platform/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/AssetPaths.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace arvex::platform {

namespace {

// Finds where a parse failed without letting the parser throw: its SAX form hands the error over.
struct ParseErrorCatcher : nlohmann::json_sax<Json> {
    std::size_t position = 0;
    std::string message;

    // Returning true tells the parser to go on, so everything before the failure is passed over.
    // Only parse_error returns false, after keeping the position and the message.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t bytePosition, const std::string&, const nlohmann::detail::exception& error) override {
        position = bytePosition;
        message = error.what();
        return false;
    }
};

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> "syntax error ..."
std::string ReasonOf(const std::string& message) {
    // Searching from "column " finds the colon that ends the position, and any later colon stays
    // part of the reason. A message without ": " is returned whole.
    const auto column = message.find("column ");
    const auto colon = message.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// "[i]" on a field path, appended piece by piece: GCC 12 warns falsely (-Wrestrict) on
// "[" + std::to_string(i).
std::string IndexStep(std::size_t i) {
    std::string step = "[";
    step.append(std::to_string(i)).append("]");
    return step;
}

// Far deeper than any content nests. The parser copies nested values recursively as an object
// grows, so a file nested some ten thousand levels deep would otherwise exhaust the stack.
constexpr int kMaxJsonDepth = 128;

// The offset of the bracket opening one level too many (outside strings), or npos.
std::size_t TooDeepAt(const std::string& text) {
    // The count goes up before it is compared, so 128 open brackets pass and the 129th is
    // returned. Bracket kinds are not matched here, and depth may even go below zero: such text is
    // left for the parser to refuse.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the next character, so the quote in "a\"[" doesn't end the string
            // and the bracket after it isn't counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

// "file:line:column: broken JSON: reason" for the byte at `offset`.
void ReportBroken(const std::string& file, const std::string& text, std::size_t offset, const std::string& reason) {
    std::size_t line = 1;
    std::size_t column = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    Log::Error(file + ":" + std::to_string(line) + ":" + std::to_string(column + 1) + ": broken JSON: " + reason);
}

}  // namespace

std::optional<Json> ParseJsonText(const std::string& text, JsonFailure* failure) {
    const auto fail = [failure](std::size_t offset, std::string reason) -> std::optional<Json> {
        if (failure) *failure = {offset, std::move(reason)};
        return std::nullopt;
    };
    // This has to come before Json::parse, since the depth limit is there to protect the parse
    // itself.
    if (const std::size_t deep = TooDeepAt(text); deep != std::string::npos)
        return fail(deep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    // With exceptions off, a failed parse gives a discarded value that carries no reason. The text
    // is therefore parsed again through the catcher, a cost only broken texts pay.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_discarded()) return json;
    ParseErrorCatcher catcher;
    Json::sax_parse(text, &catcher, nlohmann::detail::input_format_t::json, true, false);
    // The parser reports the byte after the offending one.
    const std::size_t after = std::min(catcher.position, text.size() + 1);
    return fail(after > 0 ? after - 1 : 0, ReasonOf(catcher.message));
}

std::optional<Json> ParseJson(const std::string& file, const std::string& text) {
    JsonFailure failure;
    auto json = ParseJsonText(text, &failure);
    if (!json) ReportBroken(file, text, failure.offset, failure.reason);
    return json;
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "text";
        case Json::value_t::boolean: return "true or false";
        // The kind follows how the number is stored, not its value: 2.0 is a number_float, so
        // VisitInt refuses it with this wording.
        case Json::value_t::number_float: return "a number with a fraction";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        default: return "something else";
    }
}

// Names the field being read in the path for as long as it is read.
class JsonReader::FieldScope {
public:
    // An empty name belongs to a list element, whose "[i]" VisitList has already pushed, or to an
    // optional's value, whose field is already named. Pushing nothing for it also keeps empty
    // segments out of path_, which Path needs because it looks at each segment's first character.
    FieldScope(JsonReader& reader, std::string_view name) : reader_(reader), named_(!name.empty()) {
        if (named_) reader_.path_.emplace_back(name);
    }
    ~FieldScope() {
        if (named_) reader_.path_.pop_back();
    }
    // A copy would pop the same segment a second time.
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    JsonReader& reader_;
    bool named_;
};

JsonReader::JsonReader(std::string file, FieldResolver* resolver, bool withRuntime)
    : file_(std::move(file)), resolver_(resolver), withRuntime_(withRuntime) {}

// Call this between reads only: a live FieldScope would later pop a segment that is no longer its
// own. The whole base is one segment, even when it contains dots.
void JsonReader::SetBasePath(std::string path) {
    path_.clear();
    if (!path.empty()) path_.push_back(std::move(path));
}

void JsonReader::ReadFields(const Json& json, FieldSet& fields, std::span<const std::string_view> readElsewhere) {
    ReadRecord(json, fields, readElsewhere);
}

const Json* JsonReader::Lookup(std::string_view name) {
    if (name.empty()) return element_;
    // The name is noted even if the key is absent or its value turns out to be wrong, so
    // ReadRecord warns only about keys that no field asked for.
    if (seen_) seen_->emplace_back(name);
    if (!object_) return nullptr;
    const auto found = object_->find(name);
    return found == object_->end() ? nullptr : &*found;
}

// "hits[0].hurtBoxes[1].radiuss"
std::string JsonReader::Path() const {
    std::string text;
    for (const auto& segment : path_) {
        if (!text.empty() && segment.front() != '[') text += '.';
        text += segment;
    }
    return text;
}

void JsonReader::Error(const std::string& problem) {
    // VisitList compares this count before and after an element to see whether it read well, so a
    // failure that bypasses Error would go unnoticed there. The path is built now, which is why
    // callbacks open their FieldScope before they report.
    ++errors_;
    const std::string path = Path();
    Log::Error(file_ + ": " + (path.empty() ? "" : path + ": ") + problem);
}

void JsonReader::WrongType(const std::string& expected, const Json& json) {
    Error("expected " + expected + ", got " + DescribeJson(json));
}

void JsonReader::ReadRecord(const Json& json, FieldSet& fields, std::span<const std::string_view> readElsewhere) {
    if (!json.is_object()) return WrongType("an object", json);
    // A record inside a record comes back here through VisitRecord, so the outer object and its
    // list of seen names are kept on the stack and restored once the fields are visited. seen_
    // points at a local vector and must not outlast this call.
    const Json* outerObject = object_;
    std::vector<std::string>* outerSeen = seen_;
    // Keys the caller reads itself count as seen from the start.
    std::vector<std::string> seen(readElsewhere.begin(), readElsewhere.end());
    object_ = &json;
    seen_ = &seen;
    fields.VisitFields(*this);
    object_ = outerObject;
    seen_ = outerSeen;
    if (!reportUnknown_) return;
    for (const auto& item : json.items()) {
        if (std::find(seen.begin(), seen.end(), item.key()) != seen.end()) continue;
        ++warnings_;
        FieldScope scope(*this, item.key());
        Log::Warning(file_ + ": unknown field " + Path());
    }
}

void JsonReader::VisitBool(std::string_view name, bool& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    if (json->is_boolean()) value = json->get<bool>();
    else WrongType("true or false", *json);
}

void JsonReader::VisitInt(std::string_view name, int& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    if (!json->is_number_integer()) return WrongType("a whole number", *json);
    // Unsigned values are compared as unsigned, because a number above the int64 maximum would
    // turn negative in get<std::int64_t>() and could pass the lower range test.
    const bool fits = json->is_number_unsigned()
                          ? json->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : json->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                json->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return Error(json->dump() + " is out of range");
    value = static_cast<int>(json->get<std::int64_t>());
}

bool JsonReader::ReadFloat(const Json& json, float& value) {
    if (!json.is_number()) {
        WrongType("a number", json);
        return false;
    }
    // The value is tested as a double, where 1e39 is still finite; as a float it would be out of
    // range.
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Error(json.dump() + " is out of range");
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

void JsonReader::VisitFloat(std::string_view name, float& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    ReadFloat(*json, value);
}

void JsonReader::VisitString(std::string_view name, std::string& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    if (json->is_string()) value = json->get<std::string>();
    else WrongType("text", *json);
}

bool JsonReader::ReadNumbers(const Json& json, std::size_t least, std::size_t most, std::span<float> out,
                             const std::string& shape) {
    if (!json.is_array()) {
        WrongType(shape, json);
        return false;
    }
    if (json.size() < least || json.size() > most) {
        Error("expected " + shape + ", got a list of " + std::to_string(json.size()));
        return false;
    }
    bool good = true;
    for (std::size_t i = 0; i < json.size(); ++i) {
        path_.push_back(IndexStep(i));
        // ReadFloat stands before `&& good` so that it runs for each item: in ["a", 1, "b"] both
        // texts get their error. `out` may be partly filled when the result is false, so callers
        // pass a scratch array.
        good = ReadFloat(json[i], out[i]) && good;
        path_.pop_back();
    }
    return good;
}

// A vector is kept only when all of it read well: half a position is no position.
void JsonReader::VisitVector(std::string_view name, std::span<float> components) {
    // Indexed by the number of components, which must be 2 to 4; the two empty entries only fill
    // the places of 0 and 1. The scratch array below has room for four as well.
    static constexpr const char* kShapes[] = {"", "", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    float read[4];
    if (ReadNumbers(*json, components.size(), components.size(), read, kShapes[components.size()]))
        std::copy_n(read, components.size(), components.begin());
}

void JsonReader::VisitQuat(std::string_view name, glm::quat& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    float n[4];
    if (!ReadNumbers(*json, 3, 4, n, "[x, y, z] degrees or [x, y, z, w]")) return;
    // A list of three is angles in degrees and a list of four is x, y, z, w, reordered because
    // glm::quat takes w first. [0, 0, 0, 2] is normalized to w = 1, no rotation.
    value = json->size() == 3 ? Euler(n[0], n[1], n[2]) : glm::normalize(glm::quat(n[3], n[0], n[1], n[2]));
}

void JsonReader::VisitColor(std::string_view name, Color& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    // With three numbers ReadNumbers leaves n[3] alone, so alpha stays 1.
    float n[4] = {0, 0, 0, 1};
    if (ReadNumbers(*json, 3, 4, n, "[r, g, b, a]")) value = {n[0], n[1], n[2], n[3]};
}

void JsonReader::VisitEnum(std::string_view name, int& number, const std::vector<std::string>& names,
                           std::string_view typeName) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    const std::string type(typeName);
    if (json->is_string()) {
        const auto& text = json->get_ref<const std::string&>();
        const auto member = std::find(names.begin(), names.end(), text);
        if (member != names.end()) number = static_cast<int>(member - names.begin());
        else Error("unknown " + type + " member \"" + text + "\"");
    } else if (json->is_number_integer()) {
        // The parser keeps every positive integer unsigned; one past int64 names no member either.
        const auto stored = json->is_number_unsigned()
                                ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                      json->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                : json->get<std::int64_t>();
        // An index equal to names.size() is already outside: three names allow 0 to 2. The message
        // prints the number as authored, not the limited copy.
        if (stored >= 0 && stored < static_cast<std::int64_t>(names.size())) number = static_cast<int>(stored);
        else Error(json->dump() + " is not a " + type + " number");
    } else {
        WrongType("a " + type + " member", *json);
    }
}

void JsonReader::VisitAsset(std::string_view name, ReferenceAccess& reference) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    const std::string path = Path();
    const FieldSite site{file_, path};
    if (json->is_null()) return reference.Assign({}, resolver_, site);
    if (!json->is_string()) return WrongType("an asset path", *json);
    const auto& assetName = json->get_ref<const std::string&>();
    std::string refused;
    // Only the part before '#' is checked as a path: for "models/tree.glb#leaf" that is
    // "models/tree.glb". Without a '#', find returns npos and substr keeps the whole name. The
    // reference still receives the full text, and an empty name goes to it unchecked.
    if (!assetName.empty() && !AssetPaths::Resolve(assetName.substr(0, assetName.find('#')), &refused))
        return Error("refused asset path \"" + assetName + "\": " + refused);
    reference.Assign(assetName, resolver_, site);
}

void JsonReader::VisitObject(std::string_view name, Object*, const std::function<void(Object*)>& assign) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    if (json->is_null()) return assign(nullptr);
    if (!json->is_string() || json->get_ref<const std::string&>().rfind('#', 0) != 0)
        return WrongType("a \"#id\" reference", *json);
    const auto& id = json->get_ref<const std::string&>();
    // The resolver gets the id without its '#', while `id` keeps it for the message. Without a
    // resolver a reference ends in the same error as an unknown id, and `assign` is not called.
    Object* target = resolver_ ? resolver_->FindObject(std::string_view(id).substr(1)) : nullptr;
    if (!target) return Error("names \"" + id + "\", which is not in the template");
    assign(target);
}

void JsonReader::VisitOptional(std::string_view name, OptionalAccess& value) {
    const Json* json = Lookup(name);
    if (!json) return;
    // An authored null empties the optional, while an absent key returned above and left it as it
    // was.
    if (json->is_null()) return value.Reset();
    FieldScope scope(*this, name);
    const Json* outer = element_;
    // The value is visited as an unnamed field, which Lookup answers from element_. The outer
    // pointer is restored because the optional may itself sit in a list element.
    element_ = json;
    value.VisitValue(*this, true);
    element_ = outer;
}

void JsonReader::VisitList(std::string_view name, ListAccess& list) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    if (!json->is_array()) return WrongType("a list", *json);
    const Json* outer = element_;
    std::vector<std::size_t> dropped;
    list.Renew(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) {
        path_.push_back(IndexStep(i));
        element_ = &(*json)[i];
        // Errors from any depth inside the element raise the count, so one bad field in a nested
        // record is enough to drop it, unless the list keeps partly read elements.
        const int before = errors_;
        list.VisitElement(*this, i);
        if (errors_ != before && !list.KeepsPartlyReadElements()) dropped.push_back(i);
        path_.pop_back();
    }
    element_ = outer;
    // Erasing waits until the loop is done, so the indexes in messages match the file, and it runs
    // from the back so the remaining indexes stay right: with 1 and 3 dropped, erasing 1 first
    // would move element 3 to place 2.
    for (auto index = dropped.rbegin(); index != dropped.rend(); ++index) list.Erase(*index);
}

void JsonReader::VisitRecord(std::string_view name, FieldSet& record) {
    const Json* json = Lookup(name);
    if (!json) return;
    FieldScope scope(*this, name);
    // The empty list means a nested record gets no exemptions: keys its fields don't ask for are
    // reported, even if the outer caller listed the same name.
    ReadRecord(*json, record, {});
}

}  // namespace arvex::platform
