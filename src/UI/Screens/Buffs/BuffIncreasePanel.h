#pragma once
// A badge on a buff card: the bonus of the buff or its duration.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ItemBuff;

class BuffIncreasePanel : public engine::Component {
public:
    // The badge on a layout node, its label bound from the child "text".
    static BuffIncreasePanel& On(engine::GameObject& node);

    // The buff's bonus text.
    void Init(const ItemBuff& buff);
    std::string Text() const;
    void SetText(std::string value);

    engine::Handle<engine::Text> text;
};
