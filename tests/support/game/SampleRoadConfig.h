#pragma once
// The sample game's configuration as the road tests play it: two human seats, and one decided
// round ends each battle.
#include <memory>

#include "content/GlobalInfo.h"

namespace arvex::test {

// Null (with the loader's error) when the sample configuration cannot be read.
std::shared_ptr<PlimGlobalInfo> SampleRoadConfig();

}  // namespace arvex::test
