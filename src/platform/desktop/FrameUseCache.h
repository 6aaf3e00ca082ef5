#pragma once
// The GPU caches keep only what the frames draw: an entry no draw used since the last frame end
// is freed, so an asset gone from the scene stops holding video memory.
namespace arvex::platform::desktop {

// `entries` maps keys to entries with a `used` flag; `free` lets go of one entry's GPU objects.
template <class Entries, class Free>
void FreeEntriesUnusedThisFrame(Entries& entries, Free free) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            free(it->second);
            it = entries.erase(it);
        }
    }
}

}  // namespace arvex::platform::desktop
