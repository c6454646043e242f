#pragma once
// The drop-box postman's walk: with the parcel ("walk_3") while he carries it
// in, empty-handed ("walk_1") afterwards, whether he moves or stands.

#include "Map/MapObjects/PersMovableLogic.h"

class DropBoxPostmanMovableLogic : public PersMovableLogic {
public:
    static constexpr const char* WALK_WITH_PARCEL = "walk_3";

    using PersMovableLogic::PersMovableLogic;

    void SetMove(bool move) override;
};
