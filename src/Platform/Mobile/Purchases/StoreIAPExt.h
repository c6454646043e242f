#pragma once
// Reads the purchasing service's raw receipt text of a product or an order.

#include "Platform/Mobile/Purchases/PurchaseReceipt.h"
#include "Platform/Mobile/Purchases/StoreOrder.h"
#include "Platform/Mobile/Purchases/StoreProduct.h"

#include <memory>
#include <optional>
#include <string>

class StoreIAPExt {
public:
    StoreIAPExt() = delete;

    static std::optional<PurchaseReceipt> GetPurchaseReceipt(const std::shared_ptr<StoreProduct>& product);
    static std::optional<PurchaseReceipt> GetPurchaseReceipt(const std::shared_ptr<StoreOrder>& order);
    // None, logged, for an empty text or one that is not a receipt.
    static std::optional<PurchaseReceipt> DeserializePurchaseReceipt(
        const std::optional<std::string>& rawReceipt, const std::string& productId, const std::string& transactionId);
};
