/*
 * Changes the clothes of a character on the map by handing a new clothes pack to its builder
 * component. The action completes at once, whether or not anyone was dressed.
 */
#include "Static/Story/Actions/Base/SetClothesAction.h"

#include "Game.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Character/UserClothesPack.h"

#include <memory>

const ActionType& SetClothesAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* SetClothesAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Голова", "def", V::String},
        {1, "Тело", "def", V::String},
        {2, "Штаны", "def", V::String},
        {3, "Ботинки", "def", V::String},
        {4, "Перчатки", "def", V::String},
    };
    return &values;
}

engine::Promise<void> SetClothesAction::Execute()
{
    ::MapObject* target = MapObject();
    // An object that can't be found is treated like no object: the player's character on the map
    // is dressed instead.
    if (target == nullptr) {
        const MapBase* map = Game::Map();
        target = map != nullptr ? map->Player.Get() : nullptr;
    }
    auto* builder = target != nullptr ? target->GetMapComponent<MapObjectPersBuilderComponent>() : nullptr;
    // The component is looked up, not added, so an object that has no character builder stays as
    // it is.
    if (builder != nullptr) {
        auto pack = std::make_shared<UserClothesPack>();
        pack->SetClothesItem("clothes", StringParam(0));
        builder->SetClothesPack(std::move(pack));
    }
    return engine::Promise<void>::Resolved();
}
