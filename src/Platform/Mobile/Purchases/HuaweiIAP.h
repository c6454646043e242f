#pragma once
// The purchase adapter over Huawei AppGallery's purchase service. The game
// creates StoreIAP; this second adapter keeps the base's contract for a
// Huawei build.

#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Platform/Mobile/Purchases/HuaweiProduct.h"
#include "Platform/Mobile/Purchases/IHuaweiPurchaseService.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HuaweiIAP : public AbstractStorePurchases {
public:
    using ServiceSource = std::function<std::shared_ptr<IHuaweiPurchaseService>()>;

    // `obtain` gives the purchase manager on the first Initialise; the default
    // is the Huawei face of this machine's store stand-in.
    explicit HuaweiIAP(ServiceSource obtain = nullptr);

    std::string TAG() const override { return "[HuaweiIAP]: "; }
    void FetchAdditionalProducts(
        const std::vector<ProductDefinition>& needToLoad, Callback successCallback, FailAction failCallback) override;
    void InitiatePurchase(const std::string& productId, std::int32_t bankPosition) override;
    void Initialise() override;
    std::vector<std::string> GetRestoredPayments(const std::vector<std::string>& productIds) override;
    void ProcessingOne(const std::string& productId) override;
    std::shared_ptr<IStoreProduct> GetProduct(const std::string& productId) const override;
    void CheckNotProcessed() override;
    std::vector<std::string> GetNotProcessed() const override;
    void Processing() override;

private:
    void OnBuySucceeded(const HuaweiPurchase& purchase);
    void OnBuyFailed(int code);
    void AddPurchase(const HuaweiPurchase& purchase);
    std::weak_ptr<HuaweiIAP> Weak();
    void Log(const std::string& text) const;

    ServiceSource _obtain;
    std::int32_t _inProcessingCount = 0;
    mutable std::map<std::string, std::shared_ptr<HuaweiProduct>, std::less<>> _mobileProductsCache;
    std::vector<HuaweiPurchase> _productPurchasedList;
    std::shared_ptr<IHuaweiPurchaseService> _hmsIAPManager;
};
