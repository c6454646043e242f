/*
 * Fills a bubble with an item's source and wires its button to go there. SetData asks FindSource
 * for an entity, and ShowSource turns it into a building icon, a train picture or no source at
 * all. A click passes the same entity to ClickButton, which waits for the home farm and then calls
 * the actions for the station or the producer. The tutorial hand is static state shared by all
 * bubbles of this class.
 */
#include "UI/Hints/ItemWhereCanGetHintBubble.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintViews.h"
#include "UI/Hints/ItemSourceHintChain.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

bool IsRailwayStation(const Entity& entity) { return entity.ModelId == ItemWhereCanGetHintBubble::RAILWAY_STATION; }

} // namespace

void ItemWhereCanGetHintBubble::SetData(std::shared_ptr<Item> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    _productionIconEntity.Clear();
    const std::shared_ptr<Entity> entity = FindSource(*data);
    ShowSource(data, entity);
    // The item is read for its text before the next line moves the pointer away.
    HintViews::SetText(resultDesc.Get(), data->GetDescWhereCanGet());
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void ItemWhereCanGetHintBubble::ClickButton(std::shared_ptr<Item> item, std::shared_ptr<Entity> entity)
{
    // Held weakly so that a pending chain does not keep the actions alive. Some other owner must
    // hold them until the farm is ready, or the last step does nothing.
    const std::weak_ptr<IItemSourceActions> actions = Actions;
    // The chain outlives the hint: closing the windows closes the hint too.
    ItemSourceHintChain::CloseAllWindowsAndGoHome(HINTBUBBLE_TAG)
        .Then([actions, item, entity] {
            const auto live = actions.lock();
            if (!live || !item || !entity) {
                return;
            }
            if (IsRailwayStation(*entity)) {
                live->ShowRailwayStation(*item);
            } else {
                live->ShowProducer(*item, false);
            }
        })
        .Done();
}

void ItemWhereCanGetHintBubble::GetTutorHandOnMapObject(MapObject* mapObject)
{
    // A missing object is logged where the hand is refused.
    TutorHand::CreateHand(mapObject, 4.0f)
        .Done(
            [](const engine::Handle<TutorHand>& hand) {
                // The earlier hand stays until the new one is ready, and a request that yields the
                // same hand again must not close it. If creation fails, the empty handler leaves
                // the last hand as it was.
                if (TutorHand* last = _lastHand.Get(); last != nullptr && last != hand.Get()) {
                    last->Close();
                }
                _lastHand = hand;
            },
            [](const std::exception_ptr&) {});
}

void ItemWhereCanGetHintBubble::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    // The click callback captures this, so the subscription must end with the hint.
    _click.Dispose();
}

std::shared_ptr<Entity> ItemWhereCanGetHintBubble::FindSource(const Item& item) const
{
    if (!Actions) {
        return nullptr;
    }
    std::shared_ptr<Entity> entity = Actions->FindProducer(item);
    // A producer wins over the train: an item that a building makes and the train also brings
    // leads to the building.
    if (!entity && Actions->CanGetByTrain(item)) {
        entity = Actions->RailwayStation();
    }
    return entity;
}

void ItemWhereCanGetHintBubble::ShowSource(const std::shared_ptr<Item>& item, const std::shared_ptr<Entity>& entity)
{
    // A refill must drop the earlier subscription first, also when the new item has no source;
    // otherwise the button would still lead to the old item.
    _click.Dispose();
    HintViews::Show(button.Get(), entity != nullptr);
    if (!entity) {
        // No train picture either: nothing brings the item.
        HintViews::Show(buildingPlace.Get(), false);
        HintViews::Show(trainIcon.Get(), false);
        return;
    }
    const bool station = IsRailwayStation(*entity);
    HintViews::Show(buildingPlace.Get(), !station);
    HintViews::Show(trainIcon.Get(), station);
    if (!station && buildingPlace) {
        _productionIconEntity.Build(*buildingPlace, *entity);
    }
    if (button) {
        _click = button->onClick().Subscribe([this, item, entity](const engine::Unit&) { ClickButton(item, entity); });
        button->SetText(Utils::Localize("go_to"));
    }
}
