// The zoo book: two families a page over the animal and new-animal bookmarks,
// the page counter and arrows, the members drawn or as shadows, and the
// family's reward state before and after the "zoorwrd" answer.

#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/Screens/Zoo/ZooBookItemView.h"
#include "UI/Screens/Zoo/ZooBookPage.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Opens the book over the static family table and checks it on two levels: the page data from
// Pages() and the views built under the carousel's scroll content. The page tests first cut the
// family table down with KeepFamilies, while the reward tests fill the player's expedition and tap
// a family's prize button. A claim's answer has to be queued before the tap, since the tap sends
// the request. The family's view is then read again to see what the answer changed.
class ZooBookWindowTest : public test::ZooWindowFixture {
protected:
    ZooBookWindow* Open()
    {
        Closed = ZooBookWindow::Of();
        Frames(3);
        return Windows->GetOpenWindow<ZooBookWindow>();
    }
    // Each page's two family ids, 0 for none. The ghosts (5) never show.
    static std::vector<std::pair<int, int>> PageFamilies(const ZooBookWindow& book)
    {
        std::vector<std::pair<int, int>> pages;
        for (const auto& page : book.Pages()) {
            // Either side of a page can be null, as the second one is on an odd last page, so each
            // is tested before its id is read.
            pages.emplace_back(page->animal1 ? page->animal1->Id : 0, page->animal2 ? page->animal2->Id : 0);
        }
        return pages;
    }
    // The view of the family on the book's pages.
    static ZooBookItemView* ViewOf(const ZooBookWindow& book, int familyId)
    {
        // Walks the page objects really built in the carousel, not the page data, so the result
        // can be tapped and read. Every child must carry a ZooBookPage, because it is used without
        // a check.
        for (engine::GameObject* page : book.Carousel->GetComponent<engine::ScrollRect>()->Content()->GetGameObject().Children()) {
            auto* content = page->GetComponent<ZooBookPage>();
            for (ZooBookItemView* view : {content->Item1.Get(), content->Item2.Get()}) {
                // A hidden second view has no family, so its type is tested for null before the id
                // is compared.
                if (view != nullptr && view->ZooType() != nullptr && view->ZooType()->Id == familyId) {
                    return view;
                }
            }
        }
        return nullptr;
    }
    // Erases from the shared table in place. A family removed once cannot be brought back by a
    // later call that names it.
    static void KeepFamilies(const std::set<int>& ids)
    {
        erase_if(*Game::Static->ZooTypes->All, [&ids](const auto& entry) { return !ids.contains(entry.first); });
    }

    engine::Promise<void> Closed;
};

TEST_F(ZooBookWindowTest, TwoFamiliesAPageRunOnFromTheAnimalBookmarkIntoTheNewAnimals)
{
    struct Case {
        const char* Name;
        std::set<int> Families;
        std::vector<std::pair<int, int>> Pages;
        std::string Counter;
        bool Right;
    };
    // The order matters: each set is contained in the one before, because KeepFamilies can only
    // remove. Family 5 is kept in the first case to show that it gets no place on a page. With no
    // families the counter still starts at 1, which gives "1/0".
    const Case cases[] = {
        {"three and three", {1, 2, 3, 5, 11, 12, 13}, {{1, 2}, {3, 11}, {12, 13}}, "1/3", true},
        {"odd total", {1, 2, 3, 11}, {{1, 2}, {3, 11}}, "1/2", true},
        {"one family", {2}, {{2, 0}}, "1/1", false},
        {"no family at all", {}, {}, "1/0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KeepFamilies(c.Families);
        ZooBookWindow* book = Open();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(PageFamilies(*book), c.Pages);
        EXPECT_EQ(book->Carousel->PageCount(), static_cast<int>(c.Pages.size()));
        EXPECT_EQ(TextOf(*book, "page"), c.Counter);
        EXPECT_FALSE(Shown(*book, "leftBtn"));
        EXPECT_EQ(Shown(*book, "rightBtn"), c.Right);
        book->Close();
        // Time for the closed book to go, so the next lookup finds the new one.
        Frames(30);
    }
}

TEST_F(ZooBookWindowTest, AnOddLastPageHidesItsSecondView)
{
    KeepFamilies({1, 2, 3});
    ZooBookWindow* book = Open();
    ASSERT_NE(book, nullptr);
    // Three families at two a page make two pages, so child 1 is the last page and holds family 3
    // alone.
    engine::GameObject& last = book->Carousel->GetComponent<engine::ScrollRect>()->Content()->GetGameObject().GetChild(1);
    auto* page = last.GetComponent<ZooBookPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Item1->GetGameObject().ActiveSelf());
    // The second view still exists on such a page; it is switched off and left without a family.
    EXPECT_FALSE(page->Item2->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->Item2->ZooType(), nullptr);
}

TEST_F(ZooBookWindowTest, TheArrowsTurnThePagesAndTheCounterFollows)
{
    ZooBookWindow* book = Open();
    ASSERT_NE(book, nullptr);
    Tap(*book, "rightBtn");
    // Lets the page turn finish before the counter is read.
    Frames(30);
    EXPECT_EQ(TextOf(*book, "page"), "2/3");
    EXPECT_TRUE(Shown(*book, "leftBtn"));
    Tap(*book, "rightBtn");
    Frames(30);
    EXPECT_EQ(TextOf(*book, "page"), "3/3");
    EXPECT_FALSE(Shown(*book, "rightBtn")) << "the last page has no next arrow";
    Tap(*book, "leftBtn");
    Frames(30);
    // CurPage counts from 0, so going back from "3/3" to the second page gives 1.
    EXPECT_EQ(book->CurPage(), 1);
}

TEST_F(ZooBookWindowTest, ACompleteFamilyOffersItsRewardUntilTheAnswerMarksItTaken)
{
    // All four lemurs are owned but only one panda, so the two views show the complete and the
    // incomplete state side by side.
    Zoo(R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1, "201": 1}})");
    ZooBookWindow* book = Open();
    ASSERT_NE(book, nullptr);
    ZooBookItemView* lemurs = ViewOf(*book, LEMURS);
    ZooBookItemView* pandas = ViewOf(*book, PANDAS);
    ASSERT_NE(lemurs, nullptr);
    ASSERT_NE(pandas, nullptr);
    Frames(3);
    EXPECT_EQ(TextOf(*lemurs, "Desc"), "@zoo_book_achieve_desc_complete");
    EXPECT_TRUE(Shown(*lemurs, "PrizeBtn"));
    EXPECT_FALSE(Shown(*lemurs, "Prize"));
    EXPECT_EQ(TextOf(*lemurs, "PrizeBtn/text"), "@got_prize 25");
    EXPECT_EQ(TextOf(*pandas, "Desc"), "@zoo_book_achieve_desc") << "pandas lack three members";
    EXPECT_FALSE(Shown(*pandas, "PrizeBtn"));
    EXPECT_TRUE(Shown(*pandas, "Prize"));
    EXPECT_EQ(Picture(*pandas, "Animal0/AnimalImage"), "img/expedition/animals/island_animal_201");
    // View slots count from 0 while the ids end in 1 to 4: slot 0 shows animal 201, and slot 3
    // shows 204, which is not owned and so appears as a shadow.
    EXPECT_EQ(Picture(*pandas, "Animal3/AnimalImage"), "img/expedition/animals/island_animal_204_shadow");

    // The answer only adds the taken mark for family 1. The owned animals are not repeated and
    // must be kept.
    AnswerWithPlayer(R"("expdtn": {"at": {"1": 1}})");
    Tap(*lemurs, "PrizeBtn");
    // The view must wait for the server; changing it at the tap would show a reward as taken that
    // may yet be refused.
    EXPECT_EQ(TextOf(*lemurs, "Desc"), "@zoo_book_achieve_desc_complete") << "nothing changes before the answer";
    ASSERT_TRUE(RunUntil([&] { return TextOf(*lemurs, "Desc") == "@reward_was_got"; }));
    EXPECT_EQ(Commands(), std::vector<std::string>{"zoorwrd"});
    EXPECT_NE(Server.Requests().back().Body.find(R"("id":1)"), std::string::npos);
    EXPECT_FALSE(Shown(*lemurs, "PrizeBtn"));
    // A taken reward is a third state: neither the button of a complete family nor the plain prize
    // of an incomplete one is shown.
    EXPECT_FALSE(Shown(*lemurs, "Prize"));
}

TEST_F(ZooBookWindowTest, ARefusedClaimLeavesTheFamilyAsItWas)
{
    Zoo(R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1}})");
    ZooBookWindow* book = Open();
    ASSERT_NE(book, nullptr);
    ZooBookItemView* lemurs = ViewOf(*book, LEMURS);
    ASSERT_NE(lemurs, nullptr);
    // The refusal comes with status 200 and an error in the body, so the status alone does not
    // tell success from failure.
    Server.Push({200, R"({"error": "zoorwrd: taken already"})"});
    Tap(*lemurs, "PrizeBtn");
    // Enough frames for the answer to arrive, so the unchanged view below is the result of the
    // refusal and not of waiting too little.
    Frames(20);
    EXPECT_EQ(TextOf(*lemurs, "Desc"), "@zoo_book_achieve_desc_complete");
    EXPECT_TRUE(Shown(*lemurs, "PrizeBtn"));
}

} // namespace
