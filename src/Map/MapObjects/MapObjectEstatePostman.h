#pragma once
// The second estate's postman on the own farm, through whom the player fills
// the estate's orders. Until its orders are shown it only stands at its place.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

class MapObjectEstatePostman : public MapObject {
public:
    static constexpr const char* MODEL_ID = "pers_postman_estate";
    static constexpr const char* ASSET = "Entities/pers_postman_estate";
    static constexpr IsoCell DEFAULT_POSITION{24, 65};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override { CreateContent(ASSET); }
};
