#pragma once
// A reference from content to an engine asset (clip, texture, sprite, sound, template, font) by its
// asset name ("models/mannequin.gltf#jab", "screens/main-menu.json"). Content records hold these;
// the engine service that owns the asset type fills the loaded object later. Copies share one slot,
// so a record copy sees the asset its original loaded (engine assets are shared, never copied).
#include <memory>
#include <string>
#include <utility>

namespace arvex::platform {

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::string name) : slot_(std::make_shared<Slot>(Slot{std::move(name), nullptr})) {}

    const std::string& name() const {
        static const std::string none;
        return slot_ ? slot_->name : none;
    }
    bool empty() const { return !slot_ || slot_->name.empty(); }
    explicit operator bool() const { return !empty(); }

    // The loaded asset, or null when nothing is authored or nothing could be loaded.
    T* get() const { return slot_ ? slot_->asset.get() : nullptr; }
    const std::shared_ptr<T>& shared() const {
        static const std::shared_ptr<T> none;
        return slot_ ? slot_->asset : none;
    }
    void Fill(std::shared_ptr<T> asset) const {
        if (slot_) slot_->asset = std::move(asset);
    }
    // The asset, loaded by name through `load` the first time it is asked for; null when nothing
    // is authored or the load failed. The owning service passes its own loader.
    template <class Load>
    std::shared_ptr<T> Resolve(Load&& load) const {
        if (empty()) return nullptr;
        if (!get()) Fill(load(name()));
        return shared();
    }

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a.name() == b.name(); }

private:
    struct Slot {
        std::string name;
        std::shared_ptr<T> asset;
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace arvex::platform
