#pragma once
// An advert guest of the catalogue: it keeps to the record's own cells,
// comes in from the record's entry cell (or appears on its cells with "in")
// and leaves by its exit cell (or vanishes where it stands with "out").

#include "Map/MapObjects/MapObjectPersAdvert.h"

#include <memory>
#include <vector>

class AdvertGuestsData;

class MapObjectPersAdvertStatic : public MapObjectPersAdvert {
public:
    static constexpr const char* IN_ANIMATION = "in";
    static constexpr const char* OUT_ANIMATION = "out";

    std::shared_ptr<const AdvertGuestsData> GuestData;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void PlaySoundOnClick() override;

    void SetPersAdvertStaticData(
        MapPersOrderController* controller, std::shared_ptr<const AdvertGuestsData> guestData, std::shared_ptr<UserPartnersPoint> partnerPoint);
    // The record's waiting cells; none without a record.
    std::vector<IsoCell> AvailablePositions() const;

    void ComeIn() override;
    void StayOnRandomPosition() override;
    void GoOut() override;
    // While it waits only onto its own cells; walking, anywhere.
    bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const override;
};
