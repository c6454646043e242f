#pragma once
// One clothes slot of the training base's clothes panel: the item's picture
// with its bonus and the sport's icon when owned, greyed with "0/1" when not,
// a placeholder for an empty slot. A press on the picture names the item.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class HintDisplayBase;
class Item;
class ItemRaceBonus;
class TrainingBaseClothes;

class TrainingBaseClothesItemView : public engine::Component {
public:
    static constexpr float HINT_DELAY = 0.3f;

    engine::Handle<engine::Image> unknownItem;
    engine::Handle<engine::Image> clothesItem;
    engine::Handle<engine::GameObject> textContainer;
    engine::Handle<engine::Image> itemSportImage;
    engine::Handle<engine::Text> itemText;

    bool IsItemActive = false;
    std::shared_ptr<const ItemRaceBonus> CurrentItem;

    void Init(TrainingBaseClothes& clothesContainer, int currentItemIndex, int currentItemId);
    void UpdateItem(int currentItemId);
    int ItemIndex() const { return _currentItemIndex; }
    HintDisplayBase* CurrentHint() const { return _currentHint.Get(); }

private:
    void SetHint(const std::shared_ptr<Item>& item);
    void DestroyHint();

    int _currentItemIndex = -1;
    int _currentItemId = -1;
    engine::Handle<TrainingBaseClothes> _clothesContainer;
    engine::Handle<HintDisplayBase> _currentHint;
};
