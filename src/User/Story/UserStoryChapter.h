#pragma once
// One chapter of the story: its islands by id, linked in id order, and its
// neighbours among the chapters.

#include "User/Story/UserStoryIsland.h"

#include "engine/json/OrderedMap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

class UserStoryChapters;
struct ServerStoryIsland;

class UserStoryChapter {
public:
    using IslandRecords = engine::json::OrderedMap<int, ServerStoryIsland>;

    UserStoryChapter(int id, UserStoryChapters* chapters) : Id(id), Chapters(chapters) {}
    UserStoryChapter(const UserStoryChapter&) = delete;
    UserStoryChapter& operator=(const UserStoryChapter&) = delete;

    // The ids of a section keyed by id, ascending: chapters and islands link in that order.
    template <class Records>
    static std::vector<int> AscendingKeysOf(const Records& records)
    {
        std::vector<int> keys;
        for (const auto& [key, record] : records) {
            keys.push_back(key);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // Islands in ascending id: existing ones updated, new ones added, the walk linked in order.
    void Update(const IslandRecords& islands);
    std::shared_ptr<UserStoryIsland> GetIslandById(int id) const;
    // Islands in the order they were first added.
    const std::vector<std::shared_ptr<UserStoryIsland>>& IslandsInOrder() const { return _order; }

    std::string Title() const;
    std::string TitleShort() const;
    std::string MapBackPath() const { return "StoryMap/backs/map_" + std::to_string(Id); }
    std::string MapPanelPath() const { return "StoryMap/story_chapter_" + std::to_string(Id); }
    // Every island disabled, also when there is none.
    bool IsDisabled() const;
    void SetPrevious(UserStoryChapter* chapter) { Previous = chapter; }
    void SetNext(UserStoryChapter* chapter) { Next = chapter; }

    int Id;
    UserStoryChapters* Chapters;
    UserStoryChapter* Previous = nullptr;
    UserStoryChapter* Next = nullptr;
    // Island 1; none when the chapter has none.
    UserStoryIsland* FirstUserStoryIsland = nullptr;
    // The highest island of the latest update.
    UserStoryIsland* LastUserStoryIsland = nullptr;
    std::map<int, std::shared_ptr<UserStoryIsland>> Islands;

private:
    std::vector<std::shared_ptr<UserStoryIsland>> _order;
};
