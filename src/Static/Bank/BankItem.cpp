/*
 * Builds a product's id on demand and maps its record to fields.
 */
#include "Static/Bank/BankItem.h"

#include "engine/json/RecordCodec.h"

#include "Static/Bank/UserBank.h"

std::string BankItem::Id() const
{
    // With prefix "p_" and key "7" this gives "p_7", or plain "7" for a real-money product.
    return IsReal ? id : UserBank::IapPrefix() + id;
}

template <>
struct engine::json::Mapping<BankItem> {
    using T = BankItem;
    // The key and IsReal are not read here, so a freshly read item needs SetId before its Id() is
    // usable.
    static constexpr auto Fields = std::make_tuple(
        Field("tier", &T::Tier),
        Field("code", &T::WstoreCode),
        Field("s", &T::IsSubscription));
};

template struct engine::json::RecordCodec<BankItem>;
