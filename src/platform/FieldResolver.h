#pragma once
// What a reader resolves references through: the objects of the template instance it builds
// ("#id"), and values shared by every field naming the same asset. A serialising copy hands its
// reader the very values its writer met, so the copy points where the original pointed.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace arvex::platform {

class Object;

// Where a field is being read, for the messages its value gives rise to.
struct FieldSite {
    const std::string& file;
    const std::string& path;  // "hits[0].moveLinkOnStrike"
};

class FieldResolver {
public:
    FieldResolver() = default;
    FieldResolver(const FieldResolver&) = delete;
    FieldResolver& operator=(const FieldResolver&) = delete;
    virtual ~FieldResolver() = default;

    // The object or component a "#id" names; null when there is none.
    virtual Object* FindObject(std::string_view /*id*/) const { return nullptr; }

    // The value of type T kept under `name`, made by `make` and kept the first time it is asked for.
    template <class T, class Make>
    T Shared(const std::string& name, Make&& make) {
        if (const T* kept = Kept<T>(name)) return *kept;
        T made = make();
        Keep(name, made);
        return made;
    }
    template <class T>
    void Keep(const std::string& name, const T& value) {
        kept_[{typeid(T), name}] = value;
    }
    template <class T>
    const T* Kept(const std::string& name) const {
        const auto found = kept_.find({typeid(T), name});
        return found == kept_.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::map<std::pair<std::type_index, std::string>, std::any> kept_;
};

}  // namespace arvex::platform
