/*
 * Cuts an enumeration's member list at its commas, keeping the order, so a name's index matches
 * its member's number when numbering starts at 0.
 */
#include "platform/EnumNames.h"

namespace arvex::platform {

std::vector<std::string> SplitEnumMembers(std::string_view list) {
    std::vector<std::string> names;
    std::string current;
    for (char c : list) {
        if (c == ',') {
            names.push_back(current);
            current.clear();
        } else if (c != ' ' && c != '\n' && c != '\t') {
            current.push_back(c);
        }
    }
    if (!current.empty()) names.push_back(current);
    return names;
}

}  // namespace arvex::platform
