#pragma once
// The tip template of each tip kind, filled on the scene resource.

#include "UI/Tips/TipTypes.h"

#include "engine/scene/Template.h"

#include <map>

class TipsDictionary {
public:
    std::map<TipTypes, engine::Template> Templates;
};
