// What leaving the balloon window does, since the map's balloon cancels on it:
// a free step hands out its free bomb, any other step or the end form runs the
// close action, once however often the window is closed; what each kind of
// step shows, the row of fireworks, and the two-tap purchase.

#include "game/UI/Screens/RewardWindowFixture.h"
#include "game/UI/WindowsSystem/WindowsFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/GameTime.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Balloon/BalloonWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/GameChecks.h"
#include "User/Map/Balloon/UserBalloonMerged.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Opens the balloon window in two ways and records the actions it calls as strings, so one
// comparison covers which action ran, in what order and how often. The first fixture builds the
// window from a simple builder and looks only at the calls made on leaving. The second uses the
// window's template over a real balloon component with a fixed clock, crystals and a recorder for
// the bank, and looks at what is drawn and bought. In both, the step handed to the window belongs
// to the test and outlives the window's use of it.
class BalloonWindowTest : public WindowsFixture {
protected:
    BalloonWindowTest()
    {
        // The simple builder takes the window's resource path, so these tests do not depend on the
        // template's nodes.
        engine::Resources::Register("Windows/BalloonWindow", windowstest::WindowBuilder);
    }

    static UserBalloonBomb Bomb(int id, bool free, int advertPoint)
    {
        UserBalloonBomb bomb;
        bomb.Id = id;
        bomb.IsFree = free;
        bomb.AdvertPoint = advertPoint;
        return bomb;
    }

    // What the window's actions received: "close", or "bomb <id>" with " ad" for an advert.
    std::vector<std::string> Calls;
    // The action writes into the fixture's Calls, which is why the test clears that list before
    // each case.
    BalloonWindow::CloseAction OnClose() { return [this] { Calls.push_back("close"); }; }
    BalloonWindow::ButtonAction OnButton()
    {
        return [this](UserBalloonBomb& bomb, bool byAd) {
            Calls.push_back("bomb " + std::to_string(bomb.Id) + (byAd ? " ad" : ""));
        };
    }
};

TEST_F(BalloonWindowTest, LeavingTakesAFreeStepsBombElseSendsTheBalloonAwayOnce)
{
    // Expected is the whole record of a case, including whatever the extra Close at its end might
    // add. WithButton false passes a null bomb action.
    struct Case {
        const char* Name;
        std::vector<UserBalloonBomb> Bombs; // none for the end form
        std::function<void(BalloonWindow&)> Act;
        std::vector<std::string> Expected;
        bool WithButton = true;
    };
    // In the last case neither string is expected: a free step with no bomb action must not fall
    // back to the close action, which would send the balloon away.
    const std::vector<Case> cases = {
        {"leaving a free step", {Bomb(1, true, 0)}, [](BalloonWindow& w) { w.OnByeClick(); }, {"bomb 1"}},
        {"leaving a paid step", {Bomb(2, false, 9)}, [](BalloonWindow& w) { w.OnByeClick(); }, {"close"}},
        {"the back key on a free step", {Bomb(1, true, 0)}, [](BalloonWindow& w) { w.Back(); }, {"bomb 1"}},
        {"leaving the end form", {}, [](BalloonWindow& w) { w.OnByeClick(); }, {"close"}},
        {"a free step without a bomb action keeps the balloon", {Bomb(1, true, 0)}, [](BalloonWindow& w) { w.OnByeClick(); },
            {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Calls.clear();
        // The window receives a pointer to this object, so it is declared outside the setup
        // callback and lives until the closing frames have run.
        UserBalloonMerged merged(nullptr, 5);
        merged.Bombs = test.Bombs;
        // The setup callback chooses the form: an empty bomb list stands for the end form, which
        // takes no step and no bomb action.
        BalloonWindow* window = Windows->ScreenChange<BalloonWindow>(true, [&](BalloonWindow& opened) {
            if (test.Bombs.empty()) {
                opened.InitAsDone(OnClose());
            } else {
                opened.Init(&merged, OnClose(), test.WithButton ? OnButton() : nullptr);
            }
        });
        ASSERT_NE(window, nullptr);
        test.Act(*window);
        // Act has already left the window, so this Close checks that the action is not run again.
        window->Close();
        EXPECT_EQ(Calls, test.Expected) << "a second close calls nothing";
        Frames(30);
    }
}

} // namespace

namespace {

// The window from its template over a balloon of three small steps and the big one.
class BalloonWindowDrawTest : public test::RewardWindowFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    BalloonWindowDrawTest()
    {
        // The clock is fixed before the balloon gets its time, so the balloon's time lies exactly
        // ten seconds in the past however long the test takes.
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        // BankWindows has its initializer at its declaration, so it already exists when this
        // constructor body runs. The checks and the tests share the one recorder.
        Game::Checks = std::make_shared<GameChecks>(BankWindows);
        Balloon.Time = NOW - 10;
        // One step of each kind: free, 5 crystals, advert point 9, and 20 crystals. The last step
        // is the one drawn as the big bomb.
        AddStep(1, Bomb(1, true, 0, 0));
        AddStep(2, Bomb(2, false, 0, 5));
        AddStep(3, Bomb(3, false, 9, 0));
        AddStep(4, Bomb(4, false, 0, 20));
    }
    ~BalloonWindowDrawTest() override
    {
        // Checks and the clock are global and would otherwise carry this fixture's recorder and
        // fixed time into the next test.
        Game::Checks.reset();
        GameTime::Reset();
    }

    // Unlike the first fixture's helper, this one sets the parent balloon, so it cannot be static.
    // Zero crystals leave NeedItem untouched, which means the bomb has no price.
    UserBalloonBomb Bomb(int id, bool free, int advertPoint, int crystals)
    {
        UserBalloonBomb bomb;
        bomb.Parent = &Balloon;
        bomb.Id = id;
        bomb.IsFree = free;
        bomb.AdvertPoint = advertPoint;
        if (crystals > 0) {
            bomb.NeedItem = {ItemCount(CRYSTALS, crystals)};
        }
        return bomb;
    }
    // Each step holds exactly one bomb, so the tests can reach it with front().
    void AddStep(int id, UserBalloonBomb bomb) { Balloon.GetOrAdd(id).Bombs = {std::move(bomb)}; }
    // A null step asks for the end form and goes with a null bomb action. One frame runs before
    // the window is returned, so the tests read it after its first update.
    BalloonWindow* Open(UserBalloonMerged* step)
    {
        BalloonWindow* window = BalloonWindow::Of(*Windows, step, [this] { Calls.push_back("close"); },
            step != nullptr ? BalloonWindow::ButtonAction([this](UserBalloonBomb& bomb, bool byAd) {
                Calls.push_back("bomb " + std::to_string(bomb.Id) + (byAd ? " ad" : ""));
            })
                            : nullptr);
        Frame();
        return window;
    }
    // A missing part and an inactive one both give false, so a false result alone does not prove
    // that the part exists.
    template <class T>
    static bool On(const engine::Handle<T>& part)
    {
        return part && part->GetGameObject().ActiveSelf();
    }

    UserMapBalloonComponent Balloon;
    std::shared_ptr<test::RecordingBankWindows> BankWindows = std::make_shared<test::RecordingBankWindows>();
    std::vector<std::string> Calls;
};

TEST_F(BalloonWindowDrawTest, EachKindOfStepShowsItsButtonsAndBubble)
{
    // A null ByeText skips the text check. Bubble also tells the test which of the two text fields
    // should be in use.
    struct Case {
        const char* Name;
        int Step; // 0 for the end form
        bool Buy, Bye, Ad;
        const char* ByeText;
        const char* Bubble;
        bool Row;
    };
    // The advert step has a point but no advert to show, so it is expected to look just like the
    // end form. The big bomb is step 4 yet takes balloon_bomb_text_3, so the text's number is not
    // always the step's id.
    const std::vector<Case> cases = {
        {"a free step", 1, false, true, false, "free_btn", "balloon_bomb_text_1", true},
        {"a paid step", 2, true, false, false, nullptr, "balloon_bomb_text_2", true},
        {"an advert step without an advert", 3, false, true, false, "balloon_end_text", "balloon_end_description", false},
        {"the big bomb", 4, true, false, false, nullptr, "balloon_bomb_text_3", true},
        {"the end form", 0, false, true, false, "balloon_end_text", "balloon_end_description", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        BalloonWindow* window = Open(test.Step > 0 ? &Balloon.Bombs.at(test.Step) : nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(On(window->buttonBuy), test.Buy);
        EXPECT_EQ(On(window->buttonBye), test.Bye);
        EXPECT_EQ(On(window->buttonAd), test.Ad);
        if (test.ByeText != nullptr) {
            EXPECT_EQ(window->buttonBye->Text(), test.ByeText);
        }
        // The end description goes into longText and every other bubble into shortText, so the
        // field to read follows from the expected text.
        const bool endForm = std::string(test.Bubble) == "balloon_end_description";
        EXPECT_EQ(On(window->shortText), !endForm);
        EXPECT_EQ((endForm ? window->longText : window->shortText)->GetText(), test.Bubble);
        EXPECT_EQ(window->fireworksGroup->ActiveSelf(), test.Row);
        // With both actions cleared, closing can call neither of them; this test only looks at the
        // window.
        window->OnClose = nullptr;
        window->OnButton = nullptr;
        window->Close();
        Frames(30);
    }
}

TEST_F(BalloonWindowDrawTest, WithoutTheCharactersArtTheHeadStillShows)
{
    BalloonWindow* window = Open(&Balloon.Bombs.at(1));
    ASSERT_NE(window, nullptr);
    // The sprite is checked after thirty frames, so one that is set some time after opening counts
    // as well.
    Frames(30);
    ASSERT_TRUE(window->avaIcon);
    EXPECT_TRUE(window->avaIcon->GetSprite().has_value()) << "the head beside the bubble is a stand-in";
}

TEST_F(BalloonWindowDrawTest, TheRowDimsAndMarksTheStepsUsedAndEndsWithTheBigBomb)
{
    // The step is marked as done before the window opens, so the row is drawn with it already
    // used.
    Balloon.Bombs.at(1).Bombs.front().End = true;
    BalloonWindow* window = Open(&Balloon.Bombs.at(2));
    ASSERT_NE(window, nullptr);
    // Four steps give three small bombs, because the big one is not counted among them.
    ASSERT_EQ(window->SmallBombsCount(), 3);
    ASSERT_EQ(window->DoneBombs(), 1);
    // A fourth icon is required so that the loop meets at least one surplus icon, which must be
    // switched off.
    ASSERT_GE(window->fireworksIcons.size(), 4u);
    for (std::size_t i = 0; i < window->fireworksIcons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(On(window->fireworksIcons[i]), i < 3);
        if (i < 3) {
            // Index 0 is step 1, the done one: grey and marked. Indexes 1 and 2 are the small
            // steps still to come: normal and unmarked.
            EXPECT_EQ(window->fireworksIcons[i]->Material(), i == 0 ? engine::UiMaterial::Grey : engine::UiMaterial::Normal);
            EXPECT_EQ(On(window->fireworksUsed[i]), i == 0);
        }
    }
    // The big bomb has an image of its own, outside the icon list.
    EXPECT_TRUE(On(window->fireWorkBig));
    // The alphas are read after the entrance has had three seconds, since a value read on the way
    // would not yet be 1.
    Seconds(3);
    EXPECT_FLOAT_EQ(window->fireworksIcons[0]->GetColor().a, 1.0f) << "the entrance has shown the row";
    EXPECT_FLOAT_EQ(window->buttonHolder->Alpha(), 1.0f);
}

TEST_F(BalloonWindowDrawTest, AnIconWithoutAMarkKeepsTheOtherMarksOnTheirIcons)
{
    // The layout is read before the same path is registered again, because the new builder wraps
    // it.
    auto layout = WindowTemplates::ReadLayout("Windows/BalloonWindow");
    ASSERT_TRUE(layout.has_value());
    bool unmarked = false;
    engine::Resources::Register("Windows/BalloonWindow", [layout = std::move(*layout), &unmarked](engine::GameObject& root) {
        layout(root);
        if (engine::GameObject* used = root.Find("dialogHolder/fireworksGroup/0/used")) {
            // Renaming keeps the node but hides it from a search by name. The flag proves that the
            // path was found; without it the test could pass over an unchanged layout.
            used->SetName("gone");
            unmarked = true;
        }
    });
    Balloon.Bombs.at(1).Bombs.front().End = true;
    BalloonWindow* window = Open(&Balloon.Bombs.at(2));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(unmarked);
    // The list must hold an empty entry for the missing mark. If the entry were skipped, the mark
    // of icon 1 would land at index 0 and each later mark would be one place off.
    ASSERT_EQ(window->fireworksUsed.size(), window->fireworksIcons.size());
    EXPECT_FALSE(window->fireworksUsed[0]) << "the first icon has no mark";
    for (std::size_t i = 1; i < window->fireworksIcons.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(window->fireworksUsed[i]);
        // The parent is compared as an object, so a mark that merely exists but belongs to a
        // neighbouring icon fails.
        EXPECT_EQ(window->fireworksUsed[i]->GetGameObject().Parent(), &window->fireworksIcons[i]->GetGameObject());
    }
    EXPECT_FALSE(On(window->fireworksUsed[1])) << "the second step is not done";
}

TEST_F(BalloonWindowDrawTest, BuyingNeedsASecondTapAndTheCrystals)
{
    // Three crystals are fewer than the step's price of 5, so the confirmed purchase must lead to
    // the bank's crystal page.
    SetCount(CRYSTALS, 3);
    BalloonWindow* window = Open(&Balloon.Bombs.at(2));
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/buttonHolder/buttonBuy");
    EXPECT_TRUE(BankWindows->Banks.empty()) << "the first tap only arms the button";
    Press(*window, "Content/buttonHolder/buttonBuy");
    EXPECT_EQ(BankWindows->Banks, std::vector<GameChecksWindows::BankPage>{GameChecksWindows::BankPage::Crystal});
    EXPECT_TRUE(Calls.empty()) << "the window and the balloon stay";
    EXPECT_FALSE(window->WasClose());

    SetCount(CRYSTALS, 12);
    // The earlier taps must not count towards this purchase, so the button is reset and again
    // needs two.
    window->buttonBuy->ResetDoubleClick();
    Press(*window, "Content/buttonHolder/buttonBuy");
    Press(*window, "Content/buttonHolder/buttonBuy");
    // One call without " ad" and without "close": buying closes the window, yet the close action
    // stays silent.
    EXPECT_EQ(Calls, std::vector<std::string>{"bomb 2"}) << "bought, the balloon is not sent away";
    // 12 crystals less the price of 5 leave 7.
    EXPECT_EQ(Items().Get(CRYSTALS, 1), 7);
    EXPECT_TRUE(window->WasClose());
}

} // namespace

TEST_F(BalloonWindowDrawTest, TheRowsFireworksKeepTheirSizeAndStandApart)
{
    BalloonWindow* window = Open(&Balloon.Bombs.at(2));
    ASSERT_NE(window, nullptr);
    std::vector<engine::RectTransform*> shown;
    // Hidden icons are left out, so neighbours in this list are also neighbours in the row.
    for (const auto& icon : window->fireworksIcons) {
        if (On(icon)) {
            shown.push_back(icon->GetGameObject().GetComponent<engine::RectTransform>());
        }
    }
    // The big bomb is a separate field and ends the row, so it is added last; the size and gap
    // checks rely on that order.
    shown.push_back(window->fireWorkBig->GetGameObject().GetComponent<engine::RectTransform>());
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(shown[i], nullptr);
        // The first three are small, 70 wide, and the last is the big one, 100 wide.
        EXPECT_FLOAT_EQ(shown[i]->LocalRect().width, i + 1 < shown.size() ? 70.0f : 100.0f) << "an icon is not stretched";
        if (i > 0) {
            // The left edge of this icon less the right edge of the one before, each taken as its
            // centre plus or minus half its width. With centres at 0 and 80 and widths of 70 that
            // is 45 - 35 = 10.
            const float gap = (shown[i]->AnchoredPosition().x - shown[i]->LocalRect().width / 2)
                - (shown[i - 1]->AnchoredPosition().x + shown[i - 1]->LocalRect().width / 2);
            EXPECT_GT(gap, 0.0f) << "two fireworks touch";
        }
    }
}
