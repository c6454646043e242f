/*
 * Holds its own copy of the service's product details and answers the bank from it, without going
 * back to the service.
 */
#pragma once
// A product of Huawei's purchase service as the bank's windows show it.

#include "Platform/Mobile/Purchases/IHuaweiPurchaseService.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"

#include <string>
#include <utility>

class HuaweiProduct : public IStoreProduct {
public:
    explicit HuaweiProduct(HuaweiProductInfo info) : _info(std::move(info)) {}

    std::string Price() const override { return _info.Price; }
    bool HasTrial() const override
    {
        return _info.PriceType == HuaweiProductInfo::SUBSCRIPTION && !_info.SubPeriod.empty();
    }
    // An empty currency becomes "USD", so a caller never gets an empty code.
    std::string Currency() const override { return _info.Currency.empty() ? std::string("USD") : _info.Currency; }
    std::string Description() const override { return _info.ProductDesc; }
    std::string Title() const override { return _info.SubGroupTitle; }

private:
    HuaweiProductInfo _info;
};
