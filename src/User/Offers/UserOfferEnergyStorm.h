#pragma once
// The energy storm ("estorm"): a timed discount on energy. While it runs and
// is shown, every map object that costs energy costs its share less; it sells
// nothing, and its icon in the energy panel opens a window with the old and
// the new cost.

#include "User/Offers/UserOffer.h"

#include <string>

class UserOfferEnergyStorm : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconEnergyStorm";

    explicit UserOfferEnergyStorm(int id = 0) : UserOffer(id) {}

    // An example cost the window shows before the discount.
    int OldEnergy = 0;
    // The discount in percent.
    int Percent = 0;
    // 1 - Percent / 100 in single precision; 0 until a record brings the percent.
    float Multiplier = 0.0f;
    // "-", the percent and "%".
    std::string PercentText;

    // ceil(Multiplier × energy), the product in single precision.
    int GetEnergyOutput(int energy) const;
    int NewEnergy() const { return GetEnergyOutput(OldEnergy); }
    // The cost under the current player's storm while it shows; the cost itself otherwise.
    static int PlayerEnergyCost(int energy);

    std::string ClassName() const override { return "UserOfferEnergyStorm"; }
    bool NeedShowIcon() const override { return NeedShow && UserOffer::NeedShowIcon(); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Energy; }
    engine::Vector3 IconScale() const override { return {1.0f, 1.0f, 1.0f}; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    std::string bankRef() const override { return "estorm_"; }
    // Grouped hours, minutes and seconds, two groups; the text of 0 once over.
    std::string TimeLeftString() const override;
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
};
