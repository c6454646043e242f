#pragma once
// One advantage of a VIP status: its type and the server's value for it.

#include <string>
#include <string_view>

class VipProperty {
public:
    static constexpr std::string_view PATH = "img/offers/content/vip/";
    static constexpr int EXTRA_ORDER_BOARD_COINS = 1;
    static constexpr int EXTRA_ORDER_BOARD_EXP = 2;
    static constexpr int PRODUCTION_ACCELERATION = 3;
    static constexpr int FREE_ADVERTISING = 4;
    static constexpr int EXTRA_BANK_ITEMS = 5;
    static constexpr int EXTRA_ORDER_BOARD_COINS_MULT = 6;
    static constexpr int ENERGY_REGEN = 7;
    static constexpr int MAX_ENERGY = 8;

    VipProperty(int id, float val) : Id(id), Val(val) {}

    int Id = 0;
    float Val = 0.0f;

    // The localised "vip_offer_desc_" and the type.
    std::string Desc() const;
    std::string getIconNew() const { return std::string(PATH) + "icon_" + std::to_string(Id); }
};
