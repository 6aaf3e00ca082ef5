#pragma once
// Copies of records. A record's copy constructor is the field-by-field copy: nested records and
// lists are copied anew, engine assets (AssetHandle) and other data assets (DataRef) stay shared,
// and run-time values (RunTime, Selection) start at their defaults. The copy through serialising
// writes the record with its run-time values and reads it back, keeping every reference shared.
#include <memory>
#include <utility>
#include <vector>

#include "platform/JsonWriter.h"

namespace arvex {

struct CloneObject {
    template <class T>
    static T CopyFields(const T& source) {
        return source;
    }

    template <class T>
    static std::vector<T> CopyArray(const std::vector<T>& source) {
        return source;
    }

    // Nothing in, nothing out.
    template <class T>
    static std::unique_ptr<T> CopyBySerialization(const T* source) {
        if (!source) return nullptr;
        platform::FieldResolver references;  // what the writer met, handed to the reader
        const platform::Json graph = platform::JsonWriter(true, &references).Write(*source);
        auto copy = std::make_unique<T>();
        platform::JsonReader("(copy)", &references, true).Read(graph, *copy);
        return copy;
    }

    template <class T>
    static T DeepCopy(const T& source) {
        return CopyFields(source);
    }

    template <class T>
    static T DeepCopy(const T& source, bool useSerialization) {
        if (!useSerialization) return CopyFields(source);
        return std::move(*CopyBySerialization(&source));  // moved, so its run-time values stay
    }
};

}  // namespace arvex
