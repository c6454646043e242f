#pragma once
// Google Play's part of a receipt: the purchase data exactly as the store
// signed it, and the store's signature of it.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct GooglePlayReceiptData {
    // Missing when the payload has no signature.
    std::optional<std::string> Signature;
    std::optional<std::string> Data;
};

ENGINE_JSON_RECORD(GooglePlayReceiptData);
