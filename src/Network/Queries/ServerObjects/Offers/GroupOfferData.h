#pragma once
// How the HUD presents one offer: kept off the panels, shown in a group, and
// its place among the offer icons.

#include "engine/json/Mapper.h"

struct GroupOfferData {
    bool HideFromPanel = false;
    bool IsGrouping = false;
    int SortId = 0;
};

ENGINE_JSON_RECORD(GroupOfferData);
