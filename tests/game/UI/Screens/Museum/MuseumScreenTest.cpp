// The museum screen: the bookmarks' collections three a page with the page
// arrows, a tab tapped again, the bookmark kept between openings, and the
// opening from the museum HUD on a completed collection's page.

#include "game/UI/Screens/Museum/MuseumFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Museum/MuseumCollectionItem.h"
#include "UI/Screens/Museum/MuseumCollectionsView.h"
#include "UI/Screens/Museum/MuseumScreen.h"
#include "UI/Screens/Museum/MuseumTabButton.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the museum screen through the window controller and checks which collections its tabs and
// pages present. Open returns the tabs of the screen just opened, and the tests then tap tabs or
// turn the carousel and read the pages back as collection ids. The tabs belong to that screen, so
// after CloseAll they have to be fetched again with a new Open. The last bookmark is kept in a
// static of MuseumTabs and passes from one opening to the next, which some tests rely on and one
// resets between its cases.
class MuseumScreenTest : public test::MuseumFixture {
protected:
    // The defaults are an opening that asks for no particular bookmark or collection. The result
    // is null when no museum screen is open, so callers assert on it before use.
    MuseumTabs* Open(bool fromHud = false, int bookmark = 0, int collection = 0)
    {
        WindowsControllerExtension::OpenMuseumScreen(*Windows, Game::User->UserMuseum, fromHud, bookmark, collection);
        auto* screen = Windows->GetOpenWindow<MuseumScreen>();
        return screen != nullptr ? screen->museumTabs.Get() : nullptr;
    }
    void CloseAll()
    {
        Windows->CloseAllScreensPromise("test", true).Done();
        // Gives the closing time to run before a test opens the screen again or ends.
        Frames(30);
    }
    // The collection ids the page shows.
    static std::vector<int> Shows(const MuseumTabs& tabs, int page)
    {
        std::vector<int> ids;
        const MuseumCollectionsView* view = tabs.Page(page);
        // A page that does not exist yields an empty list instead of a crash.
        for (int i = 0; view != nullptr && i < view->MuseumCollectionItemCount(); ++i) {
            const MuseumCollectionItem* item = view->GetMuseumCollectionItemByIndex(i);
            // Hidden items are skipped because a page keeps its three items even when fewer are
            // filled: the last page of seven collections yields one id.
            if (Shown(item)) {
                ids.push_back(item->UserCollection()->ID);
            }
        }
        return ids;
    }
    static void Tap(MuseumTabs& tabs, int bookmark)
    {
        // Sends the click straight into the button's stream, so no pointer position or frame step
        // is involved.
        tabs.Tab(bookmark)->GetGameObject().GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    }
    static float TabX(const MuseumTabs& tabs, int bookmark)
    {
        return tabs.Tab(bookmark)->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(MuseumScreenTest, SevenCollectionsMakeThreePagesWithArrowsAtTheInnerEnds)
{
    MuseumTabs* tabs = Open();
    ASSERT_NE(tabs, nullptr);
    Frames(2);
    EXPECT_EQ(tabs->SubLastBookmarkID(), 1);
    // Seven collections at three a page split into 3, 3 and 1.
    ASSERT_EQ(tabs->Carousel()->PageCount(), 3);
    EXPECT_EQ(Shows(*tabs, 0).size(), 3u);
    EXPECT_EQ(Shows(*tabs, 2).size(), 1u) << "the last page hides its two other items";
    struct Case {
        int page;
        bool previous;
        bool next;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.page);
        tabs->Carousel()->GoToPage(c.page, true);
        // The arrows are read with no frame stepped in between, so they must follow the page
        // change within the call itself.
        EXPECT_EQ(Shown(tabs->prevButton.Get()), c.previous);
        EXPECT_EQ(Shown(tabs->nextButton.Get()), c.next);
    }
    CloseAll();
}

TEST_F(MuseumScreenTest, OnlyBookmarksHoldingCollectionsShowTheirTabsAndAnEmptyMuseumNoArrows)
{
    struct Case {
        const char* name;
        std::vector<int> available;
        std::vector<bool> tabsShown;
        int selected;
    };
    // No row gives a bookmark more than three collections, so a second page never arises and both
    // arrows stay hidden. In the third row the selection moves to 2, as bookmark 1 has nothing to
    // show.
    const Case cases[] = {
        {"every bookmark", {1, 40, 30}, {true, true, true}, 1},
        {"bookmark 2 empty", {1, 2, 30}, {true, false, true}, 1},
        {"bookmark 1 empty: the first tab shown", {40, 30}, {false, true, true}, 2},
        {"no collection", {}, {false, false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The museum must be replaced before Open, which hands the current one to the screen.
        Game::User->UserMuseum = std::make_shared<UserMuseum>();
        Game::User->UserMuseum->Update(engine::json::Value(), &c.available);
        MuseumTabs* tabs = Open();
        ASSERT_NE(tabs, nullptr);
        Frames(2);
        for (int bookmark = 1; bookmark <= 3; ++bookmark) {
            // Bookmarks count from 1 and the expectations from 0.
            EXPECT_EQ(Shown(tabs->Tab(bookmark)), c.tabsShown[static_cast<std::size_t>(bookmark - 1)]) << "tab " << bookmark;
        }
        EXPECT_EQ(tabs->SubLastBookmarkID(), c.selected);
        EXPECT_FALSE(Shown(tabs->prevButton.Get()));
        EXPECT_FALSE(Shown(tabs->nextButton.Get())) << "one page or none has no next page";
        CloseAll();
        // The third row leaves bookmark 2 selected; without the reset the empty museum after it
        // would not start from 1.
        MuseumTabs::ResetLastBookmarkID();
    }
}

TEST_F(MuseumScreenTest, APagesThreeCollectionsLieInsideTheCarouselWhichHidesTheOtherPages)
{
    MuseumTabs* tabs = Open();
    ASSERT_NE(tabs, nullptr);
    Frames(2);
    engine::GameObject& view = tabs->Carousel()->GetGameObject();
    EXPECT_NE(view.GetComponent<engine::RectMask2D>(), nullptr) << "the next page's collections stay out of sight";
    const auto frame = engine::RectTransform::Ensure(view).WorldCorners();
    const MuseumCollectionsView* page = tabs->Page(0);
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < page->MuseumCollectionItemCount(); ++i) {
        SCOPED_TRACE(i);
        const auto corners = engine::RectTransform::Ensure(page->GetMuseumCollectionItemByIndex(i)->GetGameObject()).WorldCorners();
        // Corner 0 gives the left edge and corner 2 the right, so this checks the width alone, not
        // the height.
        EXPECT_GE(corners[0].x, frame[0].x);
        EXPECT_LE(corners[2].x, frame[2].x);
    }
    CloseAll();
}

TEST_F(MuseumScreenTest, TheShownTabTappedAgainRebuildsNothing)
{
    MuseumTabs* tabs = Open();
    ASSERT_NE(tabs, nullptr);
    // Leaving the first page beforehand makes a rebuild visible, since a freshly filled carousel
    // starts at page 0, as the tap on tab 2 below shows.
    tabs->Carousel()->GoToPage(2, true);
    MuseumCollectionsView* first = tabs->Page(0);
    Tap(*tabs, 1);
    // Compares the page object itself: equal contents in a newly created page would not pass.
    EXPECT_EQ(tabs->Page(0), first);
    EXPECT_EQ(tabs->Carousel()->CurrentPage(), 2) << "the page stays where it was";
    Tap(*tabs, 2);
    EXPECT_EQ(tabs->SubLastBookmarkID(), 2);
    EXPECT_EQ(Shows(*tabs, 0), (std::vector<int>{40, 41, 43}));
    EXPECT_EQ(tabs->Carousel()->CurrentPage(), 0);
    CloseAll();
}

TEST_F(MuseumScreenTest, TheMuseumReopensOnTheBookmarkViewedLast)
{
    MuseumTabs* tabs = Open();
    ASSERT_NE(tabs, nullptr);
    Tap(*tabs, 3);
    CloseAll();
    // The earlier tabs went with the closed screen, so the pointer is taken anew.
    tabs = Open();
    ASSERT_NE(tabs, nullptr);
    // The tabs slide to their places over several frames, and their positions are compared only
    // once they have arrived.
    Frames(30);
    EXPECT_EQ(tabs->SubLastBookmarkID(), 3);
    EXPECT_EQ(Shows(*tabs, 0), (std::vector<int>{30}));
    EXPECT_FLOAT_EQ(TabX(*tabs, 3), tabs->Tab(3)->activatePosX);
    EXPECT_FLOAT_EQ(TabX(*tabs, 1), tabs->Tab(1)->deactivatePosX) << "tab 1 slid to its inactive place";
    CloseAll();
}

TEST_F(MuseumScreenTest, FromTheHudTheScreenTurnsToTheCompletedCollectionsPageOneFrameLater)
{
    MuseumTabs* tabs = Open(true, 2, 42);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->SubLastBookmarkID(), 2);
    // The bookmark is selected at once, but the turn to the page waits, so the target is still the
    // first page here.
    EXPECT_EQ(tabs->Carousel()->TargetPage(), 0);
    Frames(2);
    // Fifth means index 4, and 4 / 3 gives page 1.
    EXPECT_EQ(tabs->Carousel()->TargetPage(), 1) << "collection 42 is fifth in its bookmark";
    // TargetPage changes as soon as the turn begins, while CurrentPage is read after the scroll
    // has had time to finish.
    Frames(60);
    EXPECT_EQ(Shows(*tabs, tabs->Carousel()->CurrentPage()), (std::vector<int>{44, 42, 45}));
    CloseAll();
    // An opening from the HUD is remembered like a tap on a tab, even after the screen has closed.
    EXPECT_EQ(MuseumTabs::LastBookmarkID, 2);
}

TEST_F(MuseumScreenTest, FromTheHudACollectionNoPageHoldsLeavesTheFirstPage)
{
    // Bookmark 2 exists but 99 is in no bookmark, so the delayed turn finds no page to go to.
    MuseumTabs* tabs = Open(true, 2, 99);
    ASSERT_NE(tabs, nullptr);
    Frames(60);
    EXPECT_EQ(tabs->Carousel()->CurrentPage(), 0);
    CloseAll();
}

} // namespace
