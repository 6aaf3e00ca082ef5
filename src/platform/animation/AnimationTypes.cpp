/*
 * Puts Model, SkinnedMesh and Animator into the type registry, each under the name that templates
 * use for it.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Model.h"

namespace arvex::platform {

void RegisterAnimationTypes() {
    TypeRegistry::Register<Model>("Model");
    TypeRegistry::Register<SkinnedMesh>("SkinnedMesh");
    TypeRegistry::Register<Animator>("Animator");
}

}  // namespace arvex::platform
