#pragma once
// Reads fields from JSON through their field list: data assets, template nodes and components,
// screen files, the copy by serialising. Authored files are outside input: nothing here throws or
// crashes on a bad file. Every message names the file and the field path:
//     "moves/bad.json: unknown field hits[0].hurtBoxes[1].radiuss"                 (a warning)
//     "moves/bad.json: hits[0].damageOnHit: expected a number, got text"           (an error)
// A wrong type, a number out of range or an unknown enumeration member is an error, and that
// field keeps its value. Vectors are authored as arrays of their components, [x, y, z], the form
// that is compact and reads the same in every file.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.h"

namespace arvex::platform {

using Json = nlohmann::ordered_json;

// Why a text is not JSON: the offset of the offending byte and the reason.
struct JsonFailure {
    std::size_t offset = 0;
    std::string reason;
};

// Parses without throwing or logging: a text nested deeper than any content is refused before it
// is parsed, so that nothing read later recurses through it. For texts from outside (network
// answers) that report their failure their own way.
std::optional<Json> ParseJsonText(const std::string& text, JsonFailure* failure = nullptr);

// Parses a file without throwing; a broken one is an error naming file, line and column.
std::optional<Json> ParseJson(const std::string& file, const std::string& text);

// Names a JSON value's kind for an error line: "text", "a number", "a list", ...
std::string DescribeJson(const Json& value);

class JsonReader final : public FieldVisitor {
public:
    // `file` names the file in every message; references resolve through `resolver` (none: each
    // asset field gets its own slot and "#id" names nothing); `withRuntime` reads run-time values too.
    explicit JsonReader(std::string file, FieldResolver* resolver = nullptr, bool withRuntime = false);

    // Paths in messages start at `path` ("root.children[0]", a component's class name).
    void SetBasePath(std::string path);
    // False: unknown keys pass without a warning (a template reports them at its first instance only).
    void SetReportUnknown(bool report) { reportUnknown_ = report; }

    template <class T>
    void Read(const Json& json, T& value) {
        const Json* outer = element_;
        element_ = &json;
        (*this)({}, value);
        element_ = outer;
    }
    // The fields of a component or template node from the object `json`; `readElsewhere` lists
    // keys the caller reads itself, which are therefore not unknown.
    void ReadFields(const Json& json, FieldSet& fields, std::span<const std::string_view> readElsewhere = {});

    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }
    const std::string& file() const { return file_; }
    bool VisitsRuntime() const override { return withRuntime_; }

    // An error about the field being read, in the form every message takes.
    void Error(const std::string& problem);

protected:
    void VisitBool(std::string_view name, bool& value) override;
    void VisitInt(std::string_view name, int& value) override;
    void VisitFloat(std::string_view name, float& value) override;
    void VisitString(std::string_view name, std::string& value) override;
    void VisitVector(std::string_view name, std::span<float> components) override;
    void VisitQuat(std::string_view name, glm::quat& value) override;
    void VisitColor(std::string_view name, Color& value) override;
    void VisitEnum(std::string_view name, int& number, const std::vector<std::string>& names,
                   std::string_view typeName) override;
    void VisitAsset(std::string_view name, ReferenceAccess& reference) override;
    void VisitObject(std::string_view name, Object* current, const std::function<void(Object*)>& assign) override;
    void VisitOptional(std::string_view name, OptionalAccess& value) override;
    void VisitList(std::string_view name, ListAccess& list) override;
    void VisitRecord(std::string_view name, FieldSet& record) override;

private:
    class FieldScope;

    // The authored value of a field (an empty name: the element being read), or null when absent.
    const Json* Lookup(std::string_view name);
    std::string Path() const;
    void WrongType(const std::string& expected, const Json& json);
    void ReadRecord(const Json& json, FieldSet& fields, std::span<const std::string_view> readElsewhere);
    // Numbers in [-FLT_MAX, FLT_MAX] into `out`; false, with the error given, when one is not.
    bool ReadNumbers(const Json& json, std::size_t least, std::size_t most, std::span<float> out,
                     const std::string& shape);
    bool ReadFloat(const Json& json, float& value);

    std::string file_;
    FieldResolver* resolver_;
    bool withRuntime_;
    bool reportUnknown_ = true;
    std::vector<std::string> path_;
    const Json* object_ = nullptr;
    std::vector<std::string>* seen_ = nullptr;
    const Json* element_ = nullptr;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace arvex::platform
