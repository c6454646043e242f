#pragma once
// An empty marker component that developers put on test scene objects.

#include "engine/scene/Component.h"

class DebugTool : public engine::Component {};
