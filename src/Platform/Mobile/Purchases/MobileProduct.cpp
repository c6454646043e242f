/*
 * Answers the bank's questions from the wrapped store product, and gives neutral values when there
 * is none: empty texts, no trial and "USD".
 */
#include "Platform/Mobile/Purchases/MobileProduct.h"

#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Utils/CurrencyCodeMapper.h"

std::string MobileProduct::Price() const
{
    return _product != nullptr ? CurrencyCodeMapper::CheckCurrencies(_product->Metadata.localizedPriceString) : std::string();
}

bool MobileProduct::HasTrial() const
{
    if (_product == nullptr || _product->Definition.Type != ProductType::Subscription) {
        return false;
    }
    // On iOS a subscription counts as having a trial without a look at its metadata; on Android
    // the store must have given a trial period.
    switch (StoreIAP::Platform) {
    case StorePlatform::IOS:
        return true;
    case StorePlatform::Android:
        return !_product->Metadata.freeTrialPeriod.empty();
    default:
        return false;
    }
}

std::string MobileProduct::Currency() const
{
    // The default covers only a missing product; an empty code in the metadata is returned as it
    // is.
    return _product != nullptr ? _product->Metadata.isoCurrencyCode : std::string("USD");
}

std::string MobileProduct::Description() const
{
    return _product != nullptr ? _product->Metadata.localizedDescription : std::string();
}

std::string MobileProduct::Title() const { return _product != nullptr ? _product->Metadata.localizedTitle : std::string(); }
