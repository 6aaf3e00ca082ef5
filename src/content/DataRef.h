#pragma once
// A reference from one data asset to another ("moves/jab.json"), by name. The asset itself lives in
// the DataAssetCache that loaded it; references never own, so moves that link to themselves or to
// each other form no ownership cycle.
#include <string>
#include <type_traits>
#include <utility>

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

template <class T>
struct IsDataRef : std::false_type {};
template <class T>
struct IsDataRef<DataRef<T>> : std::true_type {};

}  // namespace arvex
