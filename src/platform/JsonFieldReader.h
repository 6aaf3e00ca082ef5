#pragma once
// Engine-internal: sets the fields a class lists in VisitFields from a JSON object, reporting
// unknown fields (warnings) and wrong types (errors, the field keeps its value) with the file
// and the field's path.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.h"

namespace arvex::platform {

class JsonFieldReader final : public FieldVisitor {
public:
    // "#id" references resolve through `ids`; `reportUnknown` false silences repeat warnings.
    JsonFieldReader(const nlohmann::ordered_json& fields, std::string file, std::string path,
                    const std::map<std::string, Object*, std::less<>>& ids, bool reportUnknown);

    // A key read by other means, so it is not reported as unknown.
    void Claim(std::string_view key) { claimed_.emplace(key); }
    // After VisitFields: warns about every key no field claimed.
    void ReportUnknownFields() const;

protected:
    void VisitBool(std::string_view name, bool& value) override;
    void VisitInt(std::string_view name, int& value) override;
    void VisitFloat(std::string_view name, float& value) override;
    void VisitString(std::string_view name, std::string& value) override;
    void VisitVec2(std::string_view name, glm::vec2& value) override;
    void VisitVec3(std::string_view name, glm::vec3& value) override;
    void VisitVec4(std::string_view name, glm::vec4& value) override;
    void VisitQuat(std::string_view name, glm::quat& value) override;
    void VisitColor(std::string_view name, Color& value) override;
    void VisitAsset(std::string_view name, std::string& assetName) override;
    void VisitReference(std::string_view name, Object* current, const std::function<void(Object*)>& assign) override;
    void VisitEnum(std::string_view name, int& value, std::span<const std::string_view> memberNames) override;
    void VisitList(std::string_view name, ListAccess& list) override;
    void VisitStruct(std::string_view name, FieldSet& record) override;

private:
    // The authored value of a field (an empty name: the list element being read), or null.
    const nlohmann::ordered_json* Lookup(std::string_view name);
    std::string PathOf(std::string_view name) const;
    void WrongType(std::string_view name, std::string_view expected) const;
    // Reads an array of minCount to maxCount numbers into `out`; false when the value is not one.
    bool Numbers(const nlohmann::ordered_json& value, std::size_t minCount, std::size_t maxCount, float* out,
                 std::size_t& read) const;
    // A vector field authored as exactly its N numbers; `shape` names that form in the error.
    template <glm::length_t N>
    void VisitVector(std::string_view name, glm::vec<N, float>& value, std::string_view shape);

    const nlohmann::ordered_json& fields_;
    std::string file_;
    std::string path_;
    const std::map<std::string, Object*, std::less<>>& ids_;
    bool reportUnknown_;
    std::set<std::string, std::less<>> claimed_;
    const nlohmann::ordered_json* element_ = nullptr;
    std::string elementPath_;
};

}  // namespace arvex::platform
