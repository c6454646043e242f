#pragma once
// A product with fixed values, given where no store is there to price it.

#include "Platform/Mobile/Purchases/IStoreProduct.h"

#include <string>
#include <utility>

class StoreFakeProduct : public IStoreProduct {
public:
    StoreFakeProduct(std::string productId, std::string price) : ProductId(std::move(productId)), _price(std::move(price)) {}

    std::string Price() const override { return _price; }
    bool HasTrial() const override { return false; }
    std::string Currency() const override { return "USD"; }
    std::string Description() const override { return {}; }
    std::string Title() const override { return {}; }

    // "$" and the catalogue tier less a cent, two decimals ("$4.99" for tier 5);
    // "$0.99" for a product the catalogue lacks.
    static std::string TierPrice(const std::string& productId);

    const std::string ProductId;

private:
    std::string _price;
};
