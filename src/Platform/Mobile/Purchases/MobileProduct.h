#pragma once
// A product of the purchasing service as the bank's windows show it.

#include "Platform/Mobile/Purchases/IStoreProduct.h"
#include "Platform/Mobile/Purchases/StoreProduct.h"

#include <memory>
#include <string>
#include <utility>

class MobileProduct : public IStoreProduct {
public:
    explicit MobileProduct(std::shared_ptr<StoreProduct> product) : _product(std::move(product)) {}

    // The store's price text, with the currency signs the game's font lacks written as ISO codes.
    std::string Price() const override;
    bool HasTrial() const override;
    // "USD" without a product.
    std::string Currency() const override;
    std::string Description() const override;
    std::string Title() const override;

private:
    std::shared_ptr<StoreProduct> _product;
};
