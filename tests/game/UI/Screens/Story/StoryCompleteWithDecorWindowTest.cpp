// The decor a completed story still sells: single purchases and the
// discounted buy-all, each charged once and sent once, the sale badge, and
// the close that warns first.

#include "game/UI/Screens/Story/StoryNoticesFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Story/StoryCompleteWithDecorItemClip.h"
#include "UI/Screens/Story/StoryCompleteWithDecorItemClipView.h"
#include "UI/Screens/Story/StoryCompleteWithDecorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Story/Decor/UserDecorAreaProgress.h"
#include "User/Story/UserStory.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the window that sells a completed story's remaining decorations and checks the money, the
// map store and the commands sent to the server. The constructor fills the shop and the purse,
// Decor loads the three offers with a sale and a price for all, and Open shows the window and
// keeps its promise in Answer. Decor has to come before Open, because a story with no decor record
// settles the promise without a window. Purchases reads the sent requests back as a short list, so
// a test can compare order and number at once.
class StoryCompleteWithDecorWindowTest : public test::StoryNoticesFixture {
protected:
    static constexpr int AREA = 12;
    static constexpr int CRYSTALS_HELD = 100;

    StoryCompleteWithDecorWindowTest()
    {
        // Three decorations locked to the island, 10 crystals each; all three for 25.
        // The bench is also sold, open, from the stock shop (entry 824).
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "824": {"id": 824, "entity": 400, "cnt": 1, "it_in": [{"id": 1, "cnt": 50}]},
            "935": {"id": 935, "entity": 400, "cnt": 1, "it_in": [{"id": 1, "cnt": 50}], "unlock": {"island": 12}},
            "936": {"id": 936, "entity": 410, "cnt": 2, "it_in": [{"id": 1, "cnt": 5}], "unlock": {"island": 12}},
            "937": {"id": 937, "entity": 330, "cnt": 1, "it_in": [{"id": 1, "cnt": 30}], "unlock": {"island": 12}}})");
        // EXPECT is used because the ASSERT macros return from the function and cannot stand in a
        // constructor; the check below then guards the use of the parsed section.
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
        Hold(2, CRYSTALS_HELD);
    }

    // Each offer ties a shop entry and its count to its own price of 10, for example number 2 to
    // two pieces of entry 936. A failed ASSERT here leaves only this helper, and the calling test
    // goes on.
    void Decor(int sale, int allCost = 25)
    {
        const auto record = engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},"story_decor":{"12":{"sale":)"
            + std::to_string(sale) + R"(,"cost":{"id":2,"cnt":)" + std::to_string(allCost) + R"(},"dec":{
                "1":{"id":1,"shop":{"id":935,"cnt":1},"cost":{"id":2,"cnt":10}},
                "2":{"id":2,"shop":{"id":936,"cnt":2},"cost":{"id":2,"cnt":10}},
                "3":{"id":3,"shop":{"id":937,"cnt":1},"cost":{"id":2,"cnt":10}}}}}})");
        ASSERT_TRUE(record.has_value());
        Game::User->Update(*record);
    }
    // Gives null when no window came up, so callers assert on the result before using it.
    StoryCompleteWithDecorWindow* Open()
    {
        Answer = StoryCompleteWithDecorWindow::Of(Story);
        Frames(2);
        return Windows->GetOpenWindow<StoryCompleteWithDecorWindow>();
    }
    // Looked up anew at each call, because a purchase takes a clip out of the list and an older
    // vector would keep pointing at it.
    static std::vector<StoryCompleteWithDecorItemClip*> Clips(const StoryCompleteWithDecorWindow& window)
    {
        return window.ScrollContent->GetGameObject().GetComponentsInChildren<StoryCompleteWithDecorItemClip>(true);
    }
    // The "story_decor_buy" commands sent, each as its "num" or "all".
    std::vector<std::string> Purchases() const
    {
        std::vector<std::string> sent;
        for (const auto& request : Server.Requests()) {
            // One request body may carry several commands, so the search goes on behind each hit.
            for (std::size_t at = request.Body.find("\"story_decor_buy\""); at != std::string::npos;
                 at = request.Body.find("\"story_decor_buy\"", at + 1)) {
                const std::size_t end = request.Body.find('}', at);
                const std::string command = request.Body.substr(at, end - at);
                const std::size_t num = command.find("\"num\":");
                // The text "num": is six characters long and one digit is taken after it, which is
                // enough for the numbers 1 to 3. A command without that field counts as "all".
                sent.push_back(num == std::string::npos ? "all" : command.substr(num + 6, 1));
            }
        }
        return sent;
    }
    // An entity the store does not list counts as 0; the check comes first because at needs an
    // existing key.
    static int Stored(int entityId) { return Game::User->Store->All().contains(entityId) ? Game::User->Store->All().at(entityId) : 0; }

    UserStory Story{AREA, Game::User.get()};
    engine::Promise<bool> Answer;
};

TEST_F(StoryCompleteWithDecorWindowTest, AStoryWithNothingLockedGoesOnWithoutTheWindow)
{
    // Decor was not called, so the story has nothing to sell and the promise must settle by
    // itself.
    Answer = StoryCompleteWithDecorWindow::Of(Story);
    Frames(2);
    EXPECT_FALSE(Answer.IsPending());
    EXPECT_EQ(Windows->GetOpenWindow<StoryCompleteWithDecorWindow>(), nullptr);
}

TEST_F(StoryCompleteWithDecorWindowTest, BuyAllAfterASinglePurchaseIsChargedOnceAtItsLoweredPriceAndSentOnce)
{
    Decor(20);
    StoryCompleteWithDecorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Clips(*window).size(), 3u);
    const StoryCompleteWithDecorItemClipView* view = Clips(*window)[1]->View.Get();
    ASSERT_TRUE(view != nullptr && view->EntityIcon.Get() != nullptr && view->Btn.Get() != nullptr);
    // Both points are read before the taps, since the purchase removes this clip.
    const engine::Vector3 picture = view->EntityIcon.Get()->Position();
    const engine::Vector3 drop = Clips(*window)[1]->DropPoint();
    EXPECT_EQ(drop.x, picture.x) << "the bought decoration flies from its picture";
    EXPECT_EQ(drop.y, picture.y);
    // One purchase takes two taps on the same clip. Together they cost 10 crystals and remove one
    // clip, so a second purchase by the pair would show in the balance.
    Tap(*Clips(*window)[1], "Btn");
    Tap(*Clips(*window)[1], "Btn");
    EXPECT_EQ(Held(2), CRYSTALS_HELD - 10);
    EXPECT_EQ(Stored(410), 2) << "the shop entry's count goes to the map store";
    ASSERT_EQ(Clips(*window).size(), 2u);
    // The bought piece lowers the total by its own discounted price: 10 at 20% off is 8, and 25
    // less 8 is 17.
    EXPECT_EQ(TextOf(*window, "BtnBuy/text"), "@buy_all_for17") << "25 less 10 at 20% off";

    // Three taps in a row may lead to only one charge: 100 less 10 less 17 leaves 73 crystals.
    Tap(*window, "BtnBuy");
    Tap(*window, "BtnBuy");
    Tap(*window, "BtnBuy");
    EXPECT_EQ(Held(2), CRYSTALS_HELD - 10 - 17);
    EXPECT_EQ(Stored(400), 1);
    EXPECT_EQ(Stored(330), 1);
    EXPECT_TRUE(window->WasClose()) << "nothing is left to buy";
    // The commands are read only after some frames, which give them time to be sent.
    Frames(5);
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"2", "all"}));
    EXPECT_FALSE(Answer.IsPending());
}

TEST_F(StoryCompleteWithDecorWindowTest, TheSaleBadgeShowsTheDiscountOnlyWhenThereIsOne)
{
    struct Case {
        int Sale;
        bool Shown;
    };
    for (const Case c : {Case{20, true}, Case{0, false}}) {
        SCOPED_TRACE(c.Sale);
        Decor(c.Sale);
        StoryCompleteWithDecorWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window, "Sale"), c.Shown);
        if (c.Shown) {
            EXPECT_EQ(TextOf(*window, "Sale/Text"), "-20%");
        }
        // Closes the window of this case so that Open finds the one built from the next sale.
        CloseAll();
    }
}

TEST_F(StoryCompleteWithDecorWindowTest, TheFirstCloseWarnsAndTheSecondCloses)
{
    Decor(0);
    StoryCompleteWithDecorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(*window, "BottomContainer"));
    // The first Back only brings up the bottom container and leaves the promise pending; the
    // second one closes and settles it.
    window->Back();
    EXPECT_FALSE(window->WasClose());
    EXPECT_TRUE(Shown(*window, "BottomContainer"));
    EXPECT_TRUE(Answer.IsPending());
    window->Back();
    EXPECT_TRUE(window->WasClose());
    EXPECT_FALSE(Answer.IsPending());
}

TEST_F(StoryCompleteWithDecorWindowTest, BuyingTheLastDecorationSinglyClosesTheWindow)
{
    Decor(0);
    StoryCompleteWithDecorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Each round buys the first clip left, so the list goes from 3 to 2 to 1 and the commands come
    // out as "1", "2", "3".
    for (int left = 3; left > 0; --left) {
        ASSERT_EQ(Clips(*window).size(), static_cast<std::size_t>(left));
        EXPECT_FALSE(window->WasClose());
        Tap(*Clips(*window).front(), "Btn");
        Tap(*Clips(*window).front(), "Btn");
        // No frames run after the last purchase: the closed window is gone two frames later, and
        // its flag has to be read while the pointer is still good.
        if (left > 1) {
            Frames(2);
            ASSERT_FALSE(window->WasClose());
        }
    }
    EXPECT_TRUE(window->WasClose());
    Frames(2);
    EXPECT_EQ(Windows->GetOpenWindow<StoryCompleteWithDecorWindow>(), nullptr) << "the closed window is gone";
    // Bought one by one, the three cost 30 crystals and not the 25 asked for all together.
    EXPECT_EQ(Held(2), CRYSTALS_HELD - 30);
    Frames(5);
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(StoryCompleteWithDecorWindowTest, ADecorationAlsoInTheStockShopLeavesTheListOnceBought)
{
    Decor(0);
    StoryCompleteWithDecorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Clips(*window).size(), 3u);
    // The first decoration is the bench, whose own entry is 935, not the stock 824.
    Tap(*Clips(*window).front(), "Btn");
    Tap(*Clips(*window).front(), "Btn");
    // Entity 400 is sold by two shop entries, and the open one, 824, must not keep the bench in
    // this list after entry 935 is bought.
    EXPECT_EQ(Clips(*window).size(), 2u) << "the bought bench is no longer offered";
    EXPECT_EQ(Held(2), CRYSTALS_HELD - 10);
    EXPECT_EQ(Stored(400), 1);
}

} // namespace
