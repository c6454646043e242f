/*
 * Turns the server's type name into a pack type by an exact, case-sensitive scan of a small table.
 */
#include "User/BankPacks/UserBankPackItemType.h"

#include <array>
#include <utility>

int UserBankPackItemType::GetTypeByString(std::string_view name)
{
    // Two names may share a type: "pack_real" and "pack_dyn_real" both give 2.
    static constexpr std::array<std::pair<std::string_view, int>, 8> names{{
        {"pack", TYPE_PACK},
        {"pack_real", TYPE_PACK_REAL},
        {"pack_dyn_real", TYPE_PACK_REAL},
        {"offer", TYPE_OFFER},
        {"advert", TYPE_ADVERT},
        {"submarine", TYPE_SUBMARINE},
        {"forest", TYPE_FOREST},
        {"free", TYPE_FREE},
    }};
    for (const auto& [text, type] : names) {
        if (text == name) {
            return type;
        }
    }
    return TYPE_NONE;
}
