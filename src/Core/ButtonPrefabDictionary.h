#pragma once
// The button templates by kind, set up with the scene; each template's root
// carries a BasicButton (or a button derived from it).

#include "Core/ButtonPrefab.h"

#include "engine/scene/Template.h"

#include <map>

class ButtonPrefabDictionary : public std::map<ButtonPrefab, engine::Template> {};
