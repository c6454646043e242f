#pragma once
// One reward slot of a pass threshold, free or premium: the reward's icon and
// name, its description panel, the take button, the tick once it is taken and
// a highlight. The threshold item drives it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class BasicButton;
class ButtonText;
class ItemCountView;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MiniGamePassChest : public engine::Component {
public:
    engine::Handle<engine::GameObject> descPanel;
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::GameObject> tickImage;
    engine::Handle<ItemCountView> itemCount;
    engine::Handle<ButtonText> takeButton;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::GameObject> glow;
};
