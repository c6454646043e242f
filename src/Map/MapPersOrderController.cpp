/*
 * Keeps the map's visiting guests in step with the player's orders and adverts. A periodic check
 * brings in guests for due orders and sends off those whose order has left the list, while advert
 * events look for partners whose advert pays a reward. New guests pass through EnterWhenLoaded,
 * which places them at once during construction and lets them walk in later. The lists hold
 * handles, not ownership, and OnGoOut takes a leaving guest out of them.
 */
#include "Map/MapPersOrderController.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectPersAdvertReward.h"
#include "Map/MapObjects/MapObjectPersAdvertStatic.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Static/GuestOrders/AdvertGuestsCollection.h"
#include "Static/StaticData.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserData.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace {

// The partner of the player's advert point whose rewarded advert pays a server reward, or none.
std::shared_ptr<UserPartnersPoint> RewardingPartnerOf(int advertPointId)
{
    if (Game::User == nullptr || Game::User->Ads == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<UserAdPoint> point = Game::User->Ads->GetUserAdPoint(advertPointId);
    // A missing point, one without a reward and a partner without a server reward all end in null,
    // which callers read as no guest to create.
    if (point == nullptr || !point->IsAvailableReward()) {
        return nullptr;
    }
    std::shared_ptr<UserPartnersPoint> partner = point->GetAvailableRewardPartner();
    return partner != nullptr && partner->HaveServerReward() ? partner : nullptr;
}

template <class T>
void ForgetPersGuest(std::vector<engine::Handle<T>>& list, const MapObjectPersVisitor& guest)
{
    // Handles whose object is already gone are cleared in the same pass.
    std::erase_if(list, [&guest](const engine::Handle<T>& held) { return held.Get() == &guest || !held; });
}

} // namespace

MapPersOrderController::MapPersOrderController(MapHome& map)
    : Orders(map.IsHome() && Game::User != nullptr ? Game::User->PersOrders : nullptr), Map(map)
{
    // True here and in the first AddNewPerses below: guests due when the map is built are already
    // standing somewhere instead of walking in.
    CheckPersAdvertStatic(true);
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsUpdated>(
            this, [this](const GameEvents::UserAdsUpdated&) { CheckPersAdwertReward(); }));
        // Adverts load after the farm is built: a point whose advert comes later brings its guest then.
        EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
            this, [this](const GameEvents::UserAdsWatchStatusUpdate& update) {
                if (update.Status == GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus::None) {
                    CheckPersAdwertReward();
                }
            }));
        _listening = true;
    }
    // Both steps run at each interval; the same pair is called once below so that the map does not
    // start empty until the first tick.
    _checks = engine::FrameStreams::Interval(CHECK_SECONDS, [this] {
        AddNewPerses(false);
        RemoveOldPerses();
    });
    AddNewPerses(true);
    RemoveOldPerses();
}

MapPersOrderController::~MapPersOrderController() { Dispose(); }

MapObjectPersOrder* MapPersOrderController::GetByUserPersOrder(const UserPersOrder& order) const
{
    for (const auto& handle : _all) {
        MapObjectPersOrder* character = handle.Get();
        // Matched by address, so an equal but separate order object does not count.
        if (character != nullptr && character->Order.get() == &order) {
            return character;
        }
    }
    return nullptr;
}

std::vector<IsoCell> MapPersOrderController::HeldCells() const
{
    std::vector<IsoCell> held;
    for (const auto& handle : _all) {
        if (const MapObjectPersOrder* character = handle.Get()) {
            // Order guests only; the advert guests' cells are not included.
            held.push_back(character->Position());
        }
    }
    return held;
}

void MapPersOrderController::Add(MapObjectPersOrder& character) { _all.emplace_back(&character); }

void MapPersOrderController::OnGoOut(const MapObjectPersVisitor& character)
{
    // The caller does not say which kind of guest leaves, so each holder is tried; those that do
    // not have it stay as they are.
    ForgetPersGuest(_all, character);
    ForgetPersGuest(_allStatic, character);
    if (_persAdvertReward.Get() == &character) {
        _persAdvertReward = {};
    }
}

void MapPersOrderController::AddNewPerses(bool firstTime)
{
    if (Orders == nullptr || Map.Disposed) {
        return;
    }
    // A guest's arrival may change the list: walk a copy.
    const std::vector<std::shared_ptr<UserPersOrder>> orders = Orders->All;
    for (const auto& order : orders) {
        // Skips an order whose guest is already here or whose time is still running: 30 left means
        // wait, 0 means the guest comes at this check.
        if (GetByUserPersOrder(*order) != nullptr || order->TimeLeft() > 0) {
            continue;
        }
        auto& character = Map.CreateIsoObject<MapObjectPersOrder>(SIZE);
        character.GetGameObject().SetName("MapObjectPersOrder_" + std::to_string(order->Id));
        character.SetUserPersOrder(this, order);
        Map.AddChild(character);
        // Registered before the content loads, so the next check finds the guest and creates no
        // duplicate.
        Add(character);
        EnterWhenLoaded(character, firstTime);
    }
}

void MapPersOrderController::RemoveOldPerses()
{
    if (Orders == nullptr) {
        return;
    }
    // Gathered first, because GoOut may lead to OnGoOut, which erases from _all and would break
    // the loop over it.
    std::vector<MapObjectPersOrder*> gone;
    for (const auto& handle : _all) {
        MapObjectPersOrder* character = handle.Get();
        const auto& listed = Orders->All;
        if (character != nullptr && std::find(listed.begin(), listed.end(), character->Order) == listed.end()) {
            gone.push_back(character);
        }
    }
    for (MapObjectPersOrder* character : gone) {
        character->GoOut();
    }
}

void MapPersOrderController::CheckPersAdvertStatic(bool firstTime)
{
    const AdvertGuestsCollection* guests = Game::Static != nullptr ? Game::Static->AdvertGuests.get() : nullptr;
    if (Orders == nullptr || guests == nullptr || Map.Disposed) {
        return;
    }
    for (const auto& [id, record] : *guests->All) {
        // This makes repeated checks harmless: a record whose guest stands on the map is passed
        // over.
        if (record == nullptr || HasStaticGuest(*record)) {
            continue;
        }
        std::shared_ptr<UserPartnersPoint> partner = RewardingPartnerOf(record->AdvertId);
        // No paying advert yet: the record is tried again at a later advert event.
        if (partner == nullptr) {
            continue;
        }
        auto& guest = Map.CreateIsoObject<MapObjectPersAdvertStatic>(SIZE);
        guest.GetGameObject().SetName("MapObjectPersAdvertStatic_" + std::to_string(record->Id));
        guest.SetPersAdvertStaticData(this, record, std::move(partner));
        Map.AddChild(guest);
        _allStatic.emplace_back(&guest);
        EnterWhenLoaded(guest, firstTime);
    }
}

bool MapPersOrderController::HasStaticGuest(const AdvertGuestsData& record) const
{
    return std::any_of(_allStatic.begin(), _allStatic.end(), [&record](const auto& handle) {
        const MapObjectPersAdvertStatic* guest = handle.Get();
        // Compared by record id, and handles to guests that are gone do not count, so such a
        // record may bring a guest again.
        return guest != nullptr && guest->GuestData != nullptr && guest->GuestData->Id == record.Id;
    });
}

void MapPersOrderController::CheckPersAdwertReward()
{
    // While the reward guest is present no static guests are added.
    if (!_persAdvertReward) {
        CheckPersAdvertStatic(false);
    }
}

void MapPersOrderController::CreatePersAdvertReward(bool firstTime)
{
    std::shared_ptr<UserPartnersPoint> partner = RewardingPartnerOf(MapObjectPersAdvertReward::AD_TYPE);
    // Does not look for an earlier reward guest; a second call would overwrite the handle to the
    // first.
    if (partner == nullptr || Map.Disposed) {
        return;
    }
    auto& guest = Map.CreateIsoObject<MapObjectPersAdvertReward>(SIZE);
    guest.GetGameObject().SetName("MapObjectPersAdvertReward");
    guest.SetPersAdvertPartner(this, std::move(partner));
    Map.AddChild(guest);
    _persAdvertReward = &guest;
    EnterWhenLoaded(guest, firstTime);
}

void MapPersOrderController::EnterWhenLoaded(MapObjectPersVisitor& guest, bool firstTime)
{
    engine::Handle<MapObjectPersVisitor> entering(&guest);
    // Both ways of entering wait for the content, and the guest may be removed before it arrives,
    // hence the handle.
    guest.LoadContentPromise.Then([entering, firstTime] {
        MapObjectPersVisitor* visitor = entering.Get();
        if (visitor == nullptr) {
            return;
        }
        if (firstTime) {
            visitor->StayOnRandomPosition();
        } else {
            visitor->ComeIn();
        }
    });
}

void MapPersOrderController::Dispose()
{
    // Stopped first, so no further check runs on a controller being taken down.
    _checks.Dispose();
    if (_listening && EventController::Instance() != nullptr) {
        // The handlers passed here are empty, so a match has only the owner and the event type to
        // go by.
        EventController::RemoveListener(
            EventController::EventDelegate<GameEvents::UserAdsUpdated>(this, [](const GameEvents::UserAdsUpdated&) {}));
        EventController::RemoveListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
            this, [](const GameEvents::UserAdsWatchStatusUpdate&) {}));
    }
    // The destructor calls Dispose too; with the flag cleared, a second call removes no listeners.
    _listening = false;
}
