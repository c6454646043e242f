/*
 * Reads the gift offer's record and finds the pictures for its coin and crystal items. Update
 * passes the indexed positions to the base class's ApplyData, which fills the BankItems and icons
 * that IconNameFor later searches. LoadIconForItem turns the name found there into an asset path
 * through the player's bank and bank packs, and falls back step by step when a link of that chain
 * is absent.
 */
#include "User/Offers/UserOfferDOGift.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferDOGift.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/BankPositions/OfferDOGiftWindow.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* PACK_ICONS_PATH = "img/offers/pack_icons/";

// The first match wins; null packs are skipped, and null is returned when no pack is sold by that
// position.
UserBankPacks::Pack PackOfPosition(const std::vector<UserBankPacks::Pack>& packs, int positionId)
{
    for (const auto& pack : packs) {
        if (pack != nullptr && pack->BankPos == positionId) {
            return pack;
        }
    }
    return nullptr;
}

} // namespace

void UserOfferDOGift::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicBankItems::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferDOGift>(data);
    if (record.Data) {
        ApplyData(*record.Data);
    }
    // A record without a gift keeps the one already held.
    if (record.Gift) {
        gift = *record.Gift;
    }
    // A record the server sends without an activation time is meant to be seen.
    if (!record.Time) {
        NeedShow = true;
    } else if (record.NeedShow) {
        NeedShow = *record.NeedShow;
    }
}

void UserOfferDOGift::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferDOGiftWindow::Of(std::static_pointer_cast<UserOfferDOGift>(shared_from_this()), addLogParams);
}

void UserOfferDOGift::LoadIconForItem(engine::Image* image, const Item* item, const UserBankItem* bankItem) const
{
    if (item == nullptr || bankItem == nullptr) {
        return;
    }
    // Pictures are tried in order: the offers' copy of the pack icon, then the pack's own asset.
    // The item's own icon is used only when no path can be built.
    const auto name = IconNameFor(*item, *bankItem);
    const auto path = name ? GetBankPackIcon(*name, false) : std::nullopt;
    if (!path) {
        IconPlacer::LoadItemImage(image, *item).Done();
        return;
    }
    // The callback holds its own copy of the name, as it may run after this method has returned.
    const std::string fallbackName = *name;
    IconPlacer::LoadFromAssets(image, *path)
        .Then([image, fallbackName](const std::optional<engine::Sprite>& sprite) {
            // A sprite means the first path worked; only an empty result starts the second load.
            if (sprite) {
                return;
            }
            if (const auto fallback = GetBankPackIcon(fallbackName, true)) {
                IconPlacer::LoadFromAssets(image, *fallback).Done();
            }
        })
        .Done();
}

// Goes from bank item to index to name. With position 70 under index 2 and icons[2] holding "a"
// for item 5, bank item 70 and item 5 give "a". Positions are compared by id, so another object
// for the same position still matches.
std::optional<std::string> UserOfferDOGift::IconNameFor(const Item& item, const UserBankItem& bankItem) const
{
    if (!item.IsMoney1() && !item.IsMoney2()) {
        return std::nullopt;
    }
    int index = 0;
    for (const auto& [key, position] : BankItems) {
        if (position != nullptr && position->Id == bankItem.Id) {
            index = key;
            break;
        }
    }
    const auto byItem = icons.find(index);
    if (byItem == icons.end()) {
        return std::nullopt;
    }
    const auto name = byItem->second.find(item.Id);
    return name != byItem->second.end() ? std::optional<std::string>(name->second) : std::nullopt;
}

std::optional<std::string> UserOfferDOGift::GetBankPackIcon(const std::string& icon, bool fromBankPack)
{
    const UserData* user = Game::User.get();
    if (user == nullptr || user->Bank == nullptr || user->BankPacks == nullptr) {
        return std::nullopt;
    }
    std::shared_ptr<UserBankItem> position;
    // The icon name leads to a bank position first, because packs are found by position id.
    for (const auto& [id, candidate] : user->Bank->All) {
        if (candidate != nullptr && candidate->Icon == icon) {
            position = candidate;
            break;
        }
    }
    if (position == nullptr) {
        return std::nullopt;
    }
    // Money packs are searched before crystal packs, so a money pack wins if both lists hold the
    // position.
    UserBankPacks::Pack pack = PackOfPosition(user->BankPacks->MoneyPacks, position->Id);
    if (pack == nullptr) {
        pack = PackOfPosition(user->BankPacks->CrystalPacks, position->Id);
    }
    if (pack == nullptr) {
        return std::nullopt;
    }
    return fromBankPack ? pack->IconAddressableName() : PACK_ICONS_PATH + pack->Icon;
}
