#pragma once
// The player's story chapters from "story_areas": chapters and islands in id
// order, linked into one sequence (island 1 of chapter 1, its next islands,
// then chapter 2 and so on), where the player stands on it, and the island
// that rewards an item.

#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"

#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class Item;
class UserStories;
struct ServerStoryIsland;

class UserStoryChapters {
public:
    using Section = engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerStoryIsland>>;

    explicit UserStoryChapters(::UserStories* owner = nullptr) : UserStories(owner) {}
    UserStoryChapters(const UserStoryChapters&) = delete;
    UserStoryChapters& operator=(const UserStoryChapters&) = delete;

    // Nothing without the section. The cached current islands stay until "story_data" recomputes them.
    void Update(const Section* storyAreas);
    std::shared_ptr<UserStoryChapter> GetById(int id) const;
    bool ContainsKey(int id) const { return All.contains(id); }

    // Islands whose completion timer runs or whose end time has passed count as done.
    UserStoryIsland* CurrentStoryIsland();
    // Only complete islands count as done.
    UserStoryIsland* CurrentFirstNotEndedIsland();
    // Walks the sequence from chapter 1's lowest island over the done islands,
    // never into a disabled one; none without a first chapter or island.
    UserStoryIsland* CalculateCurrentIsland(bool considerTimerIsEnded);
    // Chapters in the order they were first added, each chapter's islands likewise.
    const std::vector<std::shared_ptr<UserStoryIsland>>& AllIslands();
    // The first island rewarding the item that is neither passed nor on its completion timer.
    std::shared_ptr<UserStoryIsland> GetStoryIslandByItem(const Item& item);

    ::UserStories* UserStories;
    std::map<int, std::shared_ptr<UserStoryChapter>> All;
    UserStoryChapter* FirstUserStoryChapter = nullptr;
    UserStoryChapter* LastUserStoryChapter = nullptr;

private:
    void LinkChapterBorders();

    std::vector<std::shared_ptr<UserStoryChapter>> _addedOrder;
    // None means not computed yet.
    UserStoryIsland* _currentIsland = nullptr;
    UserStoryIsland* _firstNotEndedIsland = nullptr;
    std::optional<std::vector<std::shared_ptr<UserStoryIsland>>> _allIslands;
};
