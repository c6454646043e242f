#pragma once
// The second estate's restorer on the own farm. Until its stroll and bubble
// are built it only stands at its place.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

class EstateRestorerPers : public MapObject {
public:
    static constexpr const char* MODEL_ID = "pers_restorer_estate";
    static constexpr const char* ASSET = "Entities/pers_restorer_estate";
    static constexpr IsoCell DEFAULT_POSITION{10, 81};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override { CreateContent(ASSET); }
};
