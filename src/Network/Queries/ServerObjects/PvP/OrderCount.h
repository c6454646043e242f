#pragma once
// A number of deliveries of one contest order; also sent as an airship's load.

#include "engine/json/Mapper.h"

struct OrderCount {
    int OrderId = 0;
    int Count = 0;
};

ENGINE_JSON_RECORD(OrderCount);
