#pragma once
// One pack of a bank page as the server describes it: its contents, how it is
// sold, its sale label and pictures, and where it stands on the page.

#include "Static/Items/ItemCount.h"
#include "User/BankPacks/UserBankPackItemType.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserBankItem;
class UserOffer;

class UserBankPackItem {
public:
    static constexpr std::string_view IMG_FOLDER = "img/Bank/";

    // Reads a pack and turns its "type" name into Type.
    static UserBankPackItem FromJson(const engine::json::Value& value);
    // Both given, with the same id at the same place.
    static bool IsEqual(const UserBankPackItem* a, const UserBankPackItem* b);

    int Id = 0;
    bool General = false;
    std::string type;
    std::string Icon;
    std::vector<ItemCount> Items;
    std::optional<ItemCount> Price;
    int BankPos = 0;
    int OfferId = 0;
    int Sale = -1;
    std::string SaleKey;
    int AdvertId = 0;
    int more = 0;
    std::string OldProductId;

    int Type = UserBankPackItemType::TYPE_NONE;
    // Index in its array on the bank page.
    int Pos = 0;
    bool IsBig = false;
    // New on its bank page: the bank shows a mark until the window clears it.
    bool Updated = false;

    bool ForReal() const { return Type == UserBankPackItemType::TYPE_PACK_REAL; }
    bool IsAd() const { return Type == UserBankPackItemType::TYPE_ADVERT; }
    bool IsSubmarine() const { return Type == UserBankPackItemType::TYPE_SUBMARINE; }
    bool IsForest() const { return Type == UserBankPackItemType::TYPE_FOREST; }
    bool IsMiniGame() const { return IsSubmarine() || IsForest(); }
    bool IsFree() const { return Type == UserBankPackItemType::TYPE_FREE; }
    // An offer pack whose offer the player has.
    bool IsOffer() const { return Offer() != nullptr; }

    // The player's offer sold through an offer pack, kept once found.
    std::shared_ptr<UserOffer> Offer() const;
    std::string Name() const;
    std::string Desc() const;
    bool NeedSale() const { return Sale >= 0 || !SaleKey.empty(); }
    std::string SaleText() const;
    bool NeedMoreDetailedBtn() const { return more > 0; }
    std::string IconAddressableName() const { return std::string(IMG_FOLDER) + Icon; }
    std::string OfferImgPath() const;
    std::string MiniGameImgPath() const;
    // The bank position of the real-money sale; none for an in-game pack. Kept once found.
    std::shared_ptr<const UserBankItem> BankItem() const;
    // The crossed-out former sale, searched once: a position id, or "<prefix>_<id>".
    std::shared_ptr<const UserBankItem> OldBankItem() const;
    // The bank position's bought item with its count, else the first of Items.
    std::optional<ItemCount> MainItemCount() const;

private:
    mutable std::shared_ptr<UserOffer> _offer;
    mutable std::shared_ptr<const UserBankItem> _bankItem;
    mutable std::shared_ptr<const UserBankItem> _oldBankItem;
    mutable bool _oldBankItemSearched = false;
};

ENGINE_JSON_RECORD(UserBankPackItem);
