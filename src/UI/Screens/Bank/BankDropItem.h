#pragma once
// One item of a bank pack's drop list: its icon, its count in the view's
// style and, when the view has one, its description.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class BankDropItem : public engine::Component {
public:
    enum class ItemCountStyle : std::int32_t { COMMON = 0, X = 1, PLUS = 2 };

    // The count as the style writes it: "5", "x5" or "+5".
    static std::string CountText(ItemCountStyle style, int count);

    void Init(const ItemCount& itemCount);

    engine::Handle<engine::Image> bankDropItemImage;
    engine::Handle<engine::Text> bankDropItemCountField;
    engine::Handle<engine::Text> bankDropItemDescField;
    ItemCountStyle _itemCountStyle = ItemCountStyle::X;
    // The item it shows now.
    ItemCount Shown;

protected:
    void Awake() override;
};
