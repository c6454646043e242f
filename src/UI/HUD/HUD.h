#pragma once
// The heads-up display. This first form holds only what the floating texts
// need: the content node with their template, and the top layer above every
// other HUD element.

#include "UI/HUD/HudContent.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class HUD : public engine::Component {
public:
    engine::Handle<HudContent> Content;
    engine::Handle<engine::GameObject> hudTopLayer;
};
