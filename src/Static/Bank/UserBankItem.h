#pragma once
// One bank position of the current player as the server sends it: what the
// position sells (currency, items, a drop, an entity, a subscription), its
// price in the social network's money and its store product. The product id
// and the price label are worked out from the build's in-app prefix, the
// network and the player's social profile at the time they are asked for.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Drop;
class Entity;
class IStoreProduct;
class Item;

namespace engine {
class Image;
}

class UserBankItem {
public:
    // Prices are shown as text on every network, so no currency icon goes next to them.
    static constexpr bool CurrencyIsText = true;
    // Where the social networks' money icons lie.
    static constexpr std::string_view PATH = "img/Bank/";

    // Loads the social network's money icon into the image.
    static void GetIcon(engine::Image* image);

    UserBankItem() = default;
    UserBankItem(int buyItemId, int count) : Count(count), buyItemId(buyItemId) {}
    // A position standing in for a store product of another prefix ("<prefix>_<number>").
    UserBankItem(int id, std::string prefix) : Id(id), prefix(std::move(prefix)) {}

    // None below 1 or when the catalogue lacks it.
    std::shared_ptr<Item> BuyItem() const;
    std::shared_ptr<Drop> BuyDrop() const;
    std::shared_ptr<::Entity> Entity() const;

    // The position's own prefix, else the build's.
    std::string Prefix() const;
    // The universal position text, else the id in decimal.
    std::string Position() const;
    std::string ProductId() const { return Prefix() + Position(); }
    // The store's product; none without a store or when the store does not know it.
    std::shared_ptr<IStoreProduct> Product() const;

    bool IsSubscription() const { return Time > 0; }
    bool IsBest() const { return Best == 2; }
    bool IsHit() const { return Best == 1; }

    // "bank_" + the translation key when the texts hold it, else "bank_" + the id.
    std::string Name() const;
    // The same with "bank_desc_".
    std::string Description() const;
    // The price in the network's money; a rouble price on "gmr" is shown in the
    // player's dollars or euros when the exchange table has that price.
    float SnMoney() const;
    // The store's price text, else the money amount in the player's currency ("USD" without one).
    std::string Label() const;

    int Id = 0;
    // The store price tier.
    int Tier = 0;
    // The amount the position gives (for currency packs, the currency amount).
    int Count = 0;
    int Bonus = 0;
    int WasCount = 0;
    int SalePrc = 0;
    // Looked up by BuyDrop.
    int dropId = 0;
    // Looked up by BuyItem.
    int buyItemId = 0;
    // What the purchase grants.
    std::vector<ItemCount> BuyItems;
    std::string Icon;
    // 2 marks the best value, 1 a hit.
    int Best = 0;
    // The offer this position belongs to; empty for a plain bank position.
    std::string OfferId;
    // The payment period of a social-network subscription.
    int Period = 0;
    std::vector<ItemCount> BonusItems;
    // Looked up by Entity.
    int EntityId = 0;
    // The suffix of the name and description keys.
    std::string TranslKey;
    // The store product prefix of this position; empty takes the build's.
    std::string prefix;
    // Replaces the id in the store position.
    std::string UniversalPosition;
    // Above 0 the position is a subscription.
    int Time = 0;

private:
    friend struct engine::json::Mapping<UserBankItem>;

    std::string Localized(std::string_view keyPrefix) const;

    float _snMoney = 0;
};

ENGINE_JSON_RECORD(UserBankItem);
