#pragma once
// A pack of build tickets for one building, sold for real money ("build"). It
// has no HUD icon: the windows about that building show it in their right
// panel when the pack's ticket upgrades the building.

#include "User/Offers/OfferPackBonus.h"
#include "User/Offers/UserOffer.h"

#include <memory>
#include <optional>
#include <string>

class Item;

class UserOfferBuildObject : public UserOffer, public OfferPackBonus {
public:
    static constexpr std::string_view BANK_REF = "build_";
    static constexpr std::string_view SPRITE_PATH = "img/entities/";

    using UserOffer::UserOffer;

    // The crossed-out old price; none without one.
    BankItemPtr OldBankItem;
    // None while the catalogue lacks the record's item.
    std::shared_ptr<Item> ItemTicket;
    int CountTicket = 0;

    bool HasOldPrice() const { return OldBankItem != nullptr; }
    // The old position's price label; none without one.
    std::optional<std::string> OldPrice() const;
    // The picture of the building the ticket upgrades.
    std::string GetBuildRightSpritePath() const;

    void Update(const nlohmann::ordered_json& data) override;
    std::string bankRef() const override { return std::string(BANK_REF); }
    std::string ClassName() const override { return "UserOfferBuildObject"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
};
