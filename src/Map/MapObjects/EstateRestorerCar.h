#pragma once
// The restorer's parked car on the own farm, hidden until the restorer's
// tutorial is done; only that tutorial drives it. A tap opens the restorer's
// orders window.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

class EstateRestorerCar : public MapObject {
public:
    static constexpr const char* MODEL_ID = "object_restorer_car_estate";
    static constexpr const char* ASSET = "Entities/object_restorer_car_estate";
    static constexpr IsoCell DEFAULT_POSITION{11, 82};
    static constexpr IsoCell SIZE{2, 2};
    static constexpr float SPEED = 50;

    // Where the car parks.
    IsoCell DefaultPosition = DEFAULT_POSITION;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The base tap, then the restorer's orders window.
    void OnClick() override;
    void UpdateContent() override { CreateContent(ASSET); }
    void OnSelect() override {}

    static bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal);
};
