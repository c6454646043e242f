/*
 * Turns the raw receipt text of a product or an order into a PurchaseReceipt. Both
 * GetPurchaseReceipt overloads only pick out the text, product id and transaction id, then hand
 * them to DeserializePurchaseReceipt, which does the parsing. Every failure is logged and comes
 * back as an empty optional.
 */
#include "Platform/Mobile/Purchases/StoreIAPExt.h"

#include "Network/Queries/CredentialMask.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

std::optional<PurchaseReceipt> StoreIAPExt::GetPurchaseReceipt(const std::shared_ptr<StoreProduct>& product)
{
    if (product == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "GetPurchaseReceipt: Product is null");
        return std::nullopt;
    }
    return DeserializePurchaseReceipt(product->Receipt, product->Definition.Id, product->TransactionID);
}

std::optional<PurchaseReceipt> StoreIAPExt::GetPurchaseReceipt(const std::shared_ptr<StoreOrder>& order)
{
    if (order == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "GetPurchaseReceipt: Order is null");
        return std::nullopt;
    }
    // The product id only labels the log lines here, so an empty cart does not change the result.
    const std::string productId = order->Cart.empty() ? std::string() : order->Cart.front();
    // An order without Info takes the same route as an empty receipt: an Info log line, not an
    // Error.
    if (!order->Info) {
        return DeserializePurchaseReceipt(std::nullopt, productId, {});
    }
    return DeserializePurchaseReceipt(order->Info->Receipt, productId, order->Info->TransactionID);
}

std::optional<PurchaseReceipt> StoreIAPExt::DeserializePurchaseReceipt(
    const std::optional<std::string>& rawReceipt, const std::string& productId, const std::string& transactionId)
{
    if (!rawReceipt || rawReceipt->empty()) {
        engine::Log::Write(engine::LogLevel::Info,
            "GetPurchaseReceipt: receipt is null/empty for product=" + productId + "; transaction=" + transactionId);
        return std::nullopt;
    }
    // The receipt text passes through the mask before it is logged.
    engine::Log::Write(engine::LogLevel::Info, "GetPurchaseReceipt: product=" + productId + "; transaction=" + transactionId
            + "; receipt=" + CredentialMask::Mask(*rawReceipt));
    engine::json::Problems problems;
    std::optional<PurchaseReceipt> receipt = engine::json::FromText<PurchaseReceipt>(*rawReceipt, &problems);
    // A receipt that was read but left any problem is refused too; only the first problem is
    // logged.
    if (!receipt || !problems.empty()) {
        const std::string error = problems.empty() ? std::string("not a receipt") : problems.front().ToString();
        engine::Log::Write(engine::LogLevel::Error, "GetPurchaseReceipt: failed to deserialize product=" + productId
                + "; transaction=" + transactionId + "; error=" + error);
        return std::nullopt;
    }
    return receipt;
}
