#pragma once
// A product as the purchasing service knows it: its definition, whether it
// can be bought, its receipt and its localised metadata.

#include "Platform/Mobile/Purchases/ProductDefinition.h"

#include <string>

struct StoreProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    // Google Play's own data of the product.
    std::string originalJson;
    std::string subscriptionPeriod;
    std::string freeTrialPeriod;
    std::string introductoryPrice;
    std::string introductoryPricePeriod;
    int introductoryPriceCycles = 0;
};

struct StoreProduct {
    ProductDefinition Definition;
    bool AvailableToPurchase = true;
    std::string Receipt;
    std::string TransactionID;
    StoreProductMetadata Metadata;
};
