#pragma once
// Templates: JSON files under the asset root describing an object tree, instantiated by
// Scene::Instantiate. A file holds one object:
//   { "name": "Root", "active": true, "layer": 0, "id": "root",
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or [x, y, z, w], "scale": [x, y, z],
//     "components": [ { "class": "RegisteredName", "id": "mover", "fields": { "speed": 2, "target": "#root" } } ],
//     "children": [ { ...same shape... } ] }
// Fields are those the class lists in VisitFields: numbers, booleans, texts, [x, y(, z(, w))]
// vectors, colours as [r, g, b(, a)], enumerations by member name or number, asset names as
// texts, lists as arrays, records as objects, and "#id" for an object or component of the same
// instance. An unknown class makes the template missing (an error naming the file); an unknown
// field is a warning naming the file and the field; a wrong type is an error and the field keeps
// its default.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace arvex::platform {

class Template;

namespace Templates {
// The parsed document, loaded once per asset name; null (with an error naming the file) when it
// is missing, malformed or names an unknown class.
std::shared_ptr<const Template> Load(std::string_view templateName);
void ClearCache();
// The classes of the root object's components, in file order; empty when the template is missing.
std::vector<std::string> RootComponentClasses(std::string_view templateName);
// The file whose instance is being built and woken (the innermost one when an Awake instantiates
// another); empty otherwise. Components that resolve names in Awake report problems against it.
std::string_view Instantiating();
}  // namespace Templates

}  // namespace arvex::platform
