/*
 * Shows one missing item and, where allowed, lets the player ask where to get it. Init stores the
 * count and the callback, draws the item, adds its hint and decides whether the info button is
 * visible. A click on that button hands the stored item and the button's position to the callback.
 * The visibility rules and the hint setup are static, so other views can share them.
 */
#include "UI/Screens/ResourcesAlertWindow/ResourceItem.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/OffersController.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

// With no party running this is false even for an item of type "party". While one runs, that type
// matches along with the storage types the party lists.
bool RowIsPartyStorageItem(const Item& item)
{
    const auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    if (party == nullptr) {
        return false;
    }
    const std::vector<std::string> types = party->GetStorageItemTypes();
    return item.Type == "party" || std::ranges::find(types, item.Type) != types.end();
}

} // namespace

// Does nothing if Init has already bound the row.
void ResourceItem::Awake() { Bind(); }

// The row may be filled before it wakes (its window is still hidden), so it binds its nodes on first use.
void ResourceItem::Bind()
{
    if (_bound) {
        return;
    }
    // Set before the lookups, so they run once; a node not found then is not searched for again.
    _bound = true;
    engine::GameObject& root = GetGameObject();
    if (auto* view = ResourcesAlertLayout::Widget<ItemCountView>(root, "itemCount")) {
        view->icon = Utils::GetChildComponentByName<engine::Image>(view->GetGameObject(), "icon");
        view->count = Utils::GetChildComponentByName<engine::Text>(view->GetGameObject(), "count");
        _itemCountViev = view;
    }
    InfoButton = ResourcesAlertLayout::Widget<BasicButton>(root, "InfoButton");
}

void ResourceItem::Init(const ItemCount& itemCount, OpenInfo onOpenInfo)
{
    Bind();
    _itemCount = itemCount;
    _onOpenInfo = std::move(onOpenInfo);
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (ItemCountView* view = _itemCountViev.Get()) {
        view->SetItemCount(itemCount).Done();
        // A count whose item cannot be resolved is still drawn, but gets no hint and its info
        // button is hidden.
        if (item != nullptr) {
            AttachItemHint(view->GetGameObject(), item);
        }
    }
    BasicButton* info = InfoButton.Get();
    if (info == nullptr) {
        return;
    }
    info->onClick().Subscribe([this](engine::Unit) { OnInfoClick(); });
    info->GetGameObject().SetActive(item != nullptr && CanShowInfo(*item));
}

void ResourceItem::AttachItemHint(engine::GameObject& view, const std::shared_ptr<Item>& item)
{
    // The hint's data is set through a callback that shares ownership of the item, so the hint
    // does not depend on this row's stored count.
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(view, [item](ItemProductionHint& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

bool ResourceItem::CanShowInfo(const Item& item)
{
    return !item.IsMoney() && item.Type != "race_upgrade_token" && !RowIsPartyStorageItem(item) && !IsBoostWithoutBuilding(item);
}

// With no map at all, a production boost is treated as having no building. Items that are not
// production boosts give false whatever the map holds.
bool ResourceItem::IsBoostWithoutBuilding(const Item& item)
{
    const MapBase* map = Game::Map();
    return item.IsProductionBoost() && (map == nullptr || map->GetObjectByEntityId(item.EntityId) == nullptr);
}

void ResourceItem::OnInfoClick()
{
    // The item is read from the stored count at click time, so the click follows the latest Init.
    const std::shared_ptr<Item> item = _itemCount.GetItem();
    if (item != nullptr && _onOpenInfo && InfoButton) {
        // The position is taken at the click, so it is right even if the row has moved since it
        // was filled.
        _onOpenInfo(item, InfoButton->GetGameObject().GetTransform().Position());
    }
}
