#pragma once
// The HUD's content node. This first form holds only the floating text's template.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

class HudContent : public engine::Component {
public:
    // The template of a floating text (a FloatingText on its root); set on the HUD's template.
    std::optional<engine::Template> floatingText;
};
