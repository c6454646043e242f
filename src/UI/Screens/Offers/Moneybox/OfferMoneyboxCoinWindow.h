#pragma once
// The coin box's window: coin pictures and the help over the six animal pens.

#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCrystalWindow.h"

class OfferMoneyboxCoinWindow : public OfferMoneyboxCrystalWindow {
public:
    static OfferMoneyboxCoinWindow* Of(
        std::shared_ptr<UserOfferMoneyBox> box, const std::optional<ServerLogsParams::Map>& logParams);

    std::string ItemPathMin() const override { return "img/Bank/coins_small"; }
    std::string ItemPathMax() const override { return "img/Bank/free_icon_Money1"; }
    void OnHelpClick() override;
};
