#pragma once
// A reference from one data asset to another ("moves/jab.json"), by name. The asset itself lives in
// the DataAssetCache that loaded it; references never own, so moves that link to themselves or to
// each other form no ownership cycle.
#include <string>
#include <utility>

#include "platform/FieldVisitor.h"

namespace arvex {

template <class T>
class DataRef {
public:
    DataRef() = default;
    DataRef(std::string name, const T* asset) : name_(std::move(name)), asset_(asset) {}

    const std::string& name() const { return name_; }
    const T* get() const { return asset_; }
    const T* operator->() const { return asset_; }
    const T& operator*() const { return *asset_; }
    // Present only when it names an asset that loaded.
    explicit operator bool() const { return asset_ != nullptr; }
    bool empty() const { return name_.empty(); }

    friend bool operator==(const DataRef& a, const DataRef& b) { return a.name_ == b.name_ && a.asset_ == b.asset_; }

private:
    std::string name_;
    const T* asset_ = nullptr;
};

// The data asset `name` as the reader's resolver holds it (a DataAssetCache loads it on first
// use); null when none can. Defined with the cache, in DataAssetCache.h.
template <class T>
const T* LoadDataAsset(platform::FieldResolver* resolver, const std::string& name, const platform::FieldSite& site);

}  // namespace arvex

namespace arvex::platform {

// A copy by serialising keeps the very asset its original pointed at; a file's reference loads it.
template <class T>
struct ReferenceTraits<DataRef<T>> {
    static std::string Name(const DataRef<T>& reference) { return reference.name(); }
    static void Assign(DataRef<T>& reference, const std::string& name, FieldResolver* resolver, const FieldSite& site) {
        if (name.empty()) reference = DataRef<T>();
        else if (const auto* kept = resolver ? resolver->Kept<DataRef<T>>(name) : nullptr) reference = *kept;
        else reference = DataRef<T>(name, LoadDataAsset<T>(resolver, name, site));
    }
};

}  // namespace arvex::platform
