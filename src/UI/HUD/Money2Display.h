#pragma once
// The premium-currency counter: the coin counter over the player's crystals.

#include "UI/HUD/Money1Display.h"

class Money2Display : public Money1Display {
public:
    std::shared_ptr<Item> MainItem() const override;
    std::string_view SuperOfferWindow() const override { return "BuySuperMoney2Window"; }
    // The crystal bank's packs.
    bool NeedShowNormalAlarm() const override;
    bool NeedShowAdAlarm() const override;
    std::string_view AdPoint() const override { return "bank:money2"; }
    void OpenBank() override;

protected:
    void ListenToSuperOffer(bool listen) override;
};
