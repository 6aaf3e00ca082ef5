#pragma once
// The references a serialising copy hands from its writer to its reader: the copy must point at the
// very data assets and engine assets the original pointed at, not at look-alikes made from names.
#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "content/DataRef.h"
#include "platform/AssetHandle.h"

namespace arvex {

class SharedReferences {
public:
    template <class T>
    void Keep(const DataRef<T>& reference) {
        data_[{typeid(DataRef<T>), reference.name()}] = reference.get();
    }
    template <class T>
    void Keep(const platform::AssetHandle<T>& handle) {
        assets_[{typeid(platform::AssetHandle<T>), handle.name()}] = handle;
    }

    // The reader's side: what was kept under that name, or nothing.
    template <class T>
    const T* ResolveData(const std::string& name, const std::string& /*referrer*/, const std::string& /*field*/) {
        const auto found = data_.find({typeid(DataRef<T>), name});
        return found == data_.end() ? nullptr : static_cast<const T*>(found->second);
    }
    template <class T>
    platform::AssetHandle<T> ResolveAsset(const std::string& name) {
        const auto found = assets_.find({typeid(platform::AssetHandle<T>), name});
        if (found == assets_.end()) return platform::AssetHandle<T>(name);
        return std::any_cast<platform::AssetHandle<T>>(found->second);
    }

private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, const void*> data_;
    std::map<Key, std::any> assets_;
};

}  // namespace arvex
