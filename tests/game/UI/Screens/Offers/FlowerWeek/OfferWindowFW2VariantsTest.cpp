// The later flower-week windows: how each finds its offer, the fourth's
// chapter that closes the window first and still ends cleanly when its scene
// cannot play, the sixth's week-start tutorial shown once, its empty decor
// without week 4, its sock sounds, its pages' reward titles, and its help frame's shed bonus
// on the seventh page only.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/Offers/FlowerWeek/FlowerWeekWindowFixture.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Localization/GameLocalization.h"
#include "UI/Screens/Offers/FlowerWeek/FW2FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/FW3FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/FW4FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/FW5FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/FW6FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/FlowerWeekFrame.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW3.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW4.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW5.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6Page.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"

#include "engine/render/Audio.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Runs the later windows through the base window's type, repeating one body over a table of
// editions where they should agree and testing an edition alone where it differs. The tables hold
// functions that open a window, so a case is opened only after its offer is in the player's list.
// Looped cases end by closing all screens and running frames, so that the next edition starts on
// an empty stack. Sounds are off this path until HearSounds registers the clips and a recording
// output, which Played then counts.
class OfferWindowFW2VariantsTest : public test::FlowerWeekWindowFixture {
protected:
    static constexpr const char* SOCK_CHANGE = "dino_17_decor_box_qh";
    static constexpr const char* SOCK_CLICK = "vybor_stroenia_obiecta";

    ~OfferWindowFW2VariantsTest() override
    {
        // The output is a member of this fixture, and this body runs before members are destroyed,
        // so the global pointer is cleared while its target still exists.
        Game::Sound = nullptr;
        Game::AudioOutput = nullptr;
    }
    // Sounds play into the recording output from here on.
    void HearSounds()
    {
        Game::AudioOutput = &_output;
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        // Both clips are registered under the address the sound manager builds from their names,
        // each 0.1 s long, before the manager is created.
        for (const char* name : {SOCK_CHANGE, SOCK_CLICK}) {
            engine::Resources::Add(SoundManager::GetSoundUrl(name),
                engine::Asset::Of(std::make_shared<const engine::AudioClip>(
                    engine::AudioClip{SoundManager::GetSoundUrl(name) + ".wav", 0.1, name})));
        }
        engine::GameObject::Create("Sound").AddComponent<SoundManager>();
        Frame();
    }
    int Played(const std::string& name) const
    {
        // Matches the same address plus ".wav" that HearSounds gave the clip; the two must be
        // changed together or the count stays 0.
        return static_cast<int>(std::ranges::count_if(_output.Record(),
            [&name](const auto& clip) { return clip.Clip == SoundManager::GetSoundUrl(name) + ".wav"; }));
    }

private:
    engine::NullAudio _output;
};

TEST_F(OfferWindowFW2VariantsTest, EachEditionFindsItsOfferTheEarlyOnesOnlyWhileAvailable)
{
    struct Case {
        const char* Type;
        std::function<OfferWindowFW2*()> Open;
        bool FoundOnceRemoved;
    };
    // The last value tells whether the window still finds its offer after removal: the second and
    // third editions lose it, the others keep it.
    const std::vector<Case> cases = {
        {"fw2", [this] { return Open<OfferWindowFW2>(); }, false},
        {"fw3", [this] { return Open<OfferWindowFW3>(); }, false},
        {"fw4", [this] { return Open<OfferWindowFW4>(); }, true},
        {"fw5", [this] { return Open<OfferWindowFW5>(); }, true},
        {"fw_ny", [this] { return Open<OfferWindowFW6>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        Game::User->Offers = std::make_shared<UserOffers>();
        // The first event, listed before, is of none of these editions.
        MakeOffer("fw", 1, 30 * 86400, {Week(-100, Days(0, false))}, OFFER_ID + 1);
        auto offer = MakeOffer(c.Type, 1, 30 * 86400, {Week(-100, Days(0, false))});
        OfferWindowFW2* window = c.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->OfferFW(), offer.get());
        EXPECT_EQ(window->Offer(), offer.get());
        // The window is already open, so this tests the lookup made on each call and not what was
        // found on opening.
        offer->SetRemoved();
        EXPECT_EQ(window->OfferFW() == offer.get(), c.FoundOnceRemoved);
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(OfferWindowFW2VariantsTest, TheFourthsChapterClosesTheWindowAndEndsCleanlyWhenItsSceneCannotPlay)
{
    // No home farm, so no event character: the chapter's scene fails.
    MakeOffer("fw4", 1, 30 * 86400, {Week(-100, Days(3, true)), Week(-10, Days(0, false))});
    // The chapter closes the window during the test, so it is held by a handle that can be tested
    // after the object is gone.
    engine::Handle<OfferWindowFW4> window(Open<OfferWindowFW4>());
    ASSERT_TRUE(window);
    Server.Push({200, R"({"responses": [{}]})"});
    TakeSelected(*window);
    // Ends day 4 and opens week 2 in one change, before the reward window closes and the chain
    // reads the offer.
    Change("fw4", {{"stp", 2}, {"week", {{"1", {{"task", {{"4", {{"end", 1}}}}}}}}}});
    auto* reward = Top<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    reward->Close();
    Frames(80);
    EXPECT_TRUE(!window || window->WasClose()) << "the scene plays on the map";
    EXPECT_EQ(Claims(), 1) << "no closing claim while weeks are left";
    // A missing locker counts as not locked. A lock left behind by the failed scene would keep the
    // player's input blocked.
    EXPECT_FALSE(Game::Locker != nullptr && Game::Locker->IsLockedByKey("fw4")) << "the chain let the input go";
    EXPECT_EQ(Top<OfferWindowFW4>(), nullptr);
}

TEST_F(OfferWindowFW2VariantsTest, TheSixthShowsAWeeksStartTutorialOnceAndLeavesItsDecorEmptyWithoutWeekFour)
{
    MakeOffer("fw_ny", 2, 30 * 86400, {Week(-100, Days(4, false)), Week(-10, Days(0, false))});
    // The cast also proves that the type "fw_ny" creates the sixth edition's own offer class,
    // which holds the list of tutorials due.
    auto* offer = dynamic_cast<UserOfferFlowers6*>(Game::User->Offers->GetById(OFFER_ID, false).get());
    ASSERT_NE(offer, nullptr);
    // Week 2 is current, so its entry is the one the window tries on opening.
    offer->needShowStartTutorChapters = {2};
    OfferWindowFW6* window = Open<OfferWindowFW6>();
    ASSERT_NE(window, nullptr);
    Frames(5);
    EXPECT_EQ(offer->needShowStartTutorChapters, std::vector<int>{2})
        << "Santa is not on a farm here: week 2's start tutorial cannot play and stays for a later try";
    ASSERT_TRUE(window->rewardDecor);
    // The offer has just two weeks, so the decor holder exists but stays without children.
    EXPECT_EQ(window->rewardDecor->GetGameObject().ChildCount(), 0u) << "no week 4, no decor";
    Windows->CloseAllScreens();
    Frames(30);
    // Week 1 is not current any more, so its entry must stay untouched when the window opens
    // again.
    offer->needShowStartTutorChapters = {1};
    ASSERT_NE(Open<OfferWindowFW6>(), nullptr);
    EXPECT_EQ(offer->needShowStartTutorChapters, std::vector<int>{1}) << "only the current week's is due";
}

TEST_F(OfferWindowFW2VariantsTest, TheSixthPlaysTheSockChangeOnAClaimAndTheClickOnEveryTapOfAnOpenDay)
{
    // Called before the window opens, so that sounds from opening onwards are recorded too.
    HearSounds();
    // Day 1 is taken, day 2 is done and waiting, and days 3 and 4 are closed.
    MakeOffer("fw_ny", 1, 30 * 86400, {Week(-100, Days(1, true)), Week(3600, Days(0, false))});
    OfferWindowFW6* window = Open<OfferWindowFW6>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->selectedDay->Id, 2);
    // Covers the three states in one pass: the day already selected, an ended day, and a closed
    // one. The last is ignored, which leaves day 1 selected with two clicks heard.
    for (const std::size_t day : {2, 1, 3}) {
        TapBanner(*window, day);
        Frames(30);
    }
    EXPECT_EQ(Played(SOCK_CLICK), 2) << "the selected day and the ended one; not the day not open";
    EXPECT_EQ(window->selectedDay->Id, 1);
    // The taps left the ended day 1 selected, while the day to be claimed is day 2, so the panel
    // is set up again before the take.
    window->TaskPanelSetup(nullptr, false, true).Done();
    Server.Push({200, R"({"responses": [{}]})"});
    TakeSelected(*window);
    // The claimed day is the second, so its record is the one marked as taken.
    Change("fw_ny", {{"week", {{"1", {{"task", {{"2", {{"end", 1}}}}}}}}}});
    auto* reward = Top<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    reward->Close();
    Frames(80);
    EXPECT_EQ(Claims(), 1);
    EXPECT_EQ(Played(SOCK_CHANGE), 1) << "once for the claim";
}

TEST_F(OfferWindowFW2VariantsTest, TheSixthsPagesNameTheirWeeksRewardOrNothing)
{
    // Only week 1 gets a reward; week 2 is written without a "rwrd" entry.
    Json rewarded = Week(-100, Days(0, false));
    rewarded["rwrd"] = Json::array({{{"id", COINS}, {"cnt", 100}}});
    MakeOffer("fw_ny", 1, 30 * 86400, {rewarded, Week(3600, Days(0, false))});
    OfferWindowFW6* window = Open<OfferWindowFW6>();
    ASSERT_NE(window, nullptr);
    // The tabs hold their pages by the base type, and the reward title belongs to the sixth
    // edition's page.
    auto* first = dynamic_cast<OfferWindowFW6Page*>(window->tabs[0].page.Get());
    auto* second = dynamic_cast<OfferWindowFW6Page*>(window->tabs[1].page.Get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Week 2's page is set up by a direct call, so the empty title comes from the setup and not
    // from a page that was never filled.
    second->SetupBanners();
    EXPECT_FALSE(first->rewardName->GetText().empty()) << "the week's first reward";
    EXPECT_TRUE(second->rewardName->GetText().empty()) << "a week without rewards";
}

TEST_F(OfferWindowFW2VariantsTest, TheSixthsHelpFrameShowsTheShedBonusOnItsSeventhPageOnly)
{
    FlowerWeekFrame::Open<FW6FrameTutor>(*Windows).Done();
    auto* frame = Top<FW6FrameTutor>();
    ASSERT_NE(frame, nullptr);
    Frames(10);
    ASSERT_GE(frame->pages.size(), 7u);
    ASSERT_TRUE(frame->UIText);
    EXPECT_TRUE(frame->UIText->GetText().empty());
    // The argument is a step and not a page number: 6 goes from the first page to the seventh, and
    // the -1 below goes back to the sixth.
    frame->ChangePage(6);
    EXPECT_EQ(frame->UIText->GetText(), "+0") << "no shed, no bonus";
    frame->ChangePage(-1);
    // The text must be cleared on leaving the page, not just left unset before reaching it.
    EXPECT_TRUE(frame->UIText->GetText().empty());
}

// Each edition's week tabs read as the player's words, "Week 1" to "Week 4",
// over both the plain and the chosen tab's picture.
TEST_F(OfferWindowFW2VariantsTest, EachEditionsTabsNameTheirWeeks)
{
    FakeLocalizationServices services;
    // The "@1" takes the week's number, so the third tab reads "Week 3".
    const GameLocalization::Texts texts{{"offer_fw_week_tab", "Week @1"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    struct Case {
        const char* Type;
        std::function<OfferWindowFW2*()> Open;
    };
    const std::vector<Case> cases = {
        {"fw2", [this] { return Open<OfferWindowFW2>(); }},
        {"fw3", [this] { return Open<OfferWindowFW3>(); }},
        {"fw4", [this] { return Open<OfferWindowFW4>(); }},
        {"fw5", [this] { return Open<OfferWindowFW5>(); }},
        {"fw_ny", [this] { return Open<OfferWindowFW6>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        Game::User->Offers = std::make_shared<UserOffers>();
        // Two weeks are given but four tabs are checked, so the names must not depend on a week's
        // data.
        MakeOffer(c.Type, 1, 30 * 86400, {Week(-100, Days(0, false)), Week(100, Days(0, false))});
        OfferWindowFW2* window = c.Open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->tabs.size(), 4u);
        for (std::size_t week = 0; week < window->tabs.size(); ++week) {
            const engine::Toggle* tab = window->tabs[week].button.Get();
            ASSERT_NE(tab, nullptr) << week;
            const engine::Handle<engine::Text> name = WindowLayout::TextAt(tab->GetGameObject(), "weekName");
            ASSERT_TRUE(name) << week;
            // The index starts at 0 and the week's number at 1.
            EXPECT_EQ(name->GetText(), "Week " + std::to_string(week + 1));
            // A name placed under a picture that is hidden while its tab is not chosen would have
            // the right text but fail here.
            EXPECT_TRUE(name->GetGameObject().ActiveInHierarchy()) << week;
        }
        Windows->CloseAllScreens();
        Frames(30);
    }
    // The global object was built on local services, so it is released before they go out of
    // scope.
    Game::Localization.reset();
}

// Each edition's guide is titled with its own week's name.
TEST_F(OfferWindowFW2VariantsTest, EachEditionsGuideIsTitledWithItsWeek)
{
    FakeLocalizationServices services;
    const GameLocalization::Texts texts{{"fw2_title", "Museum week"}, {"fw3_title", "Miss Farm week"},
        {"fw4_title", "Archaeology week"}, {"fw5_title", "Zoo week"}, {"fw_ny_title", "New Year weeks"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    // The pointer argument only carries the frame's type into the lambda; callers pass null and it
    // is never dereferenced.
    const auto titleOf = [this](auto* type) {
        using Frame = std::remove_pointer_t<decltype(type)>;
        FlowerWeekFrame::Open<Frame>(*Windows).Done();
        Frames(10);
        Frame* frame = Top<Frame>();
        // A frame that did not open gives an empty handle, so the lookup is never made through a
        // null pointer.
        const engine::Handle<engine::Text> title =
            frame != nullptr ? WindowLayout::TextAt(frame->GetGameObject(), "title") : engine::Handle<engine::Text>{};
        // The text is copied out before the screens close and take the title with them. A missing
        // title returns a readable marker, which shows up in the failed comparison.
        std::string text = title ? title->GetText() : "(no title)";
        Windows->CloseAllScreens();
        Frames(30);
        return text;
    };
    EXPECT_EQ(titleOf(static_cast<FW2FrameTutor*>(nullptr)), "Museum week");
    EXPECT_EQ(titleOf(static_cast<FW3FrameTutor*>(nullptr)), "Miss Farm week");
    EXPECT_EQ(titleOf(static_cast<FW4FrameTutor*>(nullptr)), "Archaeology week");
    EXPECT_EQ(titleOf(static_cast<FW5FrameTutor*>(nullptr)), "Zoo week");
    EXPECT_EQ(titleOf(static_cast<FW6FrameTutor*>(nullptr)), "New Year weeks");
    // As with the tabs, the localization must not outlive the local services it was given.
    Game::Localization.reset();
}

} // namespace
