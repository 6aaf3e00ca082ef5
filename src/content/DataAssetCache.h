#pragma once
// Owns every data asset (characters, moves, AI sets) loaded for one configuration, for as long as
// that configuration lives. Each asset is read once, by its path under the asset root, and every
// reference to it gets the same record, so moves that link to themselves or to each other share one
// record and form no ownership cycle. Authored assets are handed out const: the game plays copies.
// Engine assets named by the records it loads share one slot per path, through its resolver part.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/DataRef.h"
#include "platform/AssetPaths.h"
#include "platform/JsonReader.h"

namespace arvex {

using platform::Json;

class DataAssetCache : public platform::FieldResolver {
public:
    // The asset at `name`, loading it on first use; null when it is missing or broken. `referrer`
    // and `field` name the file and field that point at it, for the error a missing file gives.
    template <class T>
    const T* Load(const std::string& name, const std::string& referrer = {}, const std::string& field = {});

    // An asset already loaded, or null.
    template <class T>
    const T* Find(const std::string& name) const {
        const auto found = assets_.find(name);
        if (found == assets_.end()) return nullptr;
        const auto* held = dynamic_cast<const Held<T>*>(found->second.get());
        return held ? &held->record : nullptr;
    }

    std::size_t size() const { return assets_.size(); }

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <class T>
    struct Held : Entry {
        T record;
    };

    void ReportUnloadable(const std::string& name, const std::string& referrer, const std::string& field,
                          const std::string& reason) const;

    std::map<std::string, std::unique_ptr<Entry>> assets_;
    std::set<std::string> missing_;
};

template <class T>
const T* LoadDataAsset(platform::FieldResolver* resolver, const std::string& name, const platform::FieldSite& site) {
    auto* cache = dynamic_cast<DataAssetCache*>(resolver);
    return cache ? cache->Load<T>(name, site.file, site.path) : nullptr;
}

template <class T>
const T* DataAssetCache::Load(const std::string& name, const std::string& referrer, const std::string& field) {
    if (const auto found = assets_.find(name); found != assets_.end()) {
        const auto* held = dynamic_cast<const Held<T>*>(found->second.get());
        if (!held) ReportUnloadable(name, referrer, field, "it was already loaded as another kind of asset");
        return held ? &held->record : nullptr;
    }
    if (missing_.count(name)) {
        ReportUnloadable(name, referrer, field, "it is missing or broken");
        return nullptr;
    }
    std::string text;
    std::string reason;
    if (!platform::AssetPaths::ReadText(name, text, &reason)) {
        missing_.insert(name);
        ReportUnloadable(name, referrer, field, reason);
        return nullptr;
    }
    const auto json = platform::ParseJson(name, text);
    if (!json) {
        missing_.insert(name);
        if (!referrer.empty()) ReportUnloadable(name, referrer, field, "it is broken");
        return nullptr;
    }
    // Registered before its fields are read, so a link back to it (from itself or a move it links
    // to) finds this very record.
    auto held = std::make_unique<Held<T>>();
    T& record = held->record;
    assets_.emplace(name, std::move(held));
    platform::JsonReader(name, this).Read(*json, record);
    return &record;
}

}  // namespace arvex
