// The aviary window of a zoo family: its button by the young ones owned, the
// completion reward and the daily reward's countdown, and the reveal of a young
// one that has just hatched.

#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Map/MapZoo.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Puts animals and reward times into the player's expedition as JSON, opens the window for one
// family and checks the button, the timer and the family picture after some frames. The expedition
// and MapZoo's new-animal id are set before Open, because the window shows its state from them.
// That id is static and would outlive a test, so the destructor puts it back to 0. Time passes in
// two ways: Frames runs the animations, while Seconds also moves the clock that the countdown
// reads.
class ZooAviaryWindowTest : public test::ZooWindowFixture {
protected:
    ZooAviaryWindowTest()
    {
        // The lemurs' family picture: a child with an image per member.
        engine::Resources::Register("img/expedition/AviaryAnimal_1", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            for (int number = 1; number <= 4; ++number) {
                // The names run from animal1 to animal4, and Member() looks them up by the same
                // pattern.
                engine::GameObject& member = engine::GameObject::Create("animal" + std::to_string(number), &root);
                member.AddComponent<engine::Image>();
            }
        });
    }
    ~ZooAviaryWindowTest() override { MapZoo::SET_NEW_ANIMAL_ID(0); }

    ZooAviaryWindow* Open(int family = LEMURS)
    {
        Closed = ZooAviaryWindow::Of(Game::Static->ZooTypes->Get(family));
        Frames(5);
        return Windows->GetOpenWindow<ZooAviaryWindow>();
    }
    // The clock moves first and is marked dirty, so the frames that follow already see the new
    // time. The clock takes whole seconds only: 1.5 would move it by 1 while still running frames
    // for 1.5.
    void Seconds(float seconds)
    {
        Clock += static_cast<std::int64_t>(seconds);
        GameTime::SetDirty();
        Frames(static_cast<int>(seconds / FRAME) + 1);
    }
    // Dereferences both the picture and the found child, so the picture must be loaded and the
    // number must lie between 1 and 4.
    static engine::GameObject& Member(const ZooAviaryWindow& window, int number)
    {
        return *window.FamilyPicture()->Find("animal" + std::to_string(number));
    }
    // An image without a sprite gives an empty path instead of a crash, so a missing picture shows
    // up as a failed comparison.
    static std::string MemberPicture(const ZooAviaryWindow& window, int number)
    {
        const auto& sprite = Member(window, number).GetComponent<engine::Image>()->GetSprite();
        return sprite ? sprite->PicturePath : "";
    }

    engine::Promise<void> Closed;
};

TEST_F(ZooAviaryWindowTest, TheButtonFollowsTheYoungOnesTheRewardAndTheDailyReward)
{
    struct Case {
        const char* Name;
        std::string Expedition;
        int NewAnimal;
        bool Button;
        std::string Text;
        bool Greyed;
        bool Countdown;
    };
    // In the JSON, "a" holds the owned animals, with 101 and 102 as the lemur parents, 103 the boy
    // and 104 the girl. "at" marks a family's completion reward as taken and "dr" is the time of
    // its next daily reward. The last case is due at 1716300090, which is 90 seconds after the
    // test clock's 1716300000.
    const Case cases[] = {
        {"the boy owned, the girl startable", R"({"a": {"101": 1, "102": 1, "103": 1}})", 0, true, "@to_incubator", false,
            false},
        {"the boy owned and the girl just hatched", R"({"a": {"101": 1, "102": 1, "103": 1}})", LEMUR_GIRL, true,
            "@go_for_reward", false, false},
        {"a young one neither owned nor startable", R"({"a": {"101": 1, "102": 1}})", 0, true, "@to_incubator", true,
            false},
        {"the reward taken, the daily one 90 s away", R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1}, "at": {"1": 1},
            "dr": {"1": 1716300090}})", 0, false, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Zoo() adds to the expedition that is there, so without a new one the animals of the
        // previous case would carry over.
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Zoo(c.Expedition);
        MapZoo::SET_NEW_ANIMAL_ID(c.NewAnimal);
        ZooAviaryWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window, "Btn"), c.Button);
        // Text and lock are compared only while the button shows; the last case has no button, and
        // its two values are placeholders.
        if (c.Button) {
            EXPECT_EQ(window->Btn->Text(), c.Text);
            EXPECT_EQ(window->Btn->Locked, c.Greyed);
        }
        EXPECT_EQ(Shown(*window, "TimerCont"), c.Countdown);
        window->Close();
        // Gives the closing window time to go before the next case looks for its own.
        Frames(30);
    }
}

TEST_F(ZooAviaryWindowTest, AGreyedIncubatorButtonShowsTheNotAvailableMessage)
{
    // One parent alone is not enough to breed, so the button is greyed. It still takes the tap and
    // answers it with a message.
    Zoo(R"({"a": {"101": 1}})");
    ZooAviaryWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->CanIncubate());
    Tap(*window, "Btn");
    Frames(3);
    auto* message = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(Windows->GetOpenWindow<ZooAviaryWindow>(), nullptr) << "the aviary stays under it";
}

TEST_F(ZooAviaryWindowTest, TheRewardButtonClosesTheAviaryForTheBook)
{
    // The whole family is owned and there is no "at" entry, so the completion reward is still open
    // and the button leads to it.
    Zoo(R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1}})");
    ZooAviaryWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Tap(*window, "Btn");
    // Checked before any frame runs: the aviary closes within the tap, and the book is looked for
    // a few frames later.
    EXPECT_FALSE(Closed.IsPending());
    Frames(3);
    EXPECT_NE(Windows->GetOpenWindow<ZooBookWindow>(), nullptr);
}

TEST_F(ZooAviaryWindowTest, TheCountdownEndsWithTheDailyRewardAndHidesWhileItsRequestIsInFlight)
{
    Zoo(R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1}, "at": {"1": 1}, "dr": {"1": 1716300090}})");
    ZooAviaryWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "Timer"), "Next gift in 00:01:30");
    // 90 seconds minus 30 leaves one minute.
    Seconds(30);
    EXPECT_EQ(TextOf(*window, "Timer"), "Next gift in 00:01:00");
    // The full 90 seconds have now passed. The timer must hide at exactly zero, not one second
    // later.
    Seconds(60);
    EXPECT_FALSE(Shown(*window, "TimerCont")) << "the daily reward is due";

    window->Close();
    Frames(30);
    // True means the request went out. The test queues no answer for it, so it stays in flight.
    ASSERT_TRUE(Expedition().GetDailyReward(*Game::Static->ZooTypes->Get(LEMURS)));
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(*window, "TimerCont")) << "the reward's request is in flight";
    // Checks again after many updates, so a timer that came back while the request is pending
    // would be noticed.
    Frames(60);
    EXPECT_FALSE(Shown(*window, "TimerCont"));
    // Plays the part of the answer. It carries "dr" alone, and the animals and the taken reward
    // stay as they were. 1716386490 is 86400 seconds after the clock's present 1716300090, hence
    // 24:00:00.
    Zoo(R"({"dr": {"1": 1716386490}})");
    Frames(60);
    EXPECT_TRUE(Shown(*window, "TimerCont")) << "the answer's next time shows";
    EXPECT_EQ(TextOf(*window, "Timer"), "Next gift in 24:00:00");
}

TEST_F(ZooAviaryWindowTest, AJustHatchedYoungOneIsRevealedFromItsShadow)
{
    Zoo(R"({"a": {"101": 1, "102": 1, "103": 1}})");
    MapZoo::SET_NEW_ANIMAL_ID(LEMUR_GIRL);
    ZooAviaryWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->FamilyPicture(), nullptr);
    // The boy was owned before and is drawn from the start, while the girl begins as a shadow
    // although she has already hatched.
    EXPECT_EQ(MemberPicture(*window, 3), "img/expedition/animals/island_animal_103");
    EXPECT_EQ(MemberPicture(*window, 4), "img/expedition/animals/island_animal_104_shadow");
    Frames(15);
    EXPECT_EQ(MapZoo::NEW_ANIMAL_ID, LEMUR_GIRL) << "kept for the first half second";
    float smallest = 1;
    // Steps one frame at a time and keeps the smallest scale, because the low point lasts only a
    // moment and a check at the end would see full size again.
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        smallest = std::min(smallest, Member(*window, 4).GetTransform().LocalScale().x);
    }
    EXPECT_EQ(MapZoo::NEW_ANIMAL_ID, 0);
    // The bound is above zero since a frame need not fall exactly on the smallest size.
    EXPECT_LT(smallest, 0.1f) << "the shadow shrinks away before the picture grows back";
    EXPECT_EQ(MemberPicture(*window, 4), "img/expedition/animals/island_animal_104");
    EXPECT_FLOAT_EQ(Member(*window, 4).GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(window->shineAnimation->ActiveSelf());
    // The shine is moved under the family picture, so it is placed relative to the animals.
    EXPECT_EQ(window->shineAnimation->GetTransform().Parent(), &window->FamilyPicture()->GetTransform());
}

TEST_F(ZooAviaryWindowTest, AYoungOneOfAnotherFamilyIsNotRevealedHere)
{
    Zoo(R"({"a": {"101": 1, "102": 1}})");
    MapZoo::SET_NEW_ANIMAL_ID(PANDA_BOY);
    ZooAviaryWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Longer than the 120 frames in which the reveal test above sees its animal finished, so a
    // reveal would have shown by now.
    Frames(150);
    // The id must survive, or the pandas' own window would have nothing left to reveal.
    EXPECT_EQ(MapZoo::NEW_ANIMAL_ID, PANDA_BOY);
    EXPECT_FALSE(window->shineAnimation->ActiveSelf());
}

} // namespace
