#pragma once
// The engine asset types content records refer to through AssetHandle. Records only name them;
// the services that load and use them define them.
#include <cstdint>

namespace arvex::platform {

class AnimationClip;
class Texture;
class Sprite;
class AudioClip;
class Template;  // a JSON object tree instantiated into the scene ("prefab")
class Font;
class Skin;      // a UI skin handed to an input package's own menu
class Avatar;    // the skeleton description a state-machine animator is given

// How a clip continues past its end; the numbers are stored in content.
enum class WrapMode : std::int32_t { Default, Once, Loop, PingPong, ClampForever };

}  // namespace arvex::platform
