#pragma once
// A bubble that tells where to get an item and leads there: to the building
// that makes it, or to the railway station when only the train brings it.

#include "UI/Hints/EntityIconSlot.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/IItemSourceActions.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string_view>

class ButtonText;
class Entity;
class Item;
class MapObject;
class TutorHand;

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class ItemWhereCanGetHintBubble : public HintGeneric<std::shared_ptr<Item>> {
public:
    static constexpr std::string_view HINTBUBBLE_TAG = "ItemWhereCanGetHintBubble";
    static constexpr std::string_view RAILWAY_STATION = "RailwayStation";

    engine::Handle<engine::Image> trainIcon;
    engine::Handle<engine::RectTransform> buildingPlace;
    engine::Handle<engine::Text> resultDesc;
    engine::Handle<ButtonText> button;
    std::shared_ptr<IItemSourceActions> Actions;

    void SetData(std::shared_ptr<Item> data) override;
    // Closes the windows, shows the home farm, then the item's source on it.
    void ClickButton(std::shared_ptr<Item> item, std::shared_ptr<Entity> entity);
    engine::GameObject* ProductionIconEntity() const { return _productionIconEntity.Icon(); }
    // One hand for the whole class: a new hand over the object closes the last one once it is ready.
    static void GetTutorHandOnMapObject(MapObject* mapObject);
    static TutorHand* LastHand() { return _lastHand.Get(); }

protected:
    void OnOnDestroy() override;

private:
    std::shared_ptr<Entity> FindSource(const Item& item) const;
    void ShowSource(const std::shared_ptr<Item>& item, const std::shared_ptr<Entity>& entity);

    static inline engine::Handle<TutorHand> _lastHand;

    EntityIconSlot _productionIconEntity;
    engine::Disposable _click;
};
