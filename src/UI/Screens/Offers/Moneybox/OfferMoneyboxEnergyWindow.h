/*
 * Overrides the crystal window's virtual hooks, so filling, countdown and sale run unchanged in
 * the base.
 */
#pragma once
// The energy box's window: energy pictures, plain counts and a one-page
// carousel help.

#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCrystalWindow.h"

class OfferMoneyboxEnergyWindow : public OfferMoneyboxCrystalWindow {
public:
    // A name the box turns into a path through GetFilePath, not a path itself.
    static constexpr const char* HELP_PICTURE = "tutor3";
    static constexpr const char* HELP_TEXT = "moneybox_energy_help_title_1";

    static OfferMoneyboxEnergyWindow* Of(
        std::shared_ptr<UserOfferMoneyBox> box, const std::optional<ServerLogsParams::Map>& logParams);

    std::string ItemPathMin() const override { return "img/Bank/energy_i_1"; }
    std::string ItemPathMax() const override { return "img/Bank/energy_i_6"; }
    void OnHelpClick() override;
    // Used for both the bar's maximum and the reward counter: 1500 shows as "1500".
    std::string GetCountString(int count) const override { return std::to_string(count); }
};
