#pragma once
// The buff kinds: their ids, the catalogue names that pick them, the colour of
// a buff card by kind and the bonus texts shown on the cards.

#include <array>
#include <string>
#include <string_view>
#include <utility>

class ItemBuff;

class UserBuffType {
public:
    static constexpr int NONE = 0;
    static constexpr int CARORDER_MONEY = 1;
    static constexpr int CARORDER_EXP = 2;
    static constexpr int TRAIN = 3;
    static constexpr int BUSH = 4;
    static constexpr int TREE = 5;
    static constexpr int FIELDS = 6;
    static constexpr int PRODUCTION = 7;
    static constexpr int FISH_PRODUCTION = 8;
    static constexpr int DELIVERY_PAUSE = 9;
    static constexpr int MINE = 10;
    static constexpr int DELIVERY = 11;
    static constexpr int TRAIN_FILL_BOX = 12;
    static constexpr int ENERGY = 13;
    // No buff item names it.
    static constexpr int CAREER = 99;

    static constexpr std::string_view SUB_ENERGY_SPEED = "buffenergyspeed";
    static constexpr std::string_view SUB_ENERGY_MAX = "buffenergymax";

    // Catalogue name to id; the first entry of an id names it.
    static constexpr std::array<std::pair<std::string_view, int>, 13> ID_STRINGS{{
        {"carordermoney1", CARORDER_MONEY},
        {"carorderexp", CARORDER_EXP},
        {"bufftrain", TRAIN},
        {"buffbush", BUSH},
        {"bufftree", TREE},
        {"searchcarfree", DELIVERY},
        {"bufffield", FIELDS},
        {"buffproduction", PRODUCTION},
        {"bufffish", FISH_PRODUCTION},
        {"buffsearchcarpause", DELIVERY_PAUSE},
        {"buffmine", MINE},
        {"bufftrainorders", TRAIN_FILL_BOX},
        {"buffenergy", ENERGY},
    }};

    // NONE for a name the table lacks.
    static int GetIdByString(std::string_view name);
    // "" for an id the table lacks.
    static std::string GetStringById(int id);

    static bool NeedPurpleBack(int type) { return type == MINE; }
    static bool NeedBlueBack(int type) { return type == TRAIN_FILL_BOX; }
    static bool NeedPinkBack(int type) { return type == DELIVERY; }
    static bool NeedGreenBack(int type);
    static bool NeedYellowBack(int type) { return type == CARORDER_MONEY || type == CARORDER_EXP; }
    static bool NeedTurquoiseBack(int type) { return type == ENERGY; }

    static std::string GetPercentIfNeed(const ItemBuff& buff);
    static std::string GetBonusSign(const ItemBuff& buff);
    static std::string GetBonusString(const ItemBuff& buff);
};
