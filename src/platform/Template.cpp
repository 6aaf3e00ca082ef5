#include "platform/Template.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AssetPaths.h"
#include "platform/JsonFieldReader.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace arvex::platform {

using json = nlohmann::ordered_json;

class Template {
public:
    std::string file;
    json root;
    // Unknown fields are reported at the first instantiation only.
    mutable bool fieldsReported = false;
};

namespace {
std::map<std::string, std::shared_ptr<Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Template>, std::less<>> cache;
    return cache;
}

std::vector<std::string>& InstantiationStack() {
    static std::vector<std::string> files;
    return files;
}

std::string LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Checks the shape the builder relies on; the first problem is the reason the template is missing.
bool Validate(const json& node, const std::string& path, std::string& problem) {
    if (!node.is_object()) {
        problem = path + " is not an object";
        return false;
    }
    if (auto components = node.find("components"); components != node.end()) {
        if (!components->is_array()) {
            problem = path + ".components is not a list";
            return false;
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            const json& component = (*components)[i];
            const std::string at = path + ".components[" + std::to_string(i) + "]";
            if (!component.is_object() || !component.contains("class") || !component["class"].is_string()) {
                problem = at + " has no \"class\"";
                return false;
            }
            const auto& className = component["class"].get_ref<const std::string&>();
            if (!TypeRegistry::Has(className)) {
                problem = at + " names unknown class '" + className + "'";
                return false;
            }
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            problem = path + ".children is not a list";
            return false;
        }
        for (std::size_t i = 0; i < children->size(); ++i)
            if (!Validate((*children)[i], path + ".children[" + std::to_string(i) + "]", problem)) return false;
    }
    return true;
}

struct Build {
    const Template& source;
    std::map<std::string, Object*, std::less<>> ids;
    struct Fields {
        Component* component;
        const json* fields;
        std::string path;
    };
    std::vector<Fields> pending;
};

// Transform and object values, with the same reporting as component fields.
class NodeFields final : public FieldSet {
public:
    NodeFields(SceneObject& object, bool& active) : object_(object), active_(active) {}
    void VisitFields(FieldVisitor& v) override {
        glm::vec3 position = object_.transform().localPosition();
        glm::quat rotation = object_.transform().localRotation();
        glm::vec3 scale = object_.transform().localScale();
        v.Field("name", object_.name);
        v.Field("active", active_);
        v.Field("layer", object_.layer);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
        object_.transform().SetLocalPosition(position);
        object_.transform().SetLocalRotation(rotation);
        object_.transform().SetLocalScale(scale);
    }

private:
    SceneObject& object_;
    bool& active_;
};

SceneObject* BuildNode(const json& node, Transform* parent, const std::string& path, Build& build) {
    SceneObject* object = World::Get().CreateObject("Object", parent);
    bool active = true;
    {
        static const std::map<std::string, Object*, std::less<>> noIds;
        JsonFieldReader reader(node, build.source.file, path, noIds, !build.source.fieldsReported);
        NodeFields values(*object, active);
        values.VisitFields(reader);
        std::string id;
        reader.Field("id", id);
        // Structure is read below; claiming the keys keeps them out of the unknown-field report.
        reader.Claim("components");
        reader.Claim("children");
        if (!id.empty()) build.ids[id] = object;
        reader.ReportUnknownFields();
    }
    if (!active) object->SetActive(false);

    if (auto components = node.find("components"); components != node.end()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const json& entry = (*components)[i];
            const auto& className = entry["class"].get_ref<const std::string&>();
            auto component = TypeRegistry::Create(className);
            Component* added = component.get();
            World::Get().Attach(*object, std::move(component));
            if (auto id = entry.find("id"); id != entry.end() && id->is_string()) build.ids[id->get<std::string>()] = added;
            static const json none = json::object();
            auto fields = entry.find("fields");
            build.pending.push_back({added, fields != entry.end() ? &*fields : &none, className});
            for (const auto& [key, value] : entry.items())
                if (key != "class" && key != "id" && key != "fields" && !build.source.fieldsReported)
                    Log::Warning("template '" + build.source.file + "': unknown field '" + path + ".components[" +
                                 std::to_string(i) + "]." + key + "'");
        }
    }
    if (auto children = node.find("children"); children != node.end())
        for (std::size_t i = 0; i < children->size(); ++i)
            BuildNode((*children)[i], &object->transform(), path + ".children[" + std::to_string(i) + "]", build);
    return object;
}
}  // namespace

namespace Templates {

std::shared_ptr<const Template> Load(std::string_view templateName) {
    auto& cache = Cache();
    if (auto found = cache.find(templateName); found != cache.end()) return found->second;

    std::string text, error;
    if (!AssetPaths::ReadText(templateName, text, &error)) {
        Log::Error("template '" + std::string(templateName) + "' is missing: " + error);
        return nullptr;
    }
    auto loaded = std::make_shared<Template>();
    loaded->file = std::string(templateName);
    try {
        loaded->root = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Error("template '" + loaded->file + "' is not valid JSON at " + LineAndColumn(text, e.byte));
        return nullptr;
    }
    std::string problem;
    if (!Validate(loaded->root, "root", problem)) {
        Log::Error("template '" + loaded->file + "' is unusable: " + problem);
        return nullptr;
    }
    cache.emplace(loaded->file, loaded);
    return loaded;
}

std::vector<std::string> RootComponentClasses(std::string_view templateName) {
    std::vector<std::string> classes;
    const auto loaded = Load(templateName);
    if (!loaded) return classes;
    if (auto components = loaded->root.find("components"); components != loaded->root.end())
        for (const json& component : *components) classes.push_back(component.value("class", ""));
    return classes;
}

void ClearCache() { Cache().clear(); }

std::string_view Instantiating() {
    const auto& files = InstantiationStack();
    return files.empty() ? std::string_view() : std::string_view(files.back());
}

}  // namespace Templates

namespace internal {

SceneObject* InstantiateTemplate(std::string_view templateName, Transform* parent, bool dormant) {
    auto loaded = Templates::Load(templateName);
    if (!loaded) return nullptr;
    const Template& source = *loaded;
    World& world = World::Get();
    Build build{source, {}, {}};
    InstantiationStack().push_back(source.file);

    world.HoldAwake(true);
    SceneObject* root = BuildNode(source.root, parent, "root", build);
    for (const auto& pending : build.pending) {
        JsonFieldReader reader(*pending.fields, source.file, pending.path, build.ids, !source.fieldsReported);
        pending.component->VisitFields(reader);
        reader.ReportUnknownFields();
    }
    source.fieldsReported = true;
    world.HoldAwake(false);

    if (dormant) {
        world.MarkDormant(*root);
        root->SetActive(false);
    } else {
        world.WakeSubtree(*root);
    }
    InstantiationStack().pop_back();
    return root;
}

}  // namespace internal

}  // namespace arvex::platform
