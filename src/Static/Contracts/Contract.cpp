#include "Static/Contracts/Contract.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

int Contract::GetTime(bool, const UserMapObject*) const
{
    return Time;
}

std::vector<ItemCount> Contract::GetFullDrop() const
{
    std::vector<ItemCount> drop;
    if (auto result = Result()) {
        drop.push_back(*result);
    }
    int exp = GetExp();
    auto expItem = exp > 0 && Game::Static && Game::Static->Items ? Game::Static->Items->Exp() : nullptr;
    if (expItem) {
        drop.emplace_back(expItem, exp);
    }
    return drop;
}

std::string Contract::Name() const
{
    auto result = Result();
    auto item = result ? result->GetItem() : nullptr;
    return item ? item->Name() : std::string();
}

bool Contract::IsAvailableByLevel() const
{
    return Game::User && Game::User->Level && Game::User->Level->Id >= MinPlayerLevel;
}

std::string Contract::GetIconPath() const
{
    if (!Icon2Name.empty()) {
        return "img/icons/" + Icon2Name;
    }
    if (!IconName.empty()) {
        return "img/icons/" + IconName;
    }
    auto shown = ShowResult();
    auto item = shown ? shown->GetItem() : nullptr;
    return item ? item->Icon() : std::string();
}
