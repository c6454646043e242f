#pragma once
// A product as the store delivers it once its products are refreshed.

#include <string>

class IStoreProduct {
public:
    virtual ~IStoreProduct() = default;

    // The store's price text, in the player's store currency.
    virtual std::string Price() const = 0;
};
