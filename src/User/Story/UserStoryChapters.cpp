#include "User/Story/UserStoryChapters.h"

#include "Static/Items/Item.h"

#include <algorithm>

std::shared_ptr<UserStoryIsland> UserStoryChapters::GetStoryIslandByItem(const Item& item) const
{
    const auto found = std::find_if(AllIslands.begin(), AllIslands.end(), [&item](const auto& island) {
        return island != nullptr && island->RewardItem != nullptr && island->RewardItem->Id == item.Id;
    });
    return found != AllIslands.end() ? *found : nullptr;
}
