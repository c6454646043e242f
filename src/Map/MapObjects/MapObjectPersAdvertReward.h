/*
 * Supplies the cell sets for one advert guest and hands them to inherited walking helpers, so
 * changing its route means editing these arrays rather than the movement code.
 */
#pragma once
// The beggar-gift guest of the advert point AD_REWARD_BEGGAR_GIFT: it walks
// the farm's roads like an order guest, offering the point's partner reward.

#include "Map/MapObjects/MapObjectPersAdvert.h"

#include <array>

class MapObjectPersAdvertReward : public MapObjectPersAdvert {
public:
    static constexpr int AD_TYPE = 58;
    static constexpr int BEGGAR_ID = 21;
    // A block of waiting cells, x 25 to 27 and y 66 to 67, right beside the avoided column x 24.
    static constexpr std::array<IsoCell, 6> AVAILABLE_POSITIONS{
        IsoCell{27, 66}, IsoCell{27, 67}, IsoCell{26, 66}, IsoCell{26, 67}, IsoCell{25, 66}, IsoCell{25, 67}};
    // Cell (24, 67) is also the POSITION of MapObjectOrdersBoardCar, so moving the car affects
    // this list.
    static constexpr std::array<IsoCell, 2> NOT_AVAILABLE_POSITIONS{IsoCell{24, 66}, IsoCell{24, 67}};
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS{IsoCell{-3, 73}, IsoCell{21, 9}};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void PlaySoundOnClick() override;

    void SetPersAdvertPartner(MapPersOrderController* controller, std::shared_ptr<UserPartnersPoint> partnerPoint);

    void ComeIn() override { WalkInFrom(OUT_POSITIONS, AVAILABLE_POSITIONS); }
    void StayOnRandomPosition() override { StayOnFreeCell(AVAILABLE_POSITIONS); }
    void GoOut() override { WalkOutTo(OUT_POSITIONS); }
    bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const override
    {
        return CanStepAvoiding(NOT_AVAILABLE_POSITIONS, object, from, to, diagonal);
    }
};
