/*
 * Takes the tutorial reward from the server and, when it holds the pink tree, guides the player
 * with a hint on the character. ShowTreeTutor reads the map store as it stands at the call, opens
 * the shop and starts ShowHint. ShowHint stops the character's wandering and EndHint gives it
 * back. The subscriptions in _hintEnds live only between those two.
 */
#include "User/Offers/UserOfferTutorReward.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferTutorReward.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Offers/OfferTutorRewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/MapStore/UserMapStore.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

namespace {

// Passes a null map through as a null character, so that callers need to test only the result.
MapObjectPersComponent* Character(MapBase* map) { return map != nullptr ? map->PlayerComponent() : nullptr; }

} // namespace

void UserOfferTutorReward::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferTutorReward>(data);
    // Not a merge: a record without a reward empties the list left by the one before.
    Reward = record.Reward.value_or(std::vector<ItemCount>{});
    AdvertId = record.AdvertId;
}

bool UserOfferTutorReward::IsAdPossible() const
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(AdvertId, true);
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserOfferTutorReward::GetReward(const AdOptions* adOptions)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // A null answer here means that no request was sent. It arrives as a resolved promise, not as
    // a failure, so callers must test the answer before reading it.
    if (!IsAvailable() || queries == nullptr) {
        return engine::Promise<std::shared_ptr<BaseApiResponse>>::Resolved(nullptr);
    }
    return queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(Id, std::nullopt, adOptions), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                // Applied before the returned promise resolves, so code chained on it already
                // works with the updated data.
                Game::ServerDataUpdater->Update(*answer);
            }
            return std::shared_ptr<BaseApiResponse>(answer);
        });
}

void UserOfferTutorReward::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferTutorRewardWindow::Of(std::static_pointer_cast<UserOfferTutorReward>(shared_from_this()), addLogParams);
}

bool UserOfferTutorReward::HoldsPinkTree() const
{
    for (const ItemCount& reward : Reward) {
        const std::shared_ptr<Item> item = reward.GetItem();
        // Matched by model id, not by the numeric item id; a reward whose item cannot be found is
        // passed over.
        if (item != nullptr && item->ModelId == PINK_TREE) {
            return true;
        }
    }
    return false;
}

void UserOfferTutorReward::ShowTreeTutor()
{
    if (!HoldsPinkTree()) {
        return;
    }
    const UserMapStore* store = Game::User != nullptr ? Game::User->Store.get() : nullptr;
    const auto stored = store != nullptr ? store->GetEntities() : std::vector<std::shared_ptr<Entity>>{};
    WindowsController* windows = Game::Windows();
    // With an empty store the shop stays shut, but the hint below can still run.
    if (!stored.empty() && windows != nullptr) {
        const std::shared_ptr<ShopItemEntity> shopItem = ShopItemEntity::FakeShopItem(stored.front());
        WindowsControllerExtension::OpenShopScreen(*windows, shopItem.get());
    }
    const MapBase* map = Game::Map();
    if (map != nullptr && map->IsHome()) {
        ShowHint();
    }
}

// Needs a current map, because map->Player is read without a check; ShowTreeTutor, the only
// caller, has tested for one.
void UserOfferTutorReward::ShowHint()
{
    MapBase* map = Game::Map();
    MapObjectPersComponent* character = Character(map);
    MapObject* player = map->Player.Get();
    PlayerMoveLogic* logic = character != nullptr ? character->MovableLogic() : nullptr;
    if (logic == nullptr || player == nullptr) {
        return;
    }
    // Drops the subscriptions of an earlier hint, so that a repeated call does not leave two sets
    // behind.
    _hintEnds.Clear();
    // The random walk also marks the state: while it is off, EndHint takes the hint as running.
    logic->SetIsRandomMoving(false);
    player->SetIsTouchAvailable(false);
    logic->SetFlip(false);
    logic->PlayAnim(std::string(HINT_ANIM), true).Done();
    // The callbacks outlive this call and may outlive the offer, so they hold it weakly and do
    // nothing once it is gone.
    const std::weak_ptr<UserOffer> self = weak_from_this();
    const auto end = [self] {
        if (auto offer = std::static_pointer_cast<UserOfferTutorReward>(self.lock())) {
            offer->EndHint();
        }
    };
    // The same callback goes to the bubble, to the closing of a window and to the start of
    // building from the shop. Whichever fires first ends the hint.
    if (TutorController* tutor = Game::Tutor()) {
        tutor->AddThoughtsBubbleSelfLocalized(*player, std::string(HINT_TEXT), end);
    }
    // Subscribed after ShowTreeTutor has asked for the shop. The callback does not look at which
    // window closed, so another window's closing ends the hint too.
    if (WindowsController* windows = Game::Windows()) {
        _hintEnds.Add(windows->WindowClosedEvent.Subscribe([end](AbstractWindow*) { end(); }));
    }
    if (map->Editor != nullptr) {
        _hintEnds.Add(map->Editor->OnStartBuildFromShopEvent.Subscribe([end](MapObject*) { end(); }));
    }
}

void UserOfferTutorReward::EndHint()
{
    // From here on, a closed window or a started build no longer reaches this hint.
    _hintEnds.Clear();
    if (TutorController* tutor = Game::Tutor()) {
        tutor->CloseThoughtsBubble();
    }
    MapBase* map = Game::Map();
    MapObjectPersComponent* character = Character(map);
    PlayerMoveLogic* logic = character != nullptr ? character->MovableLogic() : nullptr;
    // A character that already wanders has no hint to end. A second call therefore stops here and
    // does not replay the animation or switch touch on again.
    if (logic == nullptr || logic->IsRandomMoving()) {
        return;
    }
    logic->PlayAnim(std::string(END_ANIM), true).Done();
    logic->SetIsRandomMoving(true);
    // The map cannot be null at this point, since logic was reached through it. Touch was switched
    // off in ShowHint and would stay off without this.
    if (MapObject* player = map->Player.Get()) {
        player->SetIsTouchAvailable(true);
    }
}
