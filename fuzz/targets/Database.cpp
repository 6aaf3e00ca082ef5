// The remote settings' database answer as the network hands it over: the node's children as texts.
#include "fuzz/FuzzDriver.h"
#include "platform/net/RealtimeDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::platform::RealtimeDatabase::ParseNode({reinterpret_cast<const char*>(data), size});
    return 0;
}
