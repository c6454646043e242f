#pragma once
// Maps tip kinds to the templates that show them.

#include "UI/Tips/TipsDictionary.h"

#include "engine/scene/Component.h"

class TipController : public engine::Component {
public:
    using TipTypes = ::TipTypes;

    // Filled on the scene resource.
    TipsDictionary tipsDictionary;
};
