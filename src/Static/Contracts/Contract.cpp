/*
 * Holds what the contract kinds share: the drop a collect gives, the academy's harvest count, the
 * availability checks and the name and icon taken from the result item. The methods go through the
 * virtual Result, ShowResult and GetExp, so a kind that overrides those changes the drop, name and
 * icon too. Player and catalogue state is read from Game on each call and checked for null first.
 */
#include "Static/Contracts/Contract.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Academy/UserAcademy.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

namespace {

std::optional<ItemCount> ContractCountWithAcademyBonus(const std::optional<ItemCount>& itemCount)
{
    return itemCount ? std::optional<ItemCount>(Contract::GetItemCountWithAcademyBonus(*itemCount)) : std::nullopt;
}

bool ContractGivesItem(const std::optional<ItemCount>& given, const Item& item)
{
    return given && given->ItemId == item.Id;
}

} // namespace

bool Contract::Yields(const Item& item) const { return ContractGivesItem(Result(), item); }

bool Contract::YieldsOnStart(const Item& item) const { return ContractGivesItem(_startResult, item); }

int Contract::GetTime(bool, const UserMapObject*) const
{
    return Time;
}

std::vector<ItemCount> Contract::GetFullDrop(bool withBonus) const
{
    std::vector<ItemCount> drop;
    // The result goes in before the experience, and a contract without a result can still give
    // experience alone.
    if (auto result = withBonus ? ResultWithAcademy() : Result()) {
        drop.push_back(*result);
    }
    int exp = GetExp(withBonus);
    // The experience item is looked up only for a positive amount; without an item catalogue the
    // experience is left out of the list.
    auto expItem = exp > 0 && Game::Static && Game::Static->Items ? Game::Static->Items->Exp() : nullptr;
    if (expItem) {
        drop.emplace_back(expItem, exp);
    }
    return drop;
}

ItemCount Contract::GetItemCountWithAcademyBonus(const ItemCount& itemCount)
{
    // The academy's number replaces the count and is not added to it: a count of 5 with a harvest
    // of 7 gives 7. Zero or less means the academy has nothing for the item.
    const auto* academy = Game::User ? Game::User->Academy.get() : nullptr;
    const int harvest = academy ? academy->GetHarvestCountLevel(itemCount.GetItem().get()) : 0;
    if (harvest <= 0) {
        return itemCount;
    }
    ItemCount withBonus = itemCount.Clone();
    withBonus.Count = harvest;
    return withBonus;
}

std::optional<ItemCount> Contract::ResultWithAcademy() const
{
    return ContractCountWithAcademyBonus(Result());
}

std::optional<ItemCount> Contract::ShowResultWithAcademy() const
{
    return ContractCountWithAcademyBonus(ShowResult());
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

bool Contract::IsAvailableByIsland() const
{
    const std::optional<ItemCount> result = Result();
    const std::shared_ptr<Item> item = result && Game::Static && Game::Static->Items ? Game::Static->Items->Get(result->ItemId) : nullptr;
    // A NeedIslandComplete of -1 asks for no island. A contract without a result, or whose item
    // the catalogue does not know, is not held back either.
    if (item == nullptr || item->NeedIslandComplete == -1) {
        return true;
    }
    // Once an island is asked for, a missing player or missing stories count as not completed.
    return Game::User && Game::User->UserStories
        && Game::User->UserStories->GetUserStory(item->NeedIslandComplete).StoryProgress.IsComplete();
}

std::string Contract::GetIconPath() const
{
    if (!Icon2Name.empty()) {
        return "img/icons/" + Icon2Name;
    }
    if (!IconName.empty()) {
        return "img/icons/" + IconName;
    }
    // Uses the shown result and not the real one, so the icon matches what the views present as
    // the yield.
    auto shown = ShowResult();
    auto item = shown ? shown->GetItem() : nullptr;
    return item ? item->Icon() : std::string();
}
