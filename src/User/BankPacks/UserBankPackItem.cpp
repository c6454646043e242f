/*
 * Reads a bank pack from JSON and works out what to show and sell for it. FromJson fills the
 * fields and turns the type text into Type, on which the later lookups depend. Offer and BankItem
 * search the current user's data on demand and cache what they find, while OldBankItem searches
 * once and remembers a miss too. MainItemCount builds on BankItem and falls back to the pack's own
 * items.
 */
#include "User/BankPacks/UserBankPackItem.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/json/RecordCodec.h"

#include <charconv>

namespace {

std::optional<int> WholeNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number: "12" gives 12, while "12_a", an empty text or a value too
    // large for an int gives none.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional<int>(number)
                                                                                     : std::nullopt;
}

std::shared_ptr<const UserBankItem> BankPosition(int id)
{
    return Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(id) : nullptr;
}

} // namespace

template <>
struct engine::json::Mapping<UserBankPackItem> {
    using T = UserBankPackItem;
    // The "type" text goes into the lowercase field, which only carries it to FromJson; Type
    // itself is not mapped.
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("general", &T::General),
        Field("type", &T::type),
        Field("icon", &T::Icon),
        Field("items", &T::Items),
        Field("price", &T::Price),
        Field("pos", &T::BankPos),
        Field("offer_id", &T::OfferId),
        Field("sale", &T::Sale),
        Field("sale_key", &T::SaleKey),
        Field("advert_id", &T::AdvertId),
        Field("more", &T::more),
        Field("old_real_pos", &T::OldProductId));
};

template struct engine::json::RecordCodec<UserBankPackItem>;

UserBankPackItem UserBankPackItem::FromJson(const engine::json::Value& value)
{
    UserBankPackItem pack = engine::json::FromJson<UserBankPackItem>(value);
    // The text must be converted before it is cleared on the next line.
    pack.Type = UserBankPackItemType::GetTypeByString(pack.type);
    pack.type.clear();
    return pack;
}

bool UserBankPackItem::IsEqual(const UserBankPackItem* a, const UserBankPackItem* b)
{
    // Two null pointers are not equal. Pos is a different field from BankPos, which is the one
    // read from "pos".
    return a != nullptr && b != nullptr && a->Id == b->Id && a->Pos == b->Pos;
}

std::shared_ptr<UserOffer> UserBankPackItem::Offer() const
{
    // A miss is not remembered, so an offer that appears later is found by a later call.
    if (_offer == nullptr && Type == UserBankPackItemType::TYPE_OFFER && Game::User != nullptr && Game::User->Offers != nullptr) {
        _offer = Game::User->Offers->GetById(OfferId, false);
    }
    return _offer;
}

std::string UserBankPackItem::Name() const { return Game::Localize("bank_pack_title_" + std::to_string(Id)); }

std::string UserBankPackItem::Desc() const { return Game::Localize("bank_pack_desc_" + std::to_string(Id)); }

std::string UserBankPackItem::SaleText() const
{
    // A Sale of 30 without a key reads "30%"; with a key, the number is passed to the localized
    // text.
    return SaleKey.empty() ? std::to_string(Sale) + "%" : Game::Localize(SaleKey, {std::to_string(Sale)});
}

std::string UserBankPackItem::OfferImgPath() const
{
    const std::shared_ptr<UserOffer> offer = Offer();
    return offer != nullptr ? std::string(IMG_FOLDER) + "offer_bank_" + std::to_string(offer->Id) : std::string();
}

std::string UserBankPackItem::MiniGameImgPath() const
{
    // Pack 7 of the submarine game gives IMG_FOLDER followed by "submarine_7"; a pack of neither
    // game has just the id.
    const std::string_view game = IsSubmarine() ? "submarine_" : IsForest() ? "forest_" : "";
    return std::string(IMG_FOLDER) + std::string(game) + std::to_string(Id);
}

std::shared_ptr<const UserBankItem> UserBankPackItem::BankItem() const
{
    // For TYPE_PACK no search is made and the cached pointer is returned as it stands.
    if (Type == UserBankPackItemType::TYPE_PACK || _bankItem != nullptr) {
        return _bankItem;
    }
    const std::shared_ptr<UserOffer> offer = Offer();
    if (offer != nullptr) {
        // An offer takes precedence over BankPos, even when it has no bank items and the result is
        // null.
        _bankItem = offer->BankItems.empty() ? nullptr : offer->BankItems.begin()->second;
    } else {
        _bankItem = BankPosition(BankPos);
    }
    return _bankItem;
}

std::shared_ptr<const UserBankItem> UserBankPackItem::OldBankItem() const
{
    if (OldProductId.empty() || _oldBankItemSearched) {
        return _oldBankItem;
    }
    // Set before the search, so an id that leads nowhere is not looked up again.
    _oldBankItemSearched = true;
    if (const std::optional<int> id = WholeNumber(OldProductId)) {
        _oldBankItem = BankPosition(*id);
        return _oldBankItem;
    }
    const std::size_t cut = OldProductId.find('_');
    if (cut == std::string::npos) {
        return nullptr;
    }
    const std::string_view rest = std::string_view(OldProductId).substr(cut + 1);
    // For "pack_12_old" the part between the underscores gives 12. With a single underscore, as in
    // "pack_12", the search finds no second one and the whole rest is taken.
    const std::optional<int> id = WholeNumber(rest.substr(0, rest.find('_')));
    if (id) {
        // The prefix keeps its underscore: "pack_12_old" passes 12 and "pack_". This item is built
        // here, not taken from the bank.
        _oldBankItem = std::make_shared<const UserBankItem>(*id, OldProductId.substr(0, cut + 1));
    }
    return _oldBankItem;
}

std::optional<ItemCount> UserBankPackItem::MainItemCount() const
{
    const std::shared_ptr<const UserBankItem> position = BankItem();
    if (position != nullptr && position->BuyItem() != nullptr) {
        return ItemCount(position->BuyItem(), position->Count);
    }
    // Reached when there is no bank item or it buys nothing; a pack without items then has no main
    // item.
    return Items.empty() ? std::nullopt : std::optional<ItemCount>(Items.front());
}
