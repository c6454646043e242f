#pragma once
// A label with an icon in a bank panel: the pack's main item or its price.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class Item;
class ItemCount;

class BankMainItem : public engine::Component {
public:
    // The label of that node under `root`; none when it lacks.
    static BankMainItem* At(engine::GameObject& root, std::string_view name);

    // The item's icon, or its stand-in where it has no art; no item hides the
    // image and takes it out of the layout.
    void SetBankMainItem(const Item* item, const std::string& currency);
    // The item's icon and its count.
    void ShowItem(const ItemCount& itemCount);

    engine::Handle<engine::Image> mainItemImage;
    engine::Handle<engine::Text> mainItemCountField;

protected:
    void Awake() override;
};
