#pragma once
// The receipt the purchasing service gives for an order: the store's name, the
// transaction and the store's own receipt, read per store.

#include "Platform/Mobile/Purchases/AppStoreReceiptData.h"
#include "Platform/Mobile/Purchases/GooglePlayReceiptData.h"
#include "Platform/Mobile/Purchases/WindowsStoreReceiptData.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct PurchaseReceipt {
    std::string Store;
    std::optional<std::string> TransactionID;
    std::optional<std::string> Payload;

    // None without a payload or when it does not read.
    std::optional<GooglePlayReceiptData> GetGooglePlayReceiptData() const;
    AppStoreReceiptData GetAppStoreReceiptData() const;
    WindowsStoreReceiptData GetWindowsStoreReceiptData() const;
};

ENGINE_JSON_RECORD(PurchaseReceipt);
