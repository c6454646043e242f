/*
 * Keeps a tree's wish bubbles in step with the wish state, revives it by a friend's help or an
 * item, and removes it after an advert. A content update ends in UpdateWishIcon, which waits for
 * the tree's art, reads the wish and then takes the owner's or the visitor's branch. Promise
 * callbacks that touch the tree hold an engine handle and look the tree up again when they run,
 * since it may be gone by then. The contract subscription follows the model: it is dropped before
 * a model change and made again after it. The advert path removes the model, sends the server
 * command and fades the picture last.
 */
#include "Map/MapObjects/MapObjectTreeBehavior.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/AdRemoveObjectOperation.h"
#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTreeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/General/UserView.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMap.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

#include <exception>

namespace {

// Null without a network object and also when that object holds no query manager, so callers have
// a single pointer to test.
QueryManager* Queries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

// Destroys the bubble if it still exists and empties the panel in either case, so a second call
// finds nothing and the spawn checks see a free place.
void Unbind(MapObjectPanels::Panel& panel)
{
    if (engine::GameObject* object = panel.Get()) {
        engine::Object::Destroy(object);
    }
    panel = {};
}

} // namespace

// The header declares this destructor pure virtual, which keeps the class abstract. Derived
// destructors still call it, so it needs a body here.
MapObjectTreeBehavior::~MapObjectTreeBehavior() = default;

::UserMapObjectProduction* MapObjectTreeBehavior::UserMapObjectProduction() const
{
    // A dynamic cast of a null pointer gives null, so a tree without a model and a model of
    // another kind end the same way.
    return dynamic_cast<::UserMapObjectProduction*>(UserMapObject.get());
}

// The wish is looked up again at each call and not stored in the tree, so two calls can give
// different answers once the wish changes.
std::optional<MapObjectWishes::UserWishState> MapObjectTreeBehavior::Wish() const
{
    return UserMapObject != nullptr ? MapObjectWishes::Instance().GetFruitTreeWish(*UserMapObject) : std::nullopt;
}

void MapObjectTreeBehavior::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    // Must come before the new subscription: SubscribeRanContract overwrites the source and the
    // handler id, and without them the old model's handler could no longer be removed.
    UnsubscribeRanContract();
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    SubscribeRanContract();
}

void MapObjectTreeBehavior::UpdateContent()
{
    MapObject::UpdateContent();
    UpdateWishIcon();
}

void MapObjectTreeBehavior::OnDestroy()
{
    MapObjectPresetRemovable::OnDestroy();
    DestroyDynamicItems();
    // The handler captures a bare this, and the model is shared, so it can live longer than the
    // tree. Left subscribed, it would call into a destroyed object.
    UnsubscribeRanContract();
}

void MapObjectTreeBehavior::DestroyDynamicItems()
{
    Unbind(friendAlarm);
    Unbind(friendPanel);
}

void MapObjectTreeBehavior::UpdateWishIcon()
{
    engine::Handle<MapObjectTreeBehavior> self(this);
    // Updates may come several times before the art is there. The wish is therefore read inside
    // the callback and not captured, so a late run shows the state of that moment.
    LoadContentPromise
        .Then([self] {
            MapObjectTreeBehavior* tree = self.Get();
            if (tree == nullptr || tree->UserMapObject == nullptr || tree->UserMapObject->UserMap == nullptr) {
                return;
            }
            const auto wish = tree->Wish();
            if (!wish) {
                tree->DestroyDynamicItems();
                tree->ShowWishBoard(false);
            } else if (tree->UserMapObject->UserMap->IsOwnerCurrent()) {
                tree->UpdateOwnWishIcon(*wish);
            } else {
                tree->UpdateFriendWishIcon(*wish);
            }
        })
        // A tree that leaves the map before its art arrives has no icon to show.
        .Catch([](const std::exception_ptr&) {});
}

// Three things must hold: no request made through this object yet, no wish in whatever state, and
// the level that ReviveLevel names. With the base value of 1, a tree at level 1 passes, one at
// level 2 fails, and one without a model has level 0 and fails too.
bool MapObjectTreeBehavior::CanAskRevive() const { return !IsReviveSended && !Wish() && LevelId() == ReviveLevel(); }

bool MapObjectTreeBehavior::CanReviveByWateringCan() const
{
    if (UserMapObject == nullptr || UserMapObject->Level == nullptr || !UserMapObject->Level->HasUpgradeBonusItem()) {
        return false;
    }
    const auto item = UserMapObject->Level->GetUpgradeBonusItem();
    // The item is counted for the area the tree stands in; 0 is passed when the model has no map.
    const int areaId = UserMapObject->UserMap != nullptr ? UserMapObject->UserMap->Area().Id : 0;
    // A count of one is enough, because ReviveForWateringCan hands over exactly one.
    return item != nullptr && Game::User != nullptr && Game::User->Items != nullptr &&
        Game::User->Items->GetCount(item->Id, false, areaId) > 0 && LevelId() == ReviveLevel();
}

bool MapObjectTreeBehavior::IsWishSended() const
{
    // An empty optional never equals a value, so a tree without a wish falls through to the second
    // test. There the flag of a request made through this object counts at level 4 and at no other
    // level.
    return Wish() == MapObjectWishes::UserWishState::Sended || (LevelId() == WISH_REVIVE_LEVEL && IsReviveSended);
}

void MapObjectTreeBehavior::AskForRevive()
{
    QueryManager* queries = Queries();
    // CanAskRevive has to be tested before the map. As long as ReviveLevel is above 0 it refuses a
    // tree without a model, and UserMapObject is read right after it.
    if (!CanAskRevive() || queries == nullptr || UserMapObject->UserMap == nullptr) {
        return;
    }
    // Set before the request goes out, so a second call is refused while the first is still under
    // way.
    IsReviveSended = true;
    queries->MultiRequest(
               std::make_shared<FriendAskHelpTreeOperation>(UserMapObject->Id, UserMapObject->UserMap->Area().Id))
        .Catch([](const std::exception_ptr&) {});
}

void MapObjectTreeBehavior::ReviveForWateringCan()
{
    // A true answer also proves that the model, its level and the bonus item exist, which is why
    // they are used below without further tests.
    if (CanReviveByWateringCan()) {
        UpgradeForItem(ItemCount(UserMapObject->Level->GetUpgradeBonusItem(), 1));
    }
}

void MapObjectTreeBehavior::RemoveWithAd()
{
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr || !adverts->IsTreeAdvPossible()) {
        return;
    }
    // The tree can be destroyed or its model removed while the advert runs. The handle covers the
    // first case, the tests at the top of OnAdRemove the second.
    engine::Handle<MapObjectTreeBehavior> self(this);
    adverts->ShowAdPromise(UserAdType::AD_REWARD_TREE)
        .Done(
            [self](const AdOptions& adOptions) {
                if (MapObjectTreeBehavior* tree = self.Get()) {
                    tree->OnAdRemove(adOptions);
                }
            },
            // A closed advert removes nothing.
            [](const std::exception_ptr&) {});
}

void MapObjectTreeBehavior::OnAdRemove(const AdOptions& adOptions)
{
    if (UserMapObject == nullptr || UserMapObject->IsRemoved || UserMapObject->UserMap == nullptr ||
        !UserMapObject->UserMap->IsOwnerCurrent()) {
        return;
    }
    // Read before the model leaves its map.
    const int objectId = UserMapObject->Id;
    const int areaId = UserMapObject->UserMap->Area().Id;
    UserMapObject->ForceFreeRemove();
    // The picture stays on the map until the fade ends, so touch is switched off now to keep taps
    // from a tree whose model is already removed.
    SetIsTouchAvailable(false);
    // Sent before the animation, so that neither a missing content nor a
    // failing fade can keep the server from hearing of the removal.
    SendAdRemove(objectId, areaId, adOptions);
    engine::Handle<MapObjectTreeBehavior> self(this);
    LoadContentPromise
        .Then([self] {
            MapObjectTreeBehavior* tree = self.Get();
            if (tree == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            if (Game::Locker != nullptr) {
                Game::Locker->Lock(TREE_REMOVING_LOCK);
            }
            // The fade's promise is returned and not merely started, so the next step waits for it
            // and the tree leaves its parent after the fade.
            return tree->ObjectAnimationToAlpha(1, 0.3f);
        })
        .Then([self] {
            if (MapObjectTreeBehavior* tree = self.Get()) {
                tree->RemoveFromParent();
                tree->OnFinishRemoveAction();
            }
        })
        .Finally([] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(TREE_REMOVING_LOCK, false);
            }
        })
        .Done();
}

int MapObjectTreeBehavior::LevelId() const
{
    return UserMapObject != nullptr && UserMapObject->Level != nullptr ? UserMapObject->Level->Id : 0;
}

void MapObjectTreeBehavior::SubscribeRanContract()
{
    ::UserMapObjectProduction* production = UserMapObjectProduction();
    if (production == nullptr) {
        return;
    }
    // The source is remembered beside the id, because UserMapObject may point to another model by
    // the time the handler has to go. The weak pointer does not keep the old model alive.
    _ranContractSource = UserMapObject;
    _ranContractHandler = production->RanContractEvent.Add(
        [this](UserMapObjectSlot& slot) { UserMapObjectProductionOnRanContractEvent(slot); });
}

void MapObjectTreeBehavior::UnsubscribeRanContract()
{
    // The lock gives null when the old model is gone, and its event with it, or when nothing was
    // subscribed. A second call finds the source empty and does nothing.
    auto source = std::dynamic_pointer_cast<::UserMapObjectProduction>(_ranContractSource.lock());
    if (source != nullptr) {
        source->RanContractEvent.RemoveId(_ranContractHandler);
    }
    _ranContractSource.reset();
}

void MapObjectTreeBehavior::UpdateOwnWishIcon(MapObjectWishes::UserWishState wish)
{
    if (wish == MapObjectWishes::UserWishState::Sended) {
        ShowWishBoard(true);
        DestroyDynamicItems();
        return;
    }
    const auto helper = MapObjectWishes::Instance().GetFruitTreeWishHelpedUser(*UserMapObject);
    // A different state, or help from a user who cannot be found, leaves the board and the bubbles
    // as they are.
    if (wish != MapObjectWishes::UserWishState::Helped || helper == nullptr) {
        return;
    }
    ShowWishBoard(false);
    // The panel arrives later than it is asked for. The flag covers that gap, so two updates in
    // quick succession ask for one panel and not two.
    if (!friendPanel && !_isSpavningFriendPanel) {
        SpawnFriendPanel(helper);
    }
}

// On a friend's farm the board stays hidden whatever the state. The alarm bubble stands while the
// wish is Sended; another state clears both bubbles.
void MapObjectTreeBehavior::UpdateFriendWishIcon(MapObjectWishes::UserWishState wish)
{
    ShowWishBoard(false);
    if (wish != MapObjectWishes::UserWishState::Sended) {
        DestroyDynamicItems();
        return;
    }
    if (!friendAlarm) {
        SpawnFriendAlarm();
    }
}

void MapObjectTreeBehavior::SpawnFriendPanel(const std::shared_ptr<UserData>& helper)
{
    _isSpavningFriendPanel = true;
    engine::Handle<MapObjectTreeBehavior> self(this);
    MapObjectPanels::Instance()
        .SpawnFriendTreeAvatarPanel(*this)
        .Done([self, helper](const MapObjectPanels::Panel& panel) {
            MapObjectTreeBehavior* tree = self.Get();
            engine::GameObject* bubble = panel.Get();
            if (tree == nullptr) {
                return;
            }
            // Cleared before the bubble is tested, so a spawn that came back empty lets the next
            // update ask again.
            tree->_isSpavningFriendPanel = false;
            if (bubble == nullptr) {
                return;
            }
            tree->friendPanel = panel;
            // A panel without this child or without a UserView still gets its tap and its place;
            // just the avatar is left out.
            if (engine::GameObject* avatar = bubble->Find("TreeWishAva")) {
                if (UserView* view = avatar->GetComponent<UserView>()) {
                    view->Init(helper, UserView::UserDisplayOptions::All);
                }
            }
            tree->OnBubbleTap(*bubble);
            tree->PlaceFriendPanel(panel);
        });
}

void MapObjectTreeBehavior::PlaceFriendPanel(const MapObjectPanels::Panel& panel)
{
    // The bubble stands over the top of the tree's picking area once the tree's art has settled.
    engine::Handle<MapObjectTreeBehavior> self(this);
    Utils::NextFrame().Done([self, panel] {
        MapObjectTreeBehavior* tree = self.Get();
        // Both can disappear within the frame waited, the bubble for instance through
        // DestroyDynamicItems, so they are tested again here.
        if (tree != nullptr && panel.IsAlive()) {
            FloatingCanvas::SetupTransformOnCollider(panel->GetTransform(), tree->GetGameObject(), 1.0f, 0.0f);
        }
    });
}

void MapObjectTreeBehavior::SpawnFriendAlarm()
{
    engine::Handle<MapObjectTreeBehavior> self(this);
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Done([self](const MapObjectPanels::Panel& panel) {
        MapObjectTreeBehavior* tree = self.Get();
        engine::GameObject* bubble = panel.Get();
        if (tree == nullptr || bubble == nullptr) {
            return;
        }
        tree->friendAlarm = panel;
        tree->OnBubbleTap(*bubble);
    });
}

void MapObjectTreeBehavior::OnBubbleTap(engine::GameObject& bubble)
{
    BasicButton* button = bubble.GetComponentInChildren<BasicButton>(true);
    if (button == nullptr) {
        return;
    }
    // The subscription ends with the bubble's button.
    engine::Handle<MapObjectTreeBehavior> self(this);
    button->onClick().Subscribe([self](const engine::Unit&) {
        if (MapObjectTreeBehavior* tree = self.Get()) {
            tree->OnClick();
        }
    });
}

void MapObjectTreeBehavior::ShowWishBoard(bool show)
{
    // The board is optional: with an empty handle the call does nothing, so callers need no test
    // of their own.
    if (engine::SpriteRenderer* board = wishIcon.Get()) {
        board->GetGameObject().SetActive(show);
    }
}

void MapObjectTreeBehavior::SendAdRemove(int objectId, int areaId, const AdOptions& adOptions)
{
    QueryManager* queries = Queries();
    // OnAdRemove has already removed the model when it calls this, so a missing manager is logged
    // and the fade still follows.
    if (queries == nullptr) {
        GameLogger::error("[MapObjectTreeBehavior] No request manager for the advert removal of " + ToString());
        return;
    }
    // An exception leaving this method would end OnAdRemove before the fade, with the model
    // removed and touch switched off. A request that fails later goes to the second handler of
    // Done instead.
    try {
        queries->RequestPromise(std::make_shared<AdRemoveObjectOperation>(objectId, areaId, &adOptions), true)
            .Done(
                [](const std::shared_ptr<ShowAdResponse>& answer) {
                    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                        Game::ServerDataUpdater->Update(*answer);
                    }
                },
                // The request manager reports a failed request; a reload brings the server's state.
                [](const std::exception_ptr&) {});
    } catch (const std::exception& error) {
        GameLogger::error("[MapObjectTreeBehavior] The advert removal was not sent: " + std::string(error.what()));
    }
}
