#include "content/DataAssetCache.h"

#include "platform/Log.h"

namespace arvex {

void DataAssetCache::ReportUnloadable(const std::string& name, const std::string& referrer, const std::string& field,
                                      const std::string& reason) const {
    // Without a referrer the field is dropped too; with both, the line starts like
    // "config/global.json: characters: " before the name and reason.
    const std::string where = referrer.empty() ? "" : referrer + ": " + (field.empty() ? "" : field + ": ");
    platform::Log::Error(where + "cannot load \"" + name + "\": " + reason);
}

}  // namespace arvex
