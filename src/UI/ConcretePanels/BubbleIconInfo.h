#pragma once
// The icon bubble of a story object: the first item it gives out, with how
// many are left.

#include "UI/ConcretePanels/BubbleIcon.h"

namespace engine {
class Text;
} // namespace engine

class BubbleIconInfo : public BubbleIcon {
public:
    // Set on the template.
    engine::Handle<engine::Text> textTop;
    engine::Handle<engine::Text> textBot;

    using BubbleIcon::Init;
    // Other objects, and story objects that give nothing, leave texts and icon as they are.
    engine::GameObject& Init(::MapObject* obj) override;
};
