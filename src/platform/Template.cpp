/*
 * Turns a template's JSON into live scene objects in two passes. Load parses, validates and caches
 * the document. InstantiateTemplate then has BuildNode create the whole tree, recording ids and
 * queueing component fields, and only afterwards reads those fields, so a reference can point to
 * something later in the file. Waking is held back until the fields are set. The builder relies on
 * Validate having run and does not check the shape again.
 */
#include "platform/Template.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AssetPaths.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace arvex::platform {

using json = nlohmann::ordered_json;

// Shared by every instantiation through a pointer to const, which is why the reporting flag has to
// be mutable.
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

// A stack because an Awake can instantiate another template while the outer one is still being
// woken; the back is the innermost.
std::vector<std::string>& InstantiationStack() {
    static std::vector<std::string> files;
    return files;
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
            // Paths grow with the recursion, so a bad entry in the second child reads as
            // root.children[1].components[0].
            const std::string at = path + ".components[" + std::to_string(i) + "]";
            if (!component.is_object() || !component.contains("class") || !component["class"].is_string()) {
                problem = at + " has no \"class\"";
                return false;
            }
            const auto& className = component["class"].get_ref<const std::string&>();
            // BuildNode uses the created component without a null check, so an unknown class has
            // to be turned away here.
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

// "#id" references name the objects and components of the instance being built.
class InstanceIds final : public FieldResolver {
public:
    std::map<std::string, Object*, std::less<>> ids;
    Object* FindObject(std::string_view id) const override {
        const auto found = ids.find(id);
        return found == ids.end() ? nullptr : found->second;
    }
};

// Lives for one instantiation. It refers to the template and points into its JSON, so the template
// must outlive it.
struct Build {
    const Template& source;
    InstanceIds ids;
    struct Fields {
        Component* component;
        const json* fields;
        std::string path;
    };
    // Filled in pre-order by BuildNode and read once the whole tree exists.
    std::vector<Fields> pending;
};

// Transform and object values, with the same reporting as component fields.
class NodeFields final : public FieldSet {
public:
    NodeFields(SceneObject& object, bool& active, std::string& id) : object_(object), active_(active), id_(id) {}
    void VisitFields(FieldVisitor& v) override {
        // The locals start with the transform's current values, so a key missing from the JSON
        // writes back what was already there.
        glm::vec3 position = object_.transform().localPosition();
        glm::quat rotation = object_.transform().localRotation();
        glm::vec3 scale = object_.transform().localScale();
        v("name", object_.name);
        v("active", active_);
        v("layer", object_.layer);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("id", id_);
        object_.transform().SetLocalPosition(position);
        object_.transform().SetLocalRotation(rotation);
        object_.transform().SetLocalScale(scale);
    }

private:
    SceneObject& object_;
    // Only collected here; BuildNode applies the flag and registers the id after the read.
    bool& active_;
    std::string& id_;
};

class ComponentFields final : public FieldSet {
public:
    explicit ComponentFields(Component& component) : component_(component) {}
    void VisitFields(FieldVisitor& v) override { component_.VisitFields(v); }

private:
    Component& component_;
};

// A reader for one part of a template: messages name the file and the part's path.
JsonReader PartReader(const Template& source, InstanceIds* ids, std::string path) {
    JsonReader reader(source.file, ids);
    reader.SetBasePath(std::move(path));
    reader.SetReportUnknown(!source.fieldsReported);
    return reader;
}

SceneObject* BuildNode(const json& node, Transform* parent, const std::string& path, Build& build) {
    // The name stays "Object" when the node gives none.
    SceneObject* object = World::Get().CreateObject("Object", parent);
    bool active = true;
    {
        std::string id;
        NodeFields values(*object, active, id);
        // Structure is read below, so those keys are not unknown.
        static constexpr std::string_view kStructure[] = {"components", "children"};
        // No resolver is passed, since the ids are still being collected during this pass.
        PartReader(build.source, nullptr, path).ReadFields(node, values, kStructure);
        if (!id.empty()) build.ids.ids[id] = object;
    }
    // Done before the components are attached, so they join an object whose own flag is already
    // final.
    if (!active) object->SetActive(false);

    if (auto components = node.find("components"); components != node.end()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const json& entry = (*components)[i];
            const auto& className = entry["class"].get_ref<const std::string&>();
            auto component = TypeRegistry::Create(className);
            // Taken before the move below, which gives the component away.
            Component* added = component.get();
            World::Get().Attach(*object, std::move(component));
            // Objects and components share one set of ids, and a repeated id replaces the earlier
            // entry. The order is object, its components, then its children, so the last in that
            // order wins.
            if (auto id = entry.find("id"); id != entry.end() && id->is_string()) build.ids.ids[id->get<std::string>()] = added;
            // Static because the pending entry keeps a pointer to it after this call returns.
            static const json none = json::object();
            auto fields = entry.find("fields");
            // The class name serves as the base path, so messages about these fields start from
            // the class and not from the node's place in the tree.
            build.pending.push_back({added, fields != entry.end() ? &*fields : &none, className});
            for (const auto& [key, value] : entry.items())
                if (key != "class" && key != "id" && key != "fields" && !build.source.fieldsReported)
                    Log::Warning(build.source.file + ": unknown field " + path + ".components[" + std::to_string(i) +
                                 "]." + key);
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
    // Only templates that passed validation are stored, so a failed one is read and reported again
    // at the next call.
    if (auto found = cache.find(templateName); found != cache.end()) return found->second;

    std::string text, error;
    if (!AssetPaths::ReadText(templateName, text, &error)) {
        Log::Error("template '" + std::string(templateName) + "' is missing: " + error);
        return nullptr;
    }
    auto loaded = std::make_shared<Template>();
    loaded->file = std::string(templateName);
    auto parsed = ParseJson(loaded->file, text);
    if (!parsed) return nullptr;
    loaded->root = std::move(*parsed);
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
    // Validate has made sure that components is a list and that each entry has a text class.
    if (auto components = loaded->root.find("components"); components != loaded->root.end())
        for (const json& component : *components) classes.push_back(component.value("class", ""));
    return classes;
}

// A build under way holds its own shared pointer and is not disturbed. A template loaded again
// afterwards starts with its unknown fields unreported.
void ClearCache() { Cache().clear(); }

std::string_view Instantiating() {
    const auto& files = InstantiationStack();
    // The view points into the stack's top string, so copy it if it must last beyond the next push
    // or pop.
    return files.empty() ? std::string_view() : std::string_view(files.back());
}

}  // namespace Templates

namespace internal {

SceneObject* InstantiateTemplate(std::string_view templateName, Transform* parent, bool dormant) {
    // This shared pointer keeps the template alive to the end, even if the cache is cleared
    // meanwhile.
    auto loaded = Templates::Load(templateName);
    if (!loaded) return nullptr;
    const Template& source = *loaded;
    World& world = World::Get();
    Build build{source, {}, {}};
    InstantiationStack().push_back(source.file);

    // Components are attached before their fields are read; without the hold an Awake could run on
    // default values.
    world.HoldAwake(true);
    SceneObject* root = BuildNode(source.root, parent, "root", build);
    // Every id is known by now. A root component with "target": "#mover" resolves even when mover
    // sits in the last child, which was built after it.
    for (const auto& pending : build.pending) {
        ComponentFields fields(*pending.component);
        PartReader(source, &build.ids, pending.path).ReadFields(*pending.fields, fields);
    }
    // Set after both passes, so each can report its unknown fields, and before WakeSubtree, so an
    // Awake that instantiates this same template does not repeat them.
    source.fieldsReported = true;
    world.HoldAwake(false);

    if (dormant) {
        // A dormant tree is marked and switched off in place of being woken.
        world.MarkDormant(*root);
        root->SetActive(false);
    } else {
        world.WakeSubtree(*root);
    }
    // Popped only after waking, so that Instantiating() still names this file inside each Awake
    // run by WakeSubtree.
    InstantiationStack().pop_back();
    return root;
}

}  // namespace internal

}  // namespace arvex::platform
