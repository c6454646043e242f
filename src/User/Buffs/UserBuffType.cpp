/*
 * Looks buff kinds up in the ID_STRINGS table in both directions and builds the bonus text of a
 * card from sign, value and unit.
 */
#include "User/Buffs/UserBuffType.h"

#include "Game.h"
#include "Static/Items/ItemBuff.h"

int UserBuffType::GetIdByString(std::string_view name)
{
    for (const auto& [typeName, id] : ID_STRINGS) {
        if (typeName == name) {
            return id;
        }
    }
    return NONE;
}

// CAREER has no table entry, so it gives "".
std::string UserBuffType::GetStringById(int id)
{
    for (const auto& [typeName, typeId] : ID_STRINGS) {
        if (typeId == id) {
            return std::string(typeName);
        }
    }
    return {};
}

bool UserBuffType::NeedGreenBack(int type)
{
    switch (type) {
    case TRAIN:
    case BUSH:
    case TREE:
    case FIELDS:
    case PRODUCTION:
    case FISH_PRODUCTION:
    case DELIVERY_PAUSE:
        return true;
    default:
        return false;
    }
}

std::string UserBuffType::GetPercentIfNeed(const ItemBuff& buff)
{
    const int type = buff.BuffType();
    return type == TRAIN_FILL_BOX || type == MINE ? "" : "%";
}

// The minus marks buffs whose value is shown as a reduction.
std::string UserBuffType::GetBonusSign(const ItemBuff& buff)
{
    const int type = buff.BuffType();
    return type == DELIVERY_PAUSE || type == TRAIN_FILL_BOX || buff.BuffSubType == SUB_ENERGY_SPEED ? "-" : "+";
}

// A TREE buff of 20 reads "+20%", DELIVERY_PAUSE of 50 "-50%", TRAIN_FILL_BOX of 3 "-3" and MINE
// of 2 "+2". The energy speed subtype is handled first because its unit comes from a localized
// text instead of a percent sign.
std::string UserBuffType::GetBonusString(const ItemBuff& buff)
{
    if (buff.BuffSubType == SUB_ENERGY_SPEED) {
        return "-" + Game::Localize("s", {std::to_string(buff.Value)});
    }
    return GetBonusSign(buff) + std::to_string(buff.Value) + GetPercentIfNeed(buff);
}
