#include "platform/Object.h"

namespace arvex::platform {
namespace {
// Main thread only, like every scene call; never reset, so ids stay unique for the process.
std::uint64_t nextInstanceId = 1;
}  // namespace

Object::Object() : token_(std::make_shared<LifeToken>()), instanceId_(nextInstanceId++) {}
Object::Object(std::shared_ptr<LifeToken> shared) : token_(std::move(shared)), instanceId_(nextInstanceId++) {}
Object::~Object() = default;

}  // namespace arvex::platform
