#pragma once

// What every file of the game may take for granted: the engine's words, unqualified.

#include "engine/core/Args.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Graphic;
class Group;
class Image;
class Json;
class Material;
class ScrollView;
class Slider;
class Text;
class Texture;
class Toggle;
class View;
} // namespace Engine

namespace Zeltor {
using namespace Engine;
}

namespace Palwick {
using namespace Engine;
using namespace Zeltor;
} // namespace Palwick
