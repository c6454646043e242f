#pragma once
// The balloon that the first meta event's opening scene sets down beside the
// workshop and takes away again. It stands outside the tile matrix.

#include "Map/MapObject.h"

class MapObjectStoryOfferWorkshopBaloon : public MapObject {
public:
    static constexpr const char* BALOON_MODEL_ID = "object_baloon_meta_1";

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override;
    // Leaves the map once; later calls do nothing.
    void Destroy();
};
