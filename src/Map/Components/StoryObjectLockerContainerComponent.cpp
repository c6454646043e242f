/*
 * Carries a locked chest from the tap to a single removal request. The bubble's choices lead to
 * OnCrashContainer or OnCrashContainerAdvert; both note in the shared RemovalRequest whether a
 * reward advert is ready, then start the crush, whose end calls TrySendRequest. That either sends
 * at once or only removes the model, leaving the sending to DropRemove and its reward window. The
 * static methods work on the RemovalRequest alone, because they may run when the component no
 * longer exists.
 */
#include "Map/Components/StoryObjectLockerContainerComponent.h"

#include "Core/Ads/CustomAdReward.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountExtension.h"
#include "UI/ConcretePanels/BubbleOptions.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Map/Components/UserMapObjectAdvertComponent.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <optional>

namespace {

// Without an advertising controller no reward counts as available, so the advert paths close by
// themselves.
bool RewardAvailable(int advertId)
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(advertId, true);
}

// Only the first item the entity asks for is looked at. An empty result means there is nothing to
// pay, which the bubble treats as having enough.
std::optional<ItemCount> FirstNeed(const UserMapStoryObject* model)
{
    const EntityStory* entity = model != nullptr ? model->StoryEntity() : nullptr;
    return entity != nullptr ? entity->FirstInItem() : std::nullopt;
}

} // namespace

void StoryObjectLockerContainerComponent::Create()
{
    MapObjectStoryComponentAbstract::Create();
    TakeModel();
    if (MapObjectStory* story = StoryMapObject()) {
        // The callback captures the shared request and not this, so it still works after the
        // component has been destroyed.
        story->RemoveDrop = [request = _request](const std::vector<ItemCount>& drop) { DropRemove(request, drop); };
    }
}

void StoryObjectLockerContainerComponent::Destroy()
{
    // The touch handlers hold a bare this, so they have to be dropped before the base is torn
    // down.
    KillBubble();
    MapObjectStoryComponentAbstract::Destroy();
}

bool StoryObjectLockerContainerComponent::OnClick()
{
    // A tap while the bubble is open stops here; going on would add a second set of touch
    // handlers.
    if (!MapObjectStoryComponentAbstract::OnClick() || _bubble.IsAlive()) {
        return false;
    }
    if (IsoBaseTouchController* touch = Map()->TouchController.Get()) {
        // A release on another object or on a tile closes the bubble, while a release on the chest
        // itself leaves it open.
        _touchUps.Add(touch->OnObjectUpEvent.Subscribe([this](IsoObject* released) {
            if (released != MapObject) {
                KillBubble();
            }
        }));
        _touchUps.Add(touch->OnTileUpEvent.Subscribe([this](IsoCell, TileBaseType) { KillBubble(); }));
    }
    ShowBubble();
    return false;
}

bool StoryObjectLockerContainerComponent::OnSimulateClick()
{
    return _bubble.IsAlive() ? MapObjectStoryComponentAbstract::OnSimulateClick() : true;
}

void StoryObjectLockerContainerComponent::ShowBubble()
{
    if (_bubble.IsAlive()) {
        return;
    }
    const UserMapStoryObject* model = UserMapObject();
    const std::optional<ItemCount> need = FirstNeed(model);
    const EntityStory* entity = model != nullptr ? model->StoryEntity() : nullptr;
    // An entity advert id below 1 means the chest has no advert to open it with. This advert
    // replaces the payment; it is not the one ModelAdvertAvailable asks about.
    const bool ad = entity != nullptr && entity->AdvertId >= 1 && RewardAvailable(entity->AdvertId);
    const bool enough = !need.has_value() || need->EnoughInUser();
    auto* bubble = dynamic_cast<BubbleOptions*>(MapObjectPanels::Instance().SpawnConcretePanel(
        *MapObject, ConcretePanelType::BubbleOptions, FloatingPanelsManager::CONCRETE_HEIGHT));
    if (bubble == nullptr) {
        return;
    }
    _bubble = bubble;
    bubble->Init(
        true,
        [this, need] {
            // The stock is read again at the press, since it can change while the bubble is open.
            // If 5 are needed and 3 were held at opening, gaining 2 more makes this choice crush
            // the chest instead of leading to the item search.
            if (!need.has_value() || need->EnoughInUser()) {
                OnCrashContainer();
            } else {
                OnNotEnough();
            }
        },
        ad && !enough, [this] { OnCrashContainerAdvert(); });
    if (need.has_value()) {
        FollowNeededCount(*need);
        if (const std::shared_ptr<Item> item = need->GetItem()) {
            // The empty handlers let a failed icon load pass; the bubble works without the
            // picture.
            IconPlacer::LoadItemImage(bubble->ItemLeft.Get(), *item).Done([](const auto&) {}, [](const auto&) {});
        }
    }
    IconPlacer::LoadFromAssets(bubble->ItemRight.Get(), ADVERT_ICON).Done([](const auto&) {}, [](const auto&) {});
}

void StoryObjectLockerContainerComponent::FollowNeededCount(const ItemCount& need)
{
    const std::shared_ptr<Item> item = need.GetItem();
    const std::shared_ptr<engine::ReactiveProperty<int>> count = item != nullptr ? item->UserReactive() : nullptr;
    if (count == nullptr) {
        return;
    }
    // The needed count is copied because the reference belongs to the caller and ends with it.
    // With 5 needed, a change to 4 held marks the left choice as short and a change to 5 marks it
    // as enough.
    _neededCount = count->Subscribe(_alive.Wrap([this, needed = need.Count](int held) {
        if (BubbleOptions* bubble = _bubble.Get()) {
            bubble->SetLeftEnough(held >= needed);
        }
    }));
}

// May be called with no bubble open, as Destroy does. The subscriptions go first, so neither a
// touch nor a stock change reaches a bubble that is closing.
void StoryObjectLockerContainerComponent::KillBubble()
{
    _touchUps.Clear();
    _neededCount.Dispose();
    if (BubbleOptions* bubble = _bubble.Get()) {
        bubble->Close();
    }
    _bubble = {};
}

void StoryObjectLockerContainerComponent::OnNotEnough()
{
    KillBubble();
    // The need is read afresh from the model; with no need or no item behind it, no search opens.
    const std::optional<ItemCount> need = FirstNeed(UserMapObject());
    if (std::shared_ptr<Item> item = need.has_value() ? need->GetItem() : nullptr) {
        ItemsStoryFastSearchController(std::move(item)).OnClickItem(true);
    }
}

void StoryObjectLockerContainerComponent::OnCrashContainer()
{
    KillBubble();
    const UserMapStoryObject* model = UserMapObject();
    if (model == nullptr || model->IsRemoved) {
        return;
    }
    // Decided before the crush starts, so that the end of the crush follows the choice made here
    // even if the advert's readiness changes on the way.
    _request->NeedAd = ModelAdvertAvailable();
    StartCrush([this](int energy) { return OnEndCrash(energy); }, std::nullopt);
}

engine::Promise<void> StoryObjectLockerContainerComponent::OnEndCrash(int /*energy*/)
{
    GameLogger::debug("container end crush");
    // Only this path takes the items; the advert path goes to TrySendRequest without paying.
    TakeInItems();
    TrySendRequest(true, nullptr, nullptr);
    return engine::Promise<void>::Resolved();
}

void StoryObjectLockerContainerComponent::OnCrashContainerAdvert()
{
    KillBubble();
    const UserMapStoryObject* model = UserMapObject();
    AdvertisingController* adverts = Game::AdvertisingController();
    const EntityStory* entity = model != nullptr ? model->StoryEntity() : nullptr;
    if (entity == nullptr || model->IsRemoved || adverts == nullptr) {
        return;
    }
    _request->NeedAd = ModelAdvertAvailable();
    // The crush starts only after the advert promise has succeeded. A failed advert is swallowed
    // by the empty handler below, with no crush started and the chest left as it was.
    adverts->ShowAdPromise(entity->AdvertId)
        .Then(_alive.Wrap([this](const AdOptions& watched) {
            StartCrush(
                [this, watched](int) {
                    // The options are captured by value, so the pointer passed here stays valid
                    // for the length of the call, long after the advert promise has finished.
                    OnEndCrashAdvert(&watched);
                    return engine::Promise<void>::Resolved();
                },
                watched);
        }))
        .Catch([](const std::exception_ptr&) {});
}

void StoryObjectLockerContainerComponent::OnEndCrashAdvert(const AdOptions* adOptions)
{
    if (adOptions == nullptr) {
        GameLogger::warning("container end advert crush with adOptions == null");
        return;
    }
    GameLogger::debug("container end advert crush");
    TrySendRequest(true, nullptr, adOptions);
}

void StoryObjectLockerContainerComponent::TrySendRequest(
    bool checkAd, const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove)
{
    // Refreshed just before sending, so the request holds the chest's current model and island.
    TakeModel();
    SendRequest(*_request, checkAd, adOptionsDouble, adOptionsRemove);
}

void StoryObjectLockerContainerComponent::OnDropRemove(const std::vector<ItemCount>& drop) { DropRemove(_request, drop); }

void StoryObjectLockerContainerComponent::SendRequest(
    RemovalRequest& request, bool checkAd, const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove)
{
    UserMapStoryObject* model = request.Model.get();
    // A request that has been sent is not sent again, whichever path arrives second.
    if (request.IsQuerySended || model == nullptr) {
        return;
    }
    // IsQuerySended stays false on this branch. That is what lets DropRemove send later, when it
    // calls with checkAd false and so passes by this test.
    if (request.NeedAd && checkAd) {
        model->Remove(true, std::nullopt, false);
        return;
    }
    // Returning before the mark leaves the request unsent, so a later call may still send it.
    if (model->GetUserMapComponent<UserMapObjectEnergyComponent>() == nullptr) {
        return;
    }
    // Marked first: clearing the model may reach this chest again.
    request.IsQuerySended = true;
    const EntityStory* entity = model->StoryEntity();
    // The island comes from the game's current map, as there is no component to ask here; a map of
    // another kind gives null.
    RequestAllClicks(*model, dynamic_cast<const MapIsland*>(Game::Map()), entity != nullptr ? entity->ItemsPriory() : 0,
        adOptionsDouble, adOptionsRemove);
    model->ClearComponents();
}

void StoryObjectLockerContainerComponent::DropRemove(
    const std::shared_ptr<RemovalRequest>& request, const std::vector<ItemCount>& drop)
{
    const UserMapStoryObject* model = request->Model.get();
    // The advert data is copied out of the model now, because getReward runs later and its
    // SendRequest clears the model's components before the items are added.
    const auto* advert = model != nullptr ? model->GetUserMapComponent<UserMapObjectAdvertComponent>() : nullptr;
    const std::vector<ItemCount> extra = advert != nullptr ? advert->AdvertReward : std::vector<ItemCount>{};
    const CustomAdReward reward = advert != nullptr
        ? CustomAdReward::Of(advert->AdvertId, advert->TranslKey, advert->TranslArgs, advert->AdvertReward)
        : CustomAdReward{};
    const int areaId = request->AreaId;
    // Shared so that getReward and its copy inside afterShowAd see the same options. It stays
    // empty, and null is sent, when the reward is taken without an advert.
    auto watched = std::make_shared<std::optional<AdOptions>>();
    auto getReward = [request, watched, drop, extra, areaId] {
        SendRequest(*request, false, watched->has_value() ? &**watched : nullptr, nullptr);
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(ItemCountExtension::MergeItemCountsClone(drop, extra), areaId);
        }
        return engine::Promise<void>::Resolved();
    };
    auto afterShowAd = [watched, getReward](const AdOptions& adOptions, const std::shared_ptr<UserPartnersPoint>&) {
        *watched = adOptions;
        return getReward();
    };
    YouGotItemsNewWindow::OfCustomAdReward(drop, getReward, afterShowAd, reward, true, true, false)
        .Catch([](const std::exception_ptr&) {});
}

// Asks about the advert component on the user's model, which offers extra reward for the drop, and
// not about the entity's advert that ShowBubble offers in place of the items.
bool StoryObjectLockerContainerComponent::ModelAdvertAvailable() const
{
    const UserMapStoryObject* model = UserMapObject();
    const auto* advert = model != nullptr ? model->GetUserMapComponent<UserMapObjectAdvertComponent>() : nullptr;
    return advert != nullptr && RewardAvailable(advert->AdvertId);
}

void StoryObjectLockerContainerComponent::TakeModel()
{
    // A missing model or island leaves the earlier value in place, so a late call does not blank a
    // request that was already filled.
    if (UserMapStoryObject* model = UserMapObject()) {
        _request->Model = std::static_pointer_cast<UserMapStoryObject>(model->shared_from_this());
    }
    if (const MapIsland* island = Map()) {
        _request->AreaId = island->Id();
    }
}

void StoryObjectLockerContainerComponent::StartCrush(OnEndCrashAction onEnd, std::optional<AdOptions> adOptions)
{
    StoryCommandController* controller = CommandController();
    // Without a story object or a controller nothing starts and onEnd is not called, so neither
    // items nor a request go out.
    if (MapObjectStory* story = StoryMapObject(); story != nullptr && controller != nullptr) {
        controller->StartCrush(*story, WhileAlive(std::move(onEnd)), std::move(adOptions));
    }
}
