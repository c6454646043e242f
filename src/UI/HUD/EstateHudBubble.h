#pragma once
// A bubble with a name and an optional price (the item's icon and count),
// filled by the estate skin selector.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

struct ItemCount;

class EstateHudBubble : public engine::Component {
public:
    engine::Handle<engine::Text> text, moneyText;
    engine::Handle<engine::Image> moneyIcon;
    engine::Handle<engine::GameObject> moneyContainer;

    // Without a list or with showPrice false the price group hides and keeps its last texts.
    void Init(const std::string& name, const std::optional<std::vector<ItemCount>>& itemCounts, bool showPrice);
};
