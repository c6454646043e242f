/*
 * Applies the server's estate section to the player's level goal and carries an announced level-up
 * reward to the point where it is taken. Update stores the reward and, for the current player,
 * either raises an event at once or waits for the loading map. After a load the choice made at
 * arrival decides between the screens' event and the reward window opened from here. Both ways of
 * taking end in TakeReward, which empties RewardItems, so that field is the state that tells
 * whether a reward is still due. Callbacks hold the estate weakly and do nothing to it once it is
 * gone.
 */
#include "User/Estate/UserEstate.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Estate/EstateLevelUpOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Estate/ServerEstate.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/MapLoaderView.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <utility>

namespace {

std::shared_ptr<Item> ItemByCode(std::string_view code)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(code) : nullptr;
}

std::shared_ptr<Item> ItemById(int id)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

bool IsMapLoading()
{
    const MapLoaderView* view = Game::MapLoaderView();
    return view != nullptr && view->IsActive();
}

} // namespace

UserEstate::UserEstate(UserData& user, std::shared_ptr<UserEstateScreens> screens)
    : ExpItem(ItemByCode(EXP_DEF_ITEM))
    , MoneyItem(ItemByCode(CURRENCY_DEF_ITEM))
    , _user(user)
    , _screens(screens != nullptr ? std::move(screens) : std::make_shared<UserEstateScreens>())
{
}

UserEstate::~UserEstate() { _afterLoad.Dispose(); }

void UserEstate::Update(const ServerEstate* section)
{
    if (section == nullptr) {
        return;
    }
    if (section->ViewedRegions) {
        UpdateViewedRegions(*section->ViewedRegions);
    }
    ApplyValues(*section);
    if (!section->LevelUpReward) {
        return;
    }
    // The advert point is replaced together with the items, so a point from an earlier reward
    // can't be announced with this one; it becomes empty when the section carries none.
    RewardItems = section->LevelUpReward->Items;
    _lastAdPoint = section->LevelUpReward->AdvertId;
    if (_user.IsCurrent()) {
        Announce();
    }
}

// Looked up each time: the maps model may drop a map and make it anew.
UserMapEstate* UserEstate::UserMap() const
{
    if (_user.Maps == nullptr) {
        return nullptr;
    }
    for (const auto& [areaId, map] : _user.Maps->Maps()) {
        // The cast picks the map by its type, so the area id plays no part in the choice.
        if (auto* estate = dynamic_cast<UserMapEstate*>(map.get())) {
            return estate;
        }
    }
    return nullptr;
}

void UserEstate::UpdateViewedRegions(const std::vector<int>& regions) const
{
    UserMapEstate* map = UserMap();
    if (auto* viewed = map != nullptr ? map->GetUserMapComponent<UserMapViewedComponent>() : nullptr) {
        viewed->RegionsUpdate(regions);
    }
}

void UserEstate::ApplyValues(const ServerEstate& section)
{
    if (section.ExpItemId) {
        ExpItem = ItemById(*section.ExpItemId);
    }
    if (section.MoneyItemId) {
        MoneyItem = ItemById(*section.MoneyItemId);
    }
    // An absent value keeps the held one: with NeedExp at 100, a section that brings just
    // LastNeedExp leaves the 100 in place.
    NeedExp = section.NeedExp.value_or(NeedExp);
    LastNeedExp = section.LastNeedExp.value_or(LastNeedExp);
}

void UserEstate::Announce()
{
    // While a map loads, the event is put off even when the screens listen already.
    if (IsMapLoading()) {
        AnnounceAfterLoad();
        return;
    }
    // Without a listener the reward waits in RewardItems for the estate screens.
    if (EstateRewardChanged.HasHandlers()) {
        EstateRewardChanged.Invoke(RewardItems.value_or(std::vector<ItemCount>{}), _lastAdPoint);
    }
}

void UserEstate::AnnounceAfterLoad()
{
    // A second reward during the same load replaces the subscription of the first, so the load
    // ends in one announcement, with the items held by then.
    _afterLoad.Dispose();
    if (Game::MapLoader == nullptr) {
        return;
    }
    // Read at arrival and captured by value: a listener that subscribes during the load doesn't
    // change which branch runs afterwards.
    const bool screensListen = EstateRewardChanged.HasHandlers();
    // A strong pointer in the handler would keep the estate alive through its own subscription.
    // weak_from_this needs the estate to be owned by a shared pointer already.
    std::weak_ptr<UserEstate> weak = weak_from_this();
    _afterLoad = Game::MapLoader->MapLoadedEvent.Subscribe([weak, screensListen](const ::UserMap&) {
        std::shared_ptr<UserEstate> self = weak.lock();
        if (self == nullptr) {
            return;
        }
        // Ends the subscription at the first loaded map, so later map loads don't announce the
        // same reward again.
        self->_afterLoad.Dispose();
        if (screensListen) {
            self->LevelUpAfterLoad();
        } else {
            self->LevelUpTakeRewarnOnly();
        }
    });
}

void UserEstate::LevelUpAfterLoad()
{
    if (EstateRewardChangedBeforeLoad.HasHandlers()) {
        EstateRewardChangedBeforeLoad.Invoke(RewardItems.value_or(std::vector<ItemCount>{}), _lastAdPoint);
    }
}

// The lock keeps anything else from opening before the reward window.
void UserEstate::LevelUpTakeRewarnOnly()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(AFTER_LOAD_REWARD_LOCK);
    }
    std::weak_ptr<UserEstate> weak = weak_from_this();
    Utils::Wait(AFTER_LOAD_REWARD_DELAY).Done([weak] {
        // The unlock comes before the check of the estate and doesn't depend on it; otherwise an
        // estate destroyed during the delay would leave the input locked.
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(AFTER_LOAD_REWARD_LOCK);
        }
        if (std::shared_ptr<UserEstate> self = weak.lock()) {
            self->OpenRewardWindow();
        }
    });
}

void UserEstate::OpenRewardWindow()
{
    std::weak_ptr<UserEstate> weak = weak_from_this();
    UserEstateScreens::RewardWindow window;
    // A copy: the reward stays held while the window is open and is cleared when it is taken.
    window.Items = RewardItems.value_or(std::vector<ItemCount>{});
    window.GetReward = [weak] {
        std::shared_ptr<UserEstate> self = weak.lock();
        // With the estate gone the window still gets a finished promise to wait on.
        return self != nullptr ? self->GetLevelUpReward() : engine::Promise<void>::Resolved();
    };
    window.ShowAd = [weak](std::function<void()> afterShow, std::function<void()> onFail) {
        if (std::shared_ptr<UserEstate> self = weak.lock()) {
            self->ShowAdForReward(std::move(afterShow), std::move(onFail));
        }
    };
    window.HaveAd = [weak] {
        std::shared_ptr<UserEstate> self = weak.lock();
        return self != nullptr && self->HasAdvertForReward();
    };
    window.AdvertPoint = UserEstateScreens::AD_REWARD_ESTATE_LEVEL_UP;
    _screens->OpenRewardWindow(std::move(window)).Done();
}

engine::Promise<void> UserEstate::GetLevelUpReward()
{
    TakeReward(1, nullptr);
    return engine::Promise<void>::Resolved();
}

bool UserEstate::HasAdvertForReward() const { return _screens->IsEstateLevelUpAdvAvailable(); }

void UserEstate::ShowAdForReward(std::function<void()> afterShowCallback, std::function<void()> onFailCallback)
{
    std::weak_ptr<UserEstate> weak = weak_from_this();
    // The success path takes the reward first and then tells the window, so the items are in the
    // inventory when afterShow runs. afterShow also runs when the estate is gone.
    _screens->ShowEstateLevelUpAdvert().Done(
        [weak, afterShow = std::move(afterShowCallback)](const AdOptions& options) {
            if (std::shared_ptr<UserEstate> self = weak.lock()) {
                self->TakeReward(2, &options);
            }
            if (afterShow) {
                afterShow();
            }
        },
        [onFail = std::move(onFailCallback)](const std::exception_ptr&) {
            if (onFail) {
                onFail();
            }
        });
}

// Each time adds the whole list once; one command confirms them all.
void UserEstate::TakeReward(int times, const AdOptions* adOptions)
{
    if (!RewardItems) {
        return;
    }
    // The list is moved out and the field cleared before anything is added, so a second take, even
    // one started from within AddItems, finds nothing. With 5 coins held, times 2 adds 10 coins
    // and still sends one command.
    const std::vector<ItemCount> reward = std::move(*RewardItems);
    RewardItems.reset();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        for (int i = 0; i < times; ++i) {
            Game::User->Items->AddItems(reward);
        }
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequestNotFarmEditor(std::make_shared<EstateLevelUpOperation>(adOptions))
            .Catch([](const std::exception_ptr&) {});
    }
}
