#pragma once
// A bubble that tells how many more pieces of an item a building needs and
// leads to where they come from: the preset buildings by the fast search,
// any other building through the shop.

#include "UI/Hints/EntityIconSlot.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/IItemSourceActions.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

class ButtonText;
class Entity;
class Item;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class ItemShopBuyHintBubble
    : public HintGeneric<std::tuple<std::shared_ptr<Item>, std::shared_ptr<Entity>, int, int>> {
public:
    static constexpr std::string_view HINTBUBBLE_TAG = "ItemShopBuyHintBubble";

    engine::Handle<engine::RectTransform> buildingPlace;
    engine::Handle<engine::Text> resultDesc;
    engine::Handle<ButtonText> button;
    std::shared_ptr<IItemSourceActions> Actions;

    // (item, entity, need, has)
    void SetData(std::tuple<std::shared_ptr<Item>, std::shared_ptr<Entity>, int, int> data) override;
    void ClickButton(std::shared_ptr<Item> item, std::shared_ptr<Entity> entity);
    static std::string GetHintDesc(const Item& item, const Entity& entity, int need, int has);
    // The storage screens' preset buildings.
    static bool IsPreset(const Entity& entity);
    engine::GameObject* ProductionIconEntity() const { return _productionIconEntity.Icon(); }

protected:
    void OnOnDestroy() override;

private:
    EntityIconSlot _productionIconEntity;
    engine::Disposable _click;
};
