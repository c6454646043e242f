/*
 * Turns the tier that the bank catalogue holds for a product into the price text shown when no
 * store prices it.
 */
#include "Platform/Mobile/Purchases/StoreFakeProduct.h"

#include "Static/Bank/BankItem.h"
#include "Static/Bank/UserBank.h"

#include <cstdio>

std::string StoreFakeProduct::TierPrice(const std::string& productId)
{
    const std::optional<BankItem> item = UserBank::GetBankItemById(productId);
    const double price = item ? item->Tier - 0.01 : 0.99;
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", price);
    return text;
}
