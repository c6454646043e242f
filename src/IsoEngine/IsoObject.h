#pragma once
// The scene object of a map object. This first form is only the component
// whose transform places the object's sounds.

#include "engine/scene/Component.h"

class IsoObject : public engine::Component {};
