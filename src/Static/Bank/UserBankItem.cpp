/*
 * Turns the ids and numbers of a bank position into what the game shows and sells: catalogue
 * objects, texts, a product id and a price. Results are not stored in the position; each call goes
 * back to the shared Game objects, so one position can answer differently once the profile, the
 * catalogue or the store is there. The label prefers the store's own price and falls back on
 * SnMoney, which may pass through the exchange table.
 */
#include "Static/Bank/UserBankItem.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"
#include "Static/Bank/UserBank.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/GMRCurrency/BankGMRCurrency.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "Utils/TextFormatting.h"

#include <exception>
#include <optional>
#include <string>

namespace {

constexpr std::string_view ROUBLE_NETWORK = "gmr";
// Prices on this network are whole amounts.
constexpr std::string_view WHOLE_PRICE_NETWORK = "rb";
constexpr std::string_view DEFAULT_CURRENCY = "USD";

std::optional<std::string> Network()
{
    return Game::Social != nullptr ? Game::Social->Network : std::nullopt;
}

std::optional<std::string> ProfileCurrency()
{
    const AbstractSocialAdapter* adapter = Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr;
    // Without an adapter or a profile there is no currency; Label then takes "USD", and Exchanged
    // makes no exchange.
    std::optional<SocialProfile> profile = adapter != nullptr ? adapter->GetProfileCached() : std::nullopt;
    return profile ? std::optional(profile->Currency) : std::nullopt;
}

// A rouble price in the player's dollars or euros; none keeps roubles.
std::optional<double> Exchanged(float roubles)
{
    const std::optional<std::string> currency = ProfileCurrency();
    if (!currency || Game::Static == nullptr || Game::Static->BankGMRCurrency == nullptr) {
        return std::nullopt;
    }
    if (*currency == "USD") {
        return Game::Static->BankGMRCurrency->GetUSDForRUB(roubles);
    }
    if (*currency == "EUR") {
        return Game::Static->BankGMRCurrency->GetEURForRUB(roubles);
    }
    // Any other currency, roubles included, ends here, and SnMoney keeps the rouble amount.
    return std::nullopt;
}

} // namespace

std::shared_ptr<Item> UserBankItem::BuyItem() const
{
    // 0 is the default of a position that sells no item, so it is answered without a lookup;
    // BuyDrop and Entity follow the same rule.
    if (buyItemId < 1 || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    return Game::Static->Items->Get(buyItemId);
}

std::shared_ptr<Drop> UserBankItem::BuyDrop() const
{
    if (dropId < 1 || Game::Static == nullptr || Game::Static->Drops == nullptr) {
        return nullptr;
    }
    return Game::Static->Drops->Get(dropId);
}

std::shared_ptr<Entity> UserBankItem::Entity() const
{
    if (EntityId < 1 || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    return Game::Static->Entities->Get(EntityId);
}

std::string UserBankItem::Prefix() const
{
    return prefix.empty() ? UserBank::IapPrefix() : prefix;
}

std::string UserBankItem::Position() const
{
    // Forms the second half of the product id: with prefix "app_", Id 12 gives "app_12", and a
    // universal position "gold" gives "app_gold" whatever the id.
    return UniversalPosition.empty() ? std::to_string(Id) : UniversalPosition;
}

std::shared_ptr<IStoreProduct> UserBankItem::Product() const
{
    if (Game::Mobile == nullptr || Game::Mobile->Purchases == nullptr) {
        return nullptr;
    }
    return Game::Mobile->Purchases->GetProduct(ProductId());
}

std::string UserBankItem::Name() const
{
    return Localized("bank_");
}

std::string UserBankItem::Description() const
{
    return Localized("bank_desc_");
}

std::string UserBankItem::Localized(std::string_view keyPrefix) const
{
    const std::string translated = std::string(keyPrefix) + TranslKey;
    // The empty key is ruled out first, or the bare prefix would be looked up as a text. With key
    // "gold" and Id 7, Name tries "bank_gold" and then falls back to "bank_7".
    if (!TranslKey.empty() && Game::Localization != nullptr && Game::Localization->ContainsKey(translated)) {
        return Game::Localize(translated);
    }
    return Game::Localize(std::string(keyPrefix) + std::to_string(Id));
}

float UserBankItem::SnMoney() const
{
    // No network at all also differs from "gmr", so the price is then returned as the server sent
    // it.
    if (Network() != ROUBLE_NETWORK) {
        return _snMoney;
    }
    const std::optional<double> exchanged = Exchanged(_snMoney);
    return exchanged ? static_cast<float>(*exchanged) : _snMoney;
}

std::string UserBankItem::Label() const
{
    // The store's text is returned as it is, with no exchange or formatting, so profile and
    // network matter only without a product.
    if (std::shared_ptr<IStoreProduct> product = Product()) {
        return product->Price();
    }
    const std::string currency = ProfileCurrency().value_or(std::string(DEFAULT_CURRENCY));
    // Also true without a network; only "rb" goes without the fraction.
    const bool needFract = Network() != WHOLE_PRICE_NETWORK;
    return TextFormatting::GetCurrencyText(SnMoney(), currency, 1.0f, needFract, true);
}

template <>
struct engine::json::Mapping<UserBankItem> {
    using T = UserBankItem;
    // The private _snMoney can be named here because UserBankItem declares this mapping a friend.
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("tier", &T::Tier),
        Field("val", &T::Count),
        Field("bonus_val", &T::Bonus),
        Field("old_value", &T::WasCount),
        Field("soc_val", &T::_snMoney),
        Field("sale", &T::SalePrc),
        Field("drop", &T::dropId),
        Field("item", &T::buyItemId),
        Field("its", &T::BuyItems),
        Field("icon", &T::Icon),
        Field("best", &T::Best),
        Field("action", &T::OfferId),
        Field("period", &T::Period),
        Field("bonus_items", &T::BonusItems),
        Field("entity", &T::EntityId),
        Field("transl", &T::TranslKey),
        Field("prefix", &T::prefix),
        Field("uni_pos", &T::UniversalPosition),
        Field("time", &T::Time));
};

template struct engine::json::RecordCodec<UserBankItem>;

void UserBankItem::GetIcon(engine::Image* image)
{
    if (image == nullptr) {
        return;
    }
    // Network "gmr" gives "img/Bank/bank_money_gmr"; without a network the path ends at the
    // underscore.
    const std::string path = std::string(PATH) + "bank_money_" + Network().value_or(std::string());
    // Both handlers are empty, so a failed load is dropped here and the caller is not told.
    IconPlacer::LoadFromAssets(image, path).Done([](const auto&) {}, [](const std::exception_ptr&) {});
}
