// The train's item-search tutorial in the controller's single slot: the train
// order screen brings its window for the item, and a second search tutor
// takes the slot over before that screen opened.

#include "game/GameStartFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorTrainSearchItem.h"
#include "UI/Screens/Train/TrainItemSearchWindowTutor.h"
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Starts two item-search tutorials one after the other and checks that the train orders screen
// then shows a single window, naming the later item. The fixture starts a game and afterwards
// loads the items that the test looks up. SearchWindows filters the open windows by dynamic type,
// so the test can count the tutorial windows and read the description of the one left.
class TutorTrainSearchItemTest : public GameStartFixture {
protected:
    TutorTrainSearchItemTest()
    {
        BuildMainScene();
        UseSettings(::Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // Ids 20 and 21 must exist because the test fetches both, and their names differ so the
        // window text can tell which search survived.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "20": {"id": 20, "#id": "Wheat"}, "21": {"id": 21, "#id": "Flour"}}})"}}));
    }

    std::vector<TrainItemSearchWindowTutor*> SearchWindows() const
    {
        std::vector<TrainItemSearchWindowTutor*> shown;
        for (AbstractWindow* window : Windows->OpenWindows()) {
            if (auto* search = dynamic_cast<TrainItemSearchWindowTutor*>(window)) {
                shown.push_back(search);
            }
        }
        return shown;
    }
};

TEST_F(TutorTrainSearchItemTest, OnlyTheLastSearchShowsItsWindowWhenTheTrainOrdersOpen)
{
    TutorController& tutor = *Game::Tutor();
    tutor.RunSearchItemTutor(std::make_shared<TutorTrainSearchItem>(Game::Static->Items->Get(20)));
    tutor.RunSearchItemTutor(std::make_shared<TutorTrainSearchItem>(Game::Static->Items->Get(21)));
    ASSERT_NE(Windows->ScreenChange<TrainOrdersScreen>(false, nullptr, false), nullptr);
    Frames(3);
    // A hard stop, because front() below is undefined on an empty list.
    ASSERT_EQ(SearchWindows().size(), 1U) << "the first search tutor left with its listener";
    Frames(60);
    ASSERT_NE(SearchWindows().front()->description.Get(), nullptr);
    EXPECT_NE(SearchWindows().front()->description->GetText().find("Flour"), std::string::npos)
        << SearchWindows().front()->description->GetText();

    Windows->CloseAllScreens();
    Frames(30);
    // No tutorial is started between the two openings, so a window here could only come from one
    // still waiting.
    ASSERT_NE(Windows->ScreenChange<TrainOrdersScreen>(false, nullptr, false), nullptr);
    Frames(3);
    EXPECT_TRUE(SearchWindows().empty()) << "the slot was cleared once the window showed";
}

} // namespace
