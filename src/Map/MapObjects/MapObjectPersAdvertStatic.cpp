/*
 * Runs a visitor whose waiting cells, entry and exit come from a guest record.
 * SetPersAdvertStaticData stores the record and loads the look; after that ComeIn or
 * StayOnRandomPosition brings the guest to State::STAY, and GoOut takes it off the map. Arrival
 * and departure each have a walked form, used when the record names a cell for it, and an animated
 * form played on the spot. CanMove reads CurrentState, so the state has to change before a walk
 * begins.
 */
#include "Map/MapObjects/MapObjectPersAdvertStatic.h"

#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Static/GuestOrders/AdvertGuestsData.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

IsoCell CellOfGuestRecord(const AdvertGuestsData::Vector2Int& cell) { return {cell.x, cell.y}; }

} // namespace

void MapObjectPersAdvertStatic::Init(IsoCell size, IsoObjectContainer* container)
{
    // The guest may stand on seven tile types, where an order guest is limited to Road.
    InitVisitor(size, container,
        {TileBaseType::Unknown, TileBaseType::Ground, TileBaseType::Water, TileBaseType::Sand, TileBaseType::Road,
            TileBaseType::TeleportGround, TileBaseType::CarRoad});
    CanMoveThroughOther = true;
}

void MapObjectPersAdvertStatic::PlaySoundOnClick()
{
    // Number 0 is not among the girls' numbers, so a guest without a record gets the guy's sound.
    MapObjectPersOrder::PlayClickVoice(GuestData != nullptr ? GuestData->PersOrderId : 0);
}

void MapObjectPersAdvertStatic::SetPersAdvertStaticData(MapPersOrderController* controller,
    std::shared_ptr<const AdvertGuestsData> guestData, std::shared_ptr<UserPartnersPoint> partnerPoint)
{
    // Stored first, because the look's path is built from it: PersOrderId 12 gives
    // "beggars/beggars_12", and no record gives "beggars/beggars_0".
    GuestData = std::move(guestData);
    SetPartner(controller, std::move(partnerPoint));
    LoadLook(LOOK_PATH + std::to_string(GuestData != nullptr ? GuestData->PersOrderId : 0));
}

std::vector<IsoCell> MapObjectPersAdvertStatic::AvailablePositions() const
{
    std::vector<IsoCell> cells;
    if (GuestData != nullptr) {
        std::transform(GuestData->AvailablePositions.begin(), GuestData->AvailablePositions.end(),
            std::back_inserter(cells), &CellOfGuestRecord);
    }
    return cells;
}

void MapObjectPersAdvertStatic::ComeIn()
{
    // Must precede WalkTo: under State::STAY, CanMove would refuse the steps between the entry and
    // the waiting cells.
    CurrentState = State::IN;
    StartWalking();
    const std::vector<IsoCell> cells = AvailablePositions();
    engine::Promise<void> arrived;
    if (GuestData != nullptr && GuestData->InPosition) {
        const IsoCell entry = CellOfGuestRecord(*GuestData->InPosition);
        SetPosition(entry, true, true);
        // The walk ends on the first listed cell, or on the entry itself when the record lists
        // none.
        arrived = WalkTo(cells.empty() ? entry : cells.front());
    } else {
        SetPosition(Utils::RandomElement(cells), true, true);
        arrived = PlayOnce(IN_ANIMATION);
    }
    engine::Handle<MapObjectPersAdvertStatic> self(this);
    arrived.Done(
        [self] {
            if (MapObjectPersAdvertStatic* guest = self.Get()) {
                guest->StartStaying();
            }
        },
        [](const std::exception_ptr&) {});
}

void MapObjectPersAdvertStatic::StayOnRandomPosition()
{
    PlaceOnRandomCell(AvailablePositions());
    StartStaying();
}

void MapObjectPersAdvertStatic::GoOut()
{
    BeginLeaving();
    const std::vector<IsoCell> cells = AvailablePositions();
    if (GuestData == nullptr || !GuestData->OutPosition) {
        RemoveWhenDone(PlayOnce(OUT_ANIMATION));
        return;
    }
    const IsoCell exit = CellOfGuestRecord(*GuestData->OutPosition);
    engine::Handle<MapObjectPersAdvertStatic> self(this);
    // Two legs chained into one promise: back to the first waiting cell, then on to the exit.
    // RemoveWhenDone waits for the second leg, so the guest is not taken away between them.
    RemoveWhenDone(WalkTo(cells.empty() ? exit : cells.front()).Then([self, exit] {
        MapObjectPersAdvertStatic* guest = self.Get();
        return guest != nullptr ? guest->WalkTo(exit) : engine::Promise<void>::Resolved();
    }));
}

bool MapObjectPersAdvertStatic::CanMove(const IsoObject&, IsoCell, IsoCell to, bool) const
{
    // Lets the walks in and out cross cells that are not in the record's list.
    if (CurrentState != State::STAY) {
        return true;
    }
    const std::vector<IsoCell> cells = AvailablePositions();
    return std::find(cells.begin(), cells.end(), to) != cells.end();
}
