#pragma once
// The restorer's parked car on the own farm. Until its drive is built it only
// stands at its place.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

class EstateRestorerCar : public MapObject {
public:
    static constexpr const char* MODEL_ID = "object_restorer_car_estate";
    static constexpr const char* ASSET = "Entities/object_restorer_car_estate";
    static constexpr IsoCell DEFAULT_POSITION{11, 82};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override { CreateContent(ASSET); }
};
