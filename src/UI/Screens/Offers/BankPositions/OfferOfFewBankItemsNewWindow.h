#pragma once
// The window of the item packs offer: the bank-position window with its
// vendor and her price table.

#include "UI/Screens/Offers/BankPositions/OfferBaseWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include <memory>
#include <optional>

class UserOfferOfFewBankItems;
class WindowsController;

class OfferOfFewBankItemsNewWindow : public OfferBaseWindow {
public:
    static constexpr const char* VENDOR_ANIM = "offer_vender_girl";
    static constexpr const char* VENDOR_TABLE_ANIM = "offer_vender_girl_2";
    static constexpr float PETARD_DELAY = 0.63f;

    // Opens above the others, the top window minimised; null when refused.
    static OfferOfFewBankItemsNewWindow* Of(
        std::shared_ptr<UserOfferOfFewBankItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferOfFewBankItemsNewWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferOfFewBankItems> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

protected:
    void OnShowPlaySound() override { PlayBookThenPetard(PETARD_DELAY); }
};
