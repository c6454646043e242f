#pragma once
// The demolition items offer's window: the bank-position window whose rows
// show how many purchases of each position are left.

#include "UI/Screens/Offers/BankPositions/OfferBaseWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include <memory>
#include <optional>

class UserOfferDemolitionItems;
class WindowsController;

class OfferOfDemolitionItemsWindow : public OfferBaseWindow {
public:
    static constexpr const char* VENDOR_ANIM = "offer_vender_girl";
    static constexpr const char* VENDOR_TABLE_ANIM = "offer_vender_girl_2";
    static constexpr float PETARD_DELAY = 0.63f;

    // Opens above the others, the top window minimised; null when refused.
    static OfferOfDemolitionItemsWindow* Of(
        std::shared_ptr<UserOfferDemolitionItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferOfDemolitionItemsWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferDemolitionItems> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

protected:
    void OnShowPlaySound() override { PlayBookThenPetard(PETARD_DELAY); }
    std::optional<engine::Template> LoadManyPosPrefab() const override;
};
