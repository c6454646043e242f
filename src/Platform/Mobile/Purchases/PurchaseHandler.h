#pragma once
// Sends the store's purchases to the game server ("payment") and remembers, on
// the device, which bank position each store product was bought for, so that
// a purchase the store completes after a restart still names its position.
// One per purchase adapter, shared by it; main thread only.

#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentRequest.h"
#include "Platform/Mobile/Purchases/PayData.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PurchaseHandler : public std::enable_shared_from_this<PurchaseHandler> {
public:
    using Callback = std::function<void()>;

    // The key of the stored list in the device's settings.
    static constexpr std::string_view PAYMENTS_PREF = "pays";

    virtual ~PurchaseHandler() = default;

    virtual std::string TAG() const { return "[StoreIAP]: "; }

    // --- The stored list

    // Appends the record of a purchase about to start.
    void SaveOriginalBankId(const std::string& gaPosition, std::int32_t originalId);
    // Removes every record of the product.
    void RemovePayments(const std::string& gaPosition);
    // The position of the product's last record that names one; 0 without.
    std::int32_t GetOriginalBankIdByProductIdReverse(const std::string& gaPosition) const;
    // The same, from the first record.
    std::int32_t GetOriginalBankIdByProductId(const std::string& gaPosition) const;
    // An empty list when nothing is stored or the stored text is not the list.
    std::vector<PayData> Load() const;
    void Save(const std::vector<PayData>& list) const;
    void LogPaymentsPref() const;

    // --- Sending a purchase

    // The Google Play, App Store and Windows-store purchase. The loader shows
    // after half a second while the answer is awaited; the answer is applied
    // before `onSuccess` runs. A request that fails runs neither action and
    // keeps the stored records.
    void PurchaseSuccessful(const std::string& productId, std::optional<std::string> signature,
        std::optional<std::string> data, std::optional<std::string> productInfo, std::optional<std::string> transactionId,
        std::optional<std::string> userId, Callback onSuccess, Callback onError);
    void HuaweiPurchaseSuccessful(const std::string& productId, const std::string& orderID,
        const std::string& purchaseToken, Callback onSuccess, Callback onError);
    void RuStorePurchaseSuccessful(const std::string& productId, const std::string& orderID,
        const std::string& purchaseToken, Callback onSuccess, Callback onError);
    // Without a stored record the position is looked up by the product id.
    void ChinaPurchaseSuccessful(const std::string& productId, const std::string& orderID, const std::string& goodsId,
        const std::string& payExtand, Callback onSuccess, Callback onError);
    // This store credits on its own side: nothing is sent.
    void XsollaPurchaseSuccessful(const std::string& productId, const std::string& orderID, Callback onSuccess,
        Callback onError);

    // The referrer of the last purchase started and its parameters; kept, not read.
    std::string referer;
    std::optional<ServerLogs::Params> parametres;
    // The product of the purchase last started or last sent by a store variant.
    std::string lastGAPosition;

private:
    template <class TOperation>
    void SendAlone(const std::string& productId, std::shared_ptr<TOperation> operation,
        std::optional<engine::Promise<void>> hide, Callback onSuccess, Callback onError);
    std::optional<std::string> UniversalPosition(std::int32_t pos) const;
    // The Huawei and RuStore form; the purchase is announced to the server's logs.
    HuaweiPaymentRequest TokenRequest(const std::string& productId, const std::string& orderID, const std::string& purchaseToken);
};
