// The story-completion window of a flower event's island: the story windows
// open it, rather than the plain one, when a flower offer's day is set on the
// island, with the event's character and title; its text names the island
// and the event, and a character without art shows a tile with its name.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/StoryMapWindow/StoryMapFixture.h"

#include "Localization/GameLocalization.h"
#include "Map/Story/StoryWindows.h"
#include "Static/Story/Quests/EndTask.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "UI/Screens/Offers/FlowerWeek/FW2CompleteWindow.h"
#include "User/Offers/UserOffers.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/Story/UserStory.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class FW2CompleteWindowTest : public test::StoryMapFixture {
protected:
    static constexpr int ISLAND = 101;

    FW2CompleteWindowTest()
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        GameLocalization::Texts texts{
            {"story_complete_desc_fw", "Done: @1 for @2"}, {"fw2_title", "Museum week"}, {"pers_museum", "Curator"}};
        Game::Localization->Load(&texts);
        Game::User->Offers = std::make_shared<UserOffers>();
        _quest = std::make_unique<UserQuestLocation>(std::make_shared<LocationQuest>(), _quests);
        _task = std::make_unique<UserTaskLocation>(std::make_shared<EndTask>(), *_quest);
    }
    ~FW2CompleteWindowTest() override
    {
        Windows->CloseAllScreens();
        Frames(30);
        Game::User->Offers.reset();
        // It reads the services below, which go with the test.
        Game::Localization.reset();
    }

    // A running second flower event whose first day is a task on the island.
    static void FlowerDayOn(int island)
    {
        nlohmann::ordered_json section = {{"42", {{"id", 42}, {"type", "fw2"}, {"tm", 2000000000}, {"stp", 1},
            {"week", {{"1", {{"stm", 1}, {"task", {{"1", {{"cnt", 2}, {"prg", 0},
                {"data", {{"type", "item"}, {"island", island}, {"item", {{"id", 1}, {"cnt", 2}}}}}}}}}}}}}}}};
        Game::User->Offers->Update(&section, false);
    }

    FakeLocalizationServices _services;
    UserQuestsLocation _quests{nullptr, nullptr};
    std::unique_ptr<UserQuestLocation> _quest;
    std::unique_ptr<UserTaskLocation> _task;
};

TEST_F(FW2CompleteWindowTest, AFlowerIslandsEndOpensTheEventsWindowNamingTheIslandAndTheEvent)
{
    struct Case {
        const char* Name;
        int DayIsland;
        bool Flower;
    };
    for (const Case& c : {Case{"a flower day on the island", ISLAND, true}, Case{"a flower day elsewhere", ISLAND + 1, false}}) {
        SCOPED_TRACE(c.Name);
        Game::User->Offers = std::make_shared<UserOffers>();
        FlowerDayOn(c.DayIsland);
        StoryWindows().StoryCompleteWindow(Story(ISLAND), *_task).Done();
        Frames(3);
        auto* flower = dynamic_cast<FW2CompleteWindow*>(Windows->CurrentScreen.Value().Get());
        ASSERT_EQ(flower != nullptr, c.Flower);
        ASSERT_NE(Windows->CurrentScreen.Value().Get(), nullptr) << "some completion window opens";
        if (flower != nullptr) {
            EXPECT_EQ(flower->PersIcon, "museum_neutral");
            EXPECT_EQ(flower->WindowsName, "Museum week");
            EXPECT_EQ(TextOf(*flower, "descTextField"), "Done: " + Story(ISLAND).Title() + " for Museum week");
            ASSERT_TRUE(flower->Pers);
            Frames(5);
            const std::optional<engine::Sprite>& shown = flower->Pers->GetSprite();
            const auto standIn = shown ? engine::SpriteStandIn::FromPath(shown->PicturePath) : std::nullopt;
            EXPECT_EQ(standIn ? standIn->Label : "(none)", "Curator") << "no art: the character's tile with its name";
            EXPECT_EQ(flower->Pers->GetColor().a, 1.0f);
        }
        Windows->CloseAllScreens();
        Frames(30);
    }
}

} // namespace
