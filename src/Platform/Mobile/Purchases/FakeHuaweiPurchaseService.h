#pragma once
// The Huawei face of this machine's store stand-in: it records every call and
// answers as scripted. By default it starts, knows every product asked for at
// its catalogue tier's price and completes a purchase at once.

#include "Platform/Mobile/Purchases/IHuaweiPurchaseService.h"

#include <map>
#include <string>
#include <vector>

class FakeHuaweiPurchaseService : public IHuaweiPurchaseService {
public:
    FakeHuaweiPurchaseService();

    void SetInitHandlers(Done initialized, Failed failed) override;
    void SetBuyHandlers(std::function<void(const HuaweiPurchase&)> succeeded, std::function<void(int code)> failed) override;
    void Start() override;
    void ObtainProductInfo(const std::vector<std::string>& productIds,
        std::function<void(const std::vector<HuaweiProductInfoResult>&)> success, Failed failure) override;
    std::optional<HuaweiProductInfo> CachedProductInfo(const std::string& productId) const override;
    void BuyProduct(const std::string& productId) override;
    void ObtainOwnedPurchases(std::function<void(const std::vector<HuaweiPurchase>&)> answer) override;
    void ConsumePurchase(const std::string& purchaseToken) override;

    // --- The script

    bool FailStart = false;
    bool FailProductInfo = false;
    // Set: a purchase fails with this pay-status code.
    std::optional<int> BuyFailure;
    std::string OrderPrefix;
    // "Start", "ObtainProductInfo a b", "BuyProduct a", "ObtainOwnedPurchases", "ConsumePurchase t".
    std::vector<std::string> Calls;
    // Bought and not consumed.
    std::vector<HuaweiPurchase> Owned;

private:
    Done _initialized;
    Failed _initFailed;
    std::function<void(const HuaweiPurchase&)> _bought;
    std::function<void(int)> _buyFailed;
    std::map<std::string, HuaweiProductInfo, std::less<>> _products;
    int _orders = 0;
};
