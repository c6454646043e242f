#pragma once
// How a bank pack is sold, by the server's "type" name.

#include <string_view>

class UserBankPackItemType {
public:
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_PACK = 1;
    static constexpr int TYPE_PACK_REAL = 2;
    static constexpr int TYPE_OFFER = 3;
    static constexpr int TYPE_ADVERT = 4;
    static constexpr int TYPE_SUBMARINE = 5;
    static constexpr int TYPE_FOREST = 6;
    static constexpr int TYPE_FREE = 7;

    // TYPE_NONE for a name outside the table.
    static int GetTypeByString(std::string_view name);
};
