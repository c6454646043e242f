// The event buttons of the story map: what each state shows, a run-out time
// that reports once and rebuilds the row, the fake zoo button, the new
// event's mark and the tile that stands in for missing art.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/StoryMapWindow/StoryMapFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/Screens/Story/StoryAviaryWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapEventButton.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drives the event buttons through a real map window, with stories whose times are set relative to
// the test clock. OpenWith opens the map, lets its events appear and finds the button that belongs
// to a given story. The tests then move the clock or set a button up again and look at the map's
// row. A rebuilt row holds new buttons, so a pointer found earlier no longer stands for what the
// map shows.
class StoryMapEventButtonTest : public test::StoryMapFixture {
protected:
    // Opens the map and gives the event's button.
    StoryMapEventButton* OpenWith(UserStory& event)
    {
        StoryMapWindow* window = OpenMap();
        Settle();
        Map = window;
        if (window == nullptr) {
            return nullptr;
        }
        // The story is matched by address, so the caller must pass the object held by the user's
        // stories, as Event and Story return it.
        for (const auto& button : window->EventButtons()) {
            if (button.Get() != nullptr && button->UserStory() == &event) {
                return button.Get();
            }
        }
        return nullptr;
    }

    // Set by OpenWith even when no button is found, so a test can read the row or close the map
    // afterwards.
    StoryMapWindow* Map = nullptr;
};

TEST_F(StoryMapEventButtonTest, EachStateShowsItsTextTimeAndBackground)
{
    struct Case {
        const char* Name;
        // Both offsets are seconds from now, and 0 leaves the time unset. An event with no start
        // time that ends in three days therefore counts as running.
        std::int64_t StartIn;
        std::int64_t ComingSoonIn;
        int InitLevel;
        StoryMapEventState State;
        std::string Desc;
        bool Time;
        bool Ticks;
    };
    const Case cases[] = {
        {"level too low", 0, 0, 20, StoryMapEventState::LowLevel, "@need_level_desc", false, false},
        {"announced later", 2 * DAY, DAY, 0, StoryMapEventState::ComingSoon, "@coming_soon", false, true},
        {"starts later", 2 * DAY, 0, 0, StoryMapEventState::Inactive, "@start_from", true, true},
        {"running", 0, 0, 0, StoryMapEventState::Active, "@left_short", true, true},
    };
    int areaId = 871;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each pass takes a fresh area, 871 to 874, so times and viewed marks from an earlier case
        // cannot reach it.
        UserStory& event = Event(areaId++, c.StartIn, 3 * DAY, c.InitLevel);
        event.Time.ComingSoonTime = c.ComingSoonIn != 0 ? NOW + c.ComingSoonIn : 0;
        StoryMapEventButton* button = OpenWith(event);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->CurState(), c.State);
        // Just the start is compared, since the text may go on after the key.
        EXPECT_TRUE(TextOf(*button, "textDesc").starts_with(c.Desc)) << TextOf(*button, "textDesc");
        EXPECT_EQ(Shown(*button, "textTimeLeft"), c.Time);
        EXPECT_EQ(Shown(*button, "backActive"), c.State == StoryMapEventState::Active);
        EXPECT_EQ(Shown(*button, "backInActive"), c.State != StoryMapEventState::Active);
        // An announced event ticks although it shows no time, so the timer is checked apart from
        // the time text.
        EXPECT_EQ(button->TimerDisabled(), !c.Ticks);
        Map->Close();
        Frames(40);
        // The story stays among the user's stories after the map closes, so its end time is
        // cleared before the next case adds another event.
        event.Time.EndTime = 0;
    }
}

TEST_F(StoryMapEventButtonTest, ARunningEventThatEndsReportsOnceAndTheRowIsRebuiltWithoutIt)
{
    Event(871, 0, 3);
    Event(872, 0, 3 * DAY);
    StoryMapEventButton* ending = OpenWith(Story(871));
    ASSERT_NE(ending, nullptr);
    ASSERT_EQ(Map->EventButtons().size(), 2u);
    // Four seconds carry the clock one second past the end of 871, while 872 still has almost
    // three days and must keep its place.
    Tick(4);
    ASSERT_EQ(Map->EventButtons().size(), 1u);
    EXPECT_EQ(Map->EventButtons().front()->UserStory(), &Story(872));
}

TEST_F(StoryMapEventButtonTest, AButtonWhoseTimeIsOutWhenSetUpReportsToTheMapAtOnce)
{
    Event(872, 0, 3 * DAY);
    StoryMapEventButton* button = OpenWith(Story(872));
    ASSERT_NE(button, nullptr);
    // Started yesterday, over an hour ago.
    UserStory& over = Event(871, -DAY, -3600);
    // The finished event is put on a button that belongs to 872. No frame runs before the checks,
    // so the report and the rebuild must happen inside SetData itself.
    button->SetData(&over, Map, false);
    EXPECT_TRUE(button->TimerDisabled());
    // The ended event gets no button in the new row, which leaves the one for 872.
    ASSERT_EQ(Map->EventButtons().size(), 1u);
    EXPECT_NE(Map->EventButtons().front().Get(), button) << "the map rebuilt its row";
}

TEST_F(StoryMapEventButtonTest, TheFakeZooButtonHasNoTextsNeverTicksAndShowsTheZoosAnimals)
{
    FakeLocalizationServices services;
    Game::Localization = std::make_shared<GameLocalization>(services);
    const GameLocalization::Texts texts{{"stand_in_zoo", "Zoo"}};
    Game::Localization->Load(&texts);
    // The zoo must be unavailable before the map opens. No event is made here, so the single
    // button in the row is the fake one.
    ZooUnavailable(true);
    StoryMapWindow* window = OpenMap();
    Settle();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->EventButtons().size(), 1u);
    StoryMapEventButton* fake = window->EventButtons().front().Get();
    ASSERT_TRUE(fake->IsFake());
    const engine::GameObject* tile = Node(*fake, "standIn");
    ASSERT_NE(tile, nullptr) << "the zoo's tile where its art is missing";
    // The sprite's picture path carries the description of the tile, and reading it back gives the
    // label that was drawn.
    const auto standIn = engine::SpriteStandIn::FromPath(tile->GetComponent<engine::Image>()->GetSprite()->PicturePath);
    ASSERT_TRUE(standIn.has_value());
    // A short name is written whole on the tile, not abbreviated.
    EXPECT_EQ(standIn->Label, "Zoo") << "the tile names the zoo, with no story of its own to name it";
    EXPECT_EQ(TextOf(*fake, "textDesc"), "");
    EXPECT_EQ(TextOf(*fake, "textTimeLeft"), "");
    EXPECT_FALSE(fake->OnTimer(false));
    fake->OnClick();
    Frames(3);
    EXPECT_NE(Windows->GetOpenWindow<StoryAviaryWindow>(), nullptr);
    // The localization was made from services that live in this test's scope, so the global is
    // dropped before they go.
    Game::Localization.reset();
}

TEST_F(StoryMapEventButtonTest, ANewEventNotYetViewedCarriesTheMark)
{
    StoryMapEventButton* button = OpenWith(Event(871, 0, 3 * DAY));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shown(*button, "standIn")) << "the event's tile where its art is missing";
    EXPECT_TRUE(Shown(*button, "alarm"));
    // Marking the event as viewed is followed by CheckAlarm, which works out the mark again; the
    // test reads it after both.
    button->SetViewed();
    button->CheckAlarm();
    EXPECT_FALSE(Shown(*button, "alarm"));
}

} // namespace
