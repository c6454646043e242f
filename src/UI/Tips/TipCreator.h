#pragma once
// Creates tips; nothing to reset yet.

#include "engine/scene/Component.h"

class TipCreator : public engine::Component {
public:
    virtual void Reset() {}
};
