#pragma once
// The achievement offer ("achiev"): one real-money position shown in the
// window of its window type. Its icon and its clock wait for the player's
// first look at the window; bought, it ends at once.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include <cstdint>
#include <string>
#include <vector>

class UserOfferAchiev : public UserOffer {
public:
    static constexpr const char* EXTENSION_WINDOW = "extension";

    explicit UserOfferAchiev(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferAchiev"; }
    bool NeedShowIcon() const override { return Step >= 1 && IsAvailable(); }
    std::string bankRef() const override { return "achiev_"; }
    // The picture under the window type's own folder.
    std::string GetFilePath(const std::string& fileName) const override;
    void Update(const nlohmann::ordered_json& data) override;
    // Only the "extension" type has a window, whose first opening starts the
    // clock; any other type is logged.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    std::string WindowName() const;
    std::string WindowDesc() const;
    // The first opening starts the clock, shows the icon and tells the server; later ones do nothing.
    void OnFirstOpen();
    using UserOffer::BuyBankItem;
    // Buys the position under the referrer of the window that sells it
    // ("achiev_extension_7"); bought, the offer ends. Without a position nothing happens.
    void BuyBankItem(const std::string& referrerPart, Callback onComplete, Callback onError);

    std::string _offerWindowType;
    std::int64_t _duration = 0;
    int Step = 0;
    int _bankPosId = 0;
    std::vector<ItemCount> Items;
    std::string SaleText;
};
