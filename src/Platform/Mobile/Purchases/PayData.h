#pragma once
// One purchase started through the bank: the store product and the bank
// position it was bought for, kept on the device until the server has answered.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <string>

struct PayData {
    // The bank position id.
    std::int32_t Id = 0;
    // The store product id.
    std::string Pos;
    std::string OrderId;
};

ENGINE_JSON_RECORD(PayData);
