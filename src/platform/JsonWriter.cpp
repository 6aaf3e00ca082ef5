/*
 * Turns visited fields into a JSON tree. Two cursors decide where a value lands: a named field
 * becomes a key of the object behind object_, an unnamed one fills the slot behind element_.
 * Nested values redirect a cursor, visit their contents, then put the old target back, so nesting
 * can go to any depth.
 */
#include "platform/JsonWriter.h"

#include <charconv>
#include <cstdlib>

namespace arvex::platform {

double FloatForJson(float value) {
    char text[32];
    // to_chars gives the fewest digits that read back as the same float, and strtod turns them
    // into the nearest double. It adds no terminator, so one byte is held back for it.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

void JsonWriter::VisitVector(std::string_view name, std::span<float> components) {
    Json array = Json::array();
    for (float component : components) array.push_back(FloatForJson(component));
    Put(name, std::move(array));
}

void JsonWriter::VisitQuat(std::string_view name, glm::quat& value) {
    Put(name, Json::array({FloatForJson(value.x), FloatForJson(value.y), FloatForJson(value.z), FloatForJson(value.w)}));
}

void JsonWriter::VisitColor(std::string_view name, Color& value) {
    Put(name, Json::array({FloatForJson(value.r), FloatForJson(value.g), FloatForJson(value.b), FloatForJson(value.a)}));
}

void JsonWriter::VisitEnum(std::string_view name, int& number, const std::vector<std::string>& names, std::string_view) {
    // An unnamed value stays visible as its number, never renamed.
    if (number >= 0 && static_cast<std::size_t>(number) < names.size()) Put(name, names[static_cast<std::size_t>(number)]);
    else Put(name, number);
}

void JsonWriter::VisitAsset(std::string_view name, ReferenceAccess& reference) {
    const std::string assetName = reference.Name();
    if (assetName.empty()) return Put(name, nullptr);
    // An empty reference has already returned as null, so the keeper gets only named assets.
    if (keeper_) reference.KeepIn(*keeper_);
    Put(name, assetName);
}

void JsonWriter::VisitOptional(std::string_view name, OptionalAccess& value) {
    if (!value.HasValue()) return Put(name, nullptr);
    // The slot stays valid while the value is written, because a nested record adds its keys to
    // its own object, not to this one.
    WriteInto(Slot(name), [&] { value.VisitValue(*this, false); });
}

void JsonWriter::VisitList(std::string_view name, ListAccess& list) {
    Json array = Json::array();
    // Each element is finished before the next is appended, since growing the array may move the
    // earlier ones.
    for (std::size_t i = 0; i < list.Size(); ++i) WriteInto(array.emplace_back(), [&] { list.VisitElement(*this, i); });
    Put(name, std::move(array));
}

void JsonWriter::VisitRecord(std::string_view name, FieldSet& record) {
    Json object = Json::object();
    Json* outer = object_;
    object_ = &object;
    record.VisitFields(*this);
    // The outer object must be back before Put, or a named record would be stored inside itself.
    object_ = outer;
    Put(name, std::move(object));
}

}  // namespace arvex::platform
