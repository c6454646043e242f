/*
 * Builds and refreshes a chapter's islands from its record and links them into a two-way chain.
 * Links are made only between islands of the given record; the step across to a neighbouring
 * chapter is left to UserStoryChapters.
 */
#include "User/Story/UserStoryChapter.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"

#include <algorithm>

void UserStoryChapter::Update(const IslandRecords& islands)
{
    UserStoryIsland* previous = nullptr;
    // Ascending ids make the chain independent of the record's own order: 4, 1, 2 links as 1, 2,
    // 4, gaps included.
    for (const int id : AscendingKeysOf(islands)) {
        auto& island = Islands[id];
        if (island == nullptr) {
            island = std::make_shared<UserStoryIsland>(id, this);
            _order.push_back(island);
        }
        island->Update(islands.find(id)->second);
        if (previous != nullptr) {
            previous->SetNext(island.get());
            island->SetPrevious(previous);
        }
        previous = island.get();
    }
    // The first island is looked up by id 1, not taken as the lowest, while an empty record leaves
    // the last one null. Both raw pointers rely on Islands owning the objects.
    const auto first = GetIslandById(1);
    FirstUserStoryIsland = first.get();
    LastUserStoryIsland = previous;
}

std::shared_ptr<UserStoryIsland> UserStoryChapter::GetIslandById(int id) const
{
    const auto found = Islands.find(id);
    return found != Islands.end() ? found->second : nullptr;
}

std::string UserStoryChapter::Title() const { return Game::Localize("chapter_title_" + std::to_string(Id)); }

std::string UserStoryChapter::TitleShort() const
{
    return Game::Localize("chapter_title_" + std::to_string(Id) + "_short");
}

bool UserStoryChapter::IsDisabled() const
{
    return std::all_of(Islands.begin(), Islands.end(), [](const auto& entry) { return entry.second->IsDisabled; });
}
