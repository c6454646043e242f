/*
 * Keeps the map sides of the user's offers in step with the offers themselves. Start waits for the
 * map to load, then subscribes to offer updates, starts a one-second timer and runs CheckOffers,
 * which the event and the timer repeat. CheckOffers first kills map offers that are no longer
 * listed or available, then adds those that have become so. Starting or disposing a map offer may
 * call back into this class, so the list is changed before either is done.
 */
#include "Map/Offers/MapOfferController.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/Offers/MapOfferBase.h"
#include "User/Offers/IUserMapOffer.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <algorithm>

MapOfferController::MapOfferController(MapBase& map) : _map(&map) {}

MapOfferController::~MapOfferController() { RemoveListeners(); }

// Null for a null map and for one that is not a home map.
MapOfferController* MapOfferController::OfMap(const MapBase* map)
{
    const auto* home = dynamic_cast<const MapHome*>(map);
    return home != nullptr ? home->MapOfferController.get() : nullptr;
}

void MapOfferController::Start()
{
    MapBase* map = Map();
    if (map == nullptr) {
        return;
    }
    map->FinishedLoadingPromise.Then(_alive.Wrap([this] {
        AddListeners();
        CheckOffers();
    }));
}

std::shared_ptr<MapOfferBase> MapOfferController::CurrentMapOffer(const IUserMapOffer& userMapOffer)
{
    const MapOfferController* controller = OfMap(Game::Map());
    return controller != nullptr ? controller->GetMapOffer(userMapOffer) : nullptr;
}

std::shared_ptr<MapOfferBase> MapOfferController::GetMapOffer(const IUserMapOffer& userMapOffer) const
{
    // The match is by the address of the user offer's map side, not by an id.
    const auto found = std::find_if(_mapOffers.begin(), _mapOffers.end(),
        [&](const Entry& entry) { return entry.MapSide == &userMapOffer; });
    return found != _mapOffers.end() ? found->MapOffer : nullptr;
}

void MapOfferController::Dispose()
{
    RemoveListeners();
    // The list is emptied before anything is disposed, so a callback from a Dispose finds no
    // entries. The clear is there because a moved-from vector has no promised content.
    const std::vector<Entry> snapshot = std::move(_mapOffers);
    _mapOffers.clear();
    for (const Entry& entry : snapshot) {
        if (entry.MapOffer != nullptr) {
            entry.MapOffer->Dispose();
        }
    }
}

bool MapOfferController::IsMapReady() const
{
    const MapBase* map = Map();
    if (map == nullptr || !map->FinishedLoadingPromise.IsResolved()) {
        return false;
    }
    // A map without a tile matrix passes; only a matrix whose tilemap is null holds the check
    // back.
    if (map->TileMatrix != nullptr && map->TileMatrix->TilemapIsNull()) {
        return false;
    }
    return Game::User != nullptr && Game::User->Offers != nullptr;
}

void MapOfferController::CheckOffers(const UserEvents::UserOffersUpdated& /*event*/)
{
    if (!IsMapReady()) {
        return;
    }
    const std::vector<std::shared_ptr<UserOffer>>& offers = Game::User->Offers->All;
    // KillMapOffer erases from _mapOffers, so the loop has to run over a copy.
    std::vector<Entry> snapshot = _mapOffers;
    for (const Entry& entry : snapshot) {
        const bool listed = std::find(offers.begin(), offers.end(), entry.Offer) != offers.end();
        if (!listed || !entry.MapSide->IsAvailableOnMap(*this)) {
            KillMapOffer(*entry.Offer);
        }
    }
    // The list may change while a new map offer starts.
    const std::vector<std::shared_ptr<UserOffer>> current = offers;
    for (const std::shared_ptr<UserOffer>& offer : current) {
        auto* mapSide = dynamic_cast<IUserMapOffer*>(offer.get());
        // Offers with no map side give null in the cast and are passed over.
        if (mapSide != nullptr && GetMapOffer(*mapSide) == nullptr && mapSide->IsAvailableOnMap(*this)) {
            AddMapOffer(offer, *mapSide);
        }
    }
}

void MapOfferController::AddMapOffer(const std::shared_ptr<UserOffer>& offer, IUserMapOffer& mapSide)
{
    std::shared_ptr<MapOfferBase> mapOffer = mapSide.MapOfferFactory(*this);
    if (mapOffer == nullptr) {
        return;
    }
    // Stored before Start, so a check that runs during Start finds the entry and does not build a
    // second map offer.
    _mapOffers.push_back({offer, &mapSide, mapOffer});
    mapOffer->Start();
}

void MapOfferController::KillMapOffer(const UserOffer& offer)
{
    const auto found = std::find_if(
        _mapOffers.begin(), _mapOffers.end(), [&](const Entry& entry) { return entry.Offer.get() == &offer; });
    if (found == _mapOffers.end()) {
        return;
    }
    // The pointer is copied because the erase destroys the entry, and the erase comes first so
    // that a nested call no longer finds it.
    const std::shared_ptr<MapOfferBase> mapOffer = found->MapOffer;
    _mapOffers.erase(found);
    if (mapOffer != nullptr) {
        mapOffer->Dispose();
    }
}

void MapOfferController::AddListeners()
{
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(
            EventController::EventDelegate<UserEvents::UserOffersUpdated>(this, &MapOfferController::CheckOffers));
        _listening = true;
    }
    _timer.Dispose();
    // The timer picks up changes in availability that come without an event, such as time running
    // out.
    _timer = Utils::ForEachSecond(_alive.Wrap([this] { CheckOffers(); }));
}

// Runs from both Dispose and the destructor; the second run finds _listening false and the timer
// already empty.
void MapOfferController::RemoveListeners()
{
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<UserEvents::UserOffersUpdated>(this, &MapOfferController::CheckOffers));
    }
    _listening = false;
    _timer.Dispose();
    _timer = {};
}
