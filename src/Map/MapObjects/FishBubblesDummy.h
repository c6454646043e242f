#pragma once
// Marks the child of a fish slot's art that holds its "working" bubbles.

#include "engine/scene/Component.h"

class FishBubblesDummy : public engine::Component {};
