#pragma once
// The analytics switch. This build has no analytics service: the stand-in only remembers the
// switch, and nothing is ever sent.
namespace arvex::platform::Analytics {

void SetCollectionEnabled(bool enabled);
bool collectionEnabled();

}  // namespace arvex::platform::Analytics
