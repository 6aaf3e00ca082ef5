#pragma once
// Content enumerations are stored by number and authored by member name, through the engine's
// enumeration name tables.
#include "platform/EnumNames.h"

namespace arvex {

template <class E>
concept ContentEnum = platform::NamedEnum<E>;

using platform::EnumCount;
using platform::EnumFromName;
using platform::EnumFromNumber;
using platform::EnumName;
using platform::EnumNames;
using platform::EnumNumber;
using platform::EnumTypeName;

}  // namespace arvex
