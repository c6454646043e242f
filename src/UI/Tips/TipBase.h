#pragma once
// The base of a tip's view.

#include "engine/scene/Component.h"

class TipBase : public engine::Component {};
