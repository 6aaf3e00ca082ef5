#pragma once
// Writes fields as JSON from their field list, in the form JsonReader reads: keys in declaration
// order, enumerations by member name, vectors and colours as arrays, assets by path, absent
// values as null.
#include <string>
#include <string_view>

#include "platform/FieldVisitor.h"
#include "platform/JsonReader.h"

namespace arvex::platform {

// A float as the double that prints shortest: 0.37f is written "0.37", not "0.3700000047683716".
double FloatForJson(float value);

class JsonWriter final : public FieldVisitor {
public:
    // `withRuntime`: also write run-time values (the copy by serialising); files hold authored ones only.
    // A `keeper` is handed every asset written, so a read-back through it shares them.
    explicit JsonWriter(bool withRuntime = false, FieldResolver* keeper = nullptr)
        : withRuntime_(withRuntime), keeper_(keeper) {}

    // The writer only reads what it is handed, whatever the field list's signature says.
    template <class T>
    Json Write(const T& value) {
        Json written;
        Json* outer = element_;
        element_ = &written;
        (*this)({}, const_cast<T&>(value));
        element_ = outer;
        return written;
    }

    bool VisitsRuntime() const override { return withRuntime_; }

protected:
    void VisitBool(std::string_view name, bool& value) override { Put(name, value); }
    void VisitInt(std::string_view name, int& value) override { Put(name, value); }
    void VisitFloat(std::string_view name, float& value) override { Put(name, FloatForJson(value)); }
    void VisitString(std::string_view name, std::string& value) override { Put(name, value); }
    void VisitVector(std::string_view name, std::span<float> components) override;
    void VisitQuat(std::string_view name, glm::quat& value) override;
    void VisitColor(std::string_view name, Color& value) override;
    void VisitEnum(std::string_view name, int& number, const std::vector<std::string>& names,
                   std::string_view typeName) override;
    void VisitAsset(std::string_view name, ReferenceAccess& reference) override;
    void VisitObject(std::string_view name, Object*, const std::function<void(Object*)>&) override { Put(name, nullptr); }
    void VisitOptional(std::string_view name, OptionalAccess& value) override;
    void VisitList(std::string_view name, ListAccess& list) override;
    void VisitRecord(std::string_view name, FieldSet& record) override;

private:
    // Where a field's value goes: the key of the record being written, or the element itself.
    Json& Slot(std::string_view name) { return name.empty() ? *element_ : (*object_)[std::string(name)]; }
    void Put(std::string_view name, Json value) { Slot(name) = std::move(value); }
    // Writes what `visit` writes under an empty name into `target`.
    template <class Visit>
    void WriteInto(Json& target, Visit&& visit) {
        Json* outer = element_;
        element_ = &target;
        visit();
        element_ = outer;
    }

    bool withRuntime_;
    FieldResolver* keeper_;
    Json* object_ = nullptr;
    Json* element_ = nullptr;
};

// Writes a record's authored fields, as a data file holds them.
template <class T>
Json ToJson(const T& record) {
    return JsonWriter().Write(record);
}

}  // namespace arvex::platform
