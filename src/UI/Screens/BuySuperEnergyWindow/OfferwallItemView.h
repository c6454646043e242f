#pragma once
// The row that opens the offer wall for free diamonds or energy; shown only
// while the offer wall has its placement for the item ready.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class Item;

class OfferwallItemView : public engine::Component {
public:
    static OfferwallItemView* On(engine::GameObject* node);

    void Init(const std::shared_ptr<Item>& item);

    engine::Handle<engine::Text> _title;
    engine::Handle<ButtonText> _button;
};
