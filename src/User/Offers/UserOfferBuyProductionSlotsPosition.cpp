/*
 * Answers the price and bonus questions of one building's slots pack by combining its own fields
 * with the record its offer keeps under BankItemId. That record is looked up on each call, so a
 * missing offer or record is a normal case here.
 */
#include "User/Offers/UserOfferBuyProductionSlotsPosition.h"

#include "Static/Bank/UserBankItem.h"
#include "User/Offers/UserOfferBuyProductionPositionInfo.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "Utils/Utils.h"

const UserOfferBuyProductionPositionInfo* UserOfferBuyProductionSlotsPosition::Info() const
{
    return Offer != nullptr ? Offer->GetPositionInfo(BankItemId) : nullptr;
}

bool UserOfferBuyProductionSlotsPosition::HasOldPrice() const
{
    const UserOfferBuyProductionPositionInfo* info = Info();
    return info != nullptr && info->OldBankItem != nullptr;
}

std::optional<std::string> UserOfferBuyProductionSlotsPosition::OldPrice() const
{
    const UserOfferBuyProductionPositionInfo* info = Info();
    if (info == nullptr) {
        return std::string();
    }
    return info->OldBankItem != nullptr ? std::optional<std::string>(info->OldBankItem->Label()) : std::nullopt;
}

// The offer's translation key alone is enough, even when neither the pack nor its record has a
// bonus text.
bool UserOfferBuyProductionSlotsPosition::HasBonus() const
{
    if ((Offer != nullptr && !Offer->BonusTranslationKey.empty()) || !Bonus.empty()) {
        return true;
    }
    const UserOfferBuyProductionPositionInfo* info = Info();
    return info != nullptr && !info->Bonus.empty();
}

// The pack's own Bonus wins over the record's. With a key and Bonus "5" the key is localized with
// "5"; without a key the record's text is returned unlocalized.
std::string UserOfferBuyProductionSlotsPosition::GetBonusString() const
{
    const std::string key = Offer != nullptr ? Offer->BonusTranslationKey : std::string();
    if (!key.empty() && !Bonus.empty()) {
        return Utils::Localize(key, {Bonus});
    }
    const UserOfferBuyProductionPositionInfo* info = Info();
    if (info == nullptr) {
        return key.empty() ? std::string() : Utils::Localize(key);
    }
    if (key.empty()) {
        return info->Bonus;
    }
    return Utils::Localize(key, {info->Bonus});
}
