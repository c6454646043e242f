#pragma once
// The board skin offer ("board_skin"): one real-money position that sells a
// skin of the order board with the items of its pack and two sale texts.
// Hidden until its show flag is set.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include <string>
#include <vector>

class UserOfferBoardSkin : public UserOffer {
public:
    explicit UserOfferBoardSkin(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferBoardSkin"; }
    bool NeedShowIcon() const override { return IsAvailable() && NeedShow; }
    std::string bankRef() const override { return "board_skin_"; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    ItemCount MainItem;
    std::vector<ItemCount> Items;
    std::string SaleTop;
    // Localisation key of the lower sale text.
    std::string SaleKeyBottom;
};
