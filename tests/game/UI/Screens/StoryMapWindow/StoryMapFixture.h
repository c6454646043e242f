#pragma once
// The story map's windows on the game's window controller, over the zoo's
// fixture: a player at level 10 with two chapters (island 101, then 201 and
// 202, the aviary key rewarded by 202) as the page templates hold them, event
// stories made to order, a zoo check, and a story controller whose island loads the test holds.

#include "game/UI/Screens/Zoo/ZooWindowFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Map/Story/StoryController.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/Screens/StoryMapWindow/StoryMapChaptersPanelListItem.h"
#include "UI/Screens/StoryMapWindow/StoryMapEventButton.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"

#include <memory>

namespace test {

// Island loads wait for the test; the held one fails when the test lets it go.
class HeldStoryController : public StoryController {
public:
    engine::Promise<void> LoadLocationData(UserStory&, Progress) override
    {
        ++Loads;
        return Held;
    }

    engine::Promise<void> Held;
    int Loads = 0;
};

class StoryMapFixture : public ZooWindowFixture {
protected:
    static constexpr int AVIARY_KEY = 870;
    static constexpr int DAY = 86'400;

    StoryMapFixture()
    {
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "870": {"id": 870, "#id": "aviary_key"}}})"}}));
        SetLevel(10);
        Game::Checks = std::make_shared<GameChecks>();
        Game::StoryController = Controller;
        UpdateStoryAreas(Stories(), {{1, 1, 101}, {2, 1, 201}, {2, 2, 202, AVIARY_KEY}});
        Stories().Chapters.CalculateCurrentIsland(true);
        Stories().Chapters.CalculateCurrentIsland(false);
    }

    ~StoryMapFixture() override
    {
        Game::StoryController.reset();
        Game::Checks.reset();
    }

    static UserStories& Stories() { return *Game::User->UserStories; }
    static UserStory& Story(int areaId) { return Stories().GetUserStory(areaId); }
    static void SetLevel(int level)
    {
        auto reached = std::make_shared<GameLevel>();
        reached->Id = level;
        Game::User->Level = reached;
    }
    // An event story without an island: `startIn` and `endIn` seconds from now (0: not set).
    static UserStory& Event(int areaId, std::int64_t startIn, std::int64_t endIn, int initLevel = 0)
    {
        UserStory& event = Story(areaId);
        event.Time.StartTime = startIn != 0 ? NOW + startIn : 0;
        event.Time.EndTime = endIn != 0 ? NOW + endIn : 0;
        event.Time.InitLevel = initLevel;
        return event;
    }
    // The zoo waits for the first meta event while the key's island is not passed.
    static void ZooUnavailable(bool unavailable) { Game::User->NeedMeta1 = unavailable; }

    StoryMapWindow* OpenMap(UserStory* story = nullptr, bool hand = false)
    {
        StoryMapWindow* window = StoryMapWindow::Of(story, hand);
        Frames(3);
        return window;
    }
    // Past the half second of the start, with the events shown.
    void Settle() { Frames(60); }
    void Tick(int seconds = 1)
    {
        Clock += seconds;
        GameTime::UpdateFromServer(Clock);
        Frames(static_cast<int>(seconds / FRAME) + 1);
    }

    // The pin of the area's island on any page; null when none shows it.
    static StoryMapPipka* Pin(const StoryMapWindow& window, int areaId)
    {
        for (const auto& item : window.ChapterItems()) {
            const auto* pins = item ? item->Pipki() : nullptr;
            for (const auto& pin : pins != nullptr ? *pins : std::vector<engine::Handle<StoryMapPipka>>{}) {
                if (pin && pin->UserStoryIsland() != nullptr && pin->UserStoryIsland()->AreaId == areaId) {
                    return pin.Get();
                }
            }
        }
        return nullptr;
    }

    std::shared_ptr<HeldStoryController> Controller = std::make_shared<HeldStoryController>();
};

} // namespace test
