#pragma once
// The new-decor offer ("decor"): one bank position that sells an amount of an
// item together with a new decoration, for a limited time; bought, it ends.
// Its position is the one its record names under "pos".

#include "User/Offers/UserOffer.h"

#include <string>

class UserBankItem;

class UserOfferNewDecor : public UserOffer {
public:
    using UserOffer::UserOffer;

    std::string ClassName() const override { return "UserOfferNewDecor"; }
    std::string bankRef() const override { return "decor_"; }
    void Update(const nlohmann::ordered_json& data) override;
    // Opens the offer's window above the others.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    std::string Title() const override;
    std::string Desc() const override;
    // Buys the position through the store; bought, the offer ends and the icons
    // refresh. Without a position, `onError` runs at once.
    void BuyBankItem(const UserBankItem* item, Callback onComplete, Callback onError) override;
};
