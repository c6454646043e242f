/*
 * Builds the restorer and runs the bubble with the item he asks for. UpdateItemPanel is the heart
 * of it: it restarts its own timer with the period that fits the coming state, then turns
 * isItemPanelVisible over. The bubble is spawned on the first show and afterwards just switched on
 * and off. As the spawn is asynchronous, the flag holds the wanted state and KeepItemPanel applies
 * it on arrival.
 */
#include "Map/MapObjects/EstateRestorerPers.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/RestorerPersMovableLogic.h"
#include "Static/Entities/Entity.h"
#include "Tutors/Estate2/RestorerTutor.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Estate/EstateRestorerWindow.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <stdexcept>

namespace {

// Null when the user, the second estate's data or the restorer's data is not there.
std::shared_ptr<Item> RestorerAskedItem()
{
    const UserEstate2Data* estate = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
    return estate != nullptr && estate->UserEstateRestorer != nullptr ? estate->UserEstateRestorer->GetInItem() : nullptr;
}

} // namespace

void EstateRestorerPers::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    const std::shared_ptr<Entity> entity = Entity::EntityBuilder()
                                               .SetSize({1, 1})
                                               .SetModelId(MODEL_ID)
                                               .SetClassName(MODEL_ID)
                                               .SetAvailableTiles({AVAILABLE_TILE})
                                               .Build();
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, entity, &map->UserMap());
    }
    SetPosition(DEFAULT_POSITION, true, true);
    UpdateContent();
    auto logic = std::make_unique<RestorerPersMovableLogic>(SPEED, true);
    logic->StayProbability = STAY_PROBABILITY;
    logic->CanMoveFunction = &EstateRestorerPers::CanMove;
    SetMovableLogic(std::move(logic));
    AvailableTiles = entity->GetAvailableTiles();
    const bool wasTutor = RestorerTutor::WasTutor();
    // Has to follow SetMovableLogic, since RandomMoving looks the logic up through MovableLogic
    // and does nothing without one.
    RandomMoving(wasTutor);
    SetIsShowed(wasTutor);
    GetGameObject().SetName(MODEL_ID);
    // Comes after SetIsShowed because it turns the bubble over just for a shown restorer. If he is
    // shown, the first bubble is asked for right here, without a wait.
    UpdateItemPanel();
}

void EstateRestorerPers::OnClick()
{
    MapObject::OnClick();
    MapObjectPanels::Instance().OpenWindow("EstateRestorerWindow", [] { EstateRestorerWindow::Of(); });
}

void EstateRestorerPers::RandomMoving(bool value)
{
    if (auto* walk = dynamic_cast<IsoRandomMovableLogic*>(MovableLogic())) {
        walk->SetIsRandomMoving(value);
    }
}

void EstateRestorerPers::UpdateItemPanel()
{
    // The running timer goes first, so that two never turn the bubble over in parallel.
    Timer.Dispose();
    const engine::Handle<EstateRestorerPers> self(this);
    // Time is read before the flag flips. With the bubble hidden it gives 3, the time the bubble
    // about to show will stay; with the bubble visible it gives 6, the time it will stay away.
    Timer = Utils::ForEachTime(Time(), [self] {
        if (EstateRestorerPers* restorer = self.Get(); restorer != nullptr && !restorer->Disposed) {
            restorer->UpdateItemPanel();
        }
    });
    // The timer is already running again at this point, so a hidden restorer keeps checking and
    // his bubble starts once he is shown.
    if (!IsShowed()) {
        return;
    }
    if (isItemPanelVisible) {
        HideItemPanel();
    } else {
        ShowItemPanel();
    }
}

void EstateRestorerPers::ShowItemPanel()
{
    // Set before the spawn, because KeepItemPanel reads it when the bubble arrives.
    isItemPanelVisible = true;
    if (engine::GameObject* bubble = itemPanel.Get()) {
        // The stored promise keeps a later show from asking for a second bubble while the first is
        // on its way.
        bubble->SetActive(true);
    } else if (!spawnPanelPromise) {
        spawnPanelPromise = SpawnItemPanel();
    }
}

void EstateRestorerPers::HideItemPanel()
{
    isItemPanelVisible = false;
    if (engine::GameObject* bubble = itemPanel.Get()) {
        bubble->SetActive(false);
    }
}

engine::Promise<void> EstateRestorerPers::SpawnItemPanel()
{
    const engine::Handle<EstateRestorerPers> self(this);
    return MapObjectPanels::Instance().SpawnPersPanel(*this).Then([self](const MapObjectPanels::Panel& bubble) {
        EstateRestorerPers* restorer = self.Get();
        // He may be gone by the time the bubble arrives; it is then closed here, as no one else
        // would hold it. The throw rejects the returned promise.
        if (restorer == nullptr || restorer->Disposed || !bubble) {
            MapObjectPanels::Close(bubble);
            throw std::runtime_error("[EstateRestorerPers] No item bubble");
        }
        restorer->KeepItemPanel(bubble);
    });
}

void EstateRestorerPers::KeepItemPanel(const MapObjectPanels::Panel& bubble)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(*bubble.Get());
    // Adds to the position the bubble came with, so this must run once per bubble: a second run
    // would shift it by another 0.05 and 0.1.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + ITEM_PANEL_SHIFT);
    if (auto* view = bubble->GetComponentInChildren<ItemCountView>(true)) {
        view->SetItem(RestorerAskedItem()).Done();
    }
    itemPanel = bubble;
    // HideItemPanel may have run during the spawn, when there was no bubble to switch off; the
    // flag makes up for that.
    bubble->SetActive(isItemPanelVisible);
    MapObjectPanels::BindBubbleTap(bubble, *this);
}

bool EstateRestorerPers::CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal)
{
    return PathFinder::CanMove(object, from, to, diagonal);
}

void EstateRestorerPers::OnDestroy()
{
    // Ends the repeating timer before the base class tears the object down.
    Timer.Dispose();
    MapObject::OnDestroy();
}
