// The two decor offer windows on the game's window controller with the data
// folder's templates: the strip's alignment by item count, its clips side by
// side, one buy-all per click however often the offer was redrawn, and the
// tender clips' looks; a decoration bought alone loses its price.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Items.h"
#include "Static/Items/ItemsByTypeData.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferChapterDecorItemClip.h"
#include "UI/Screens/Offers/OfferChapterDecorWindow.h"
#include "UI/Screens/Offers/OfferDecorStoryItemClip.h"
#include "UI/Screens/Offers/OfferDecorStoryWindow.h"
#include "UI/Screens/Story/StoryCompleteWithDecorItemClipView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "User/Offers/UserOfferDecorStory.h"
#include "User/Offers/UserOffers.h"
#include "User/GameChecks.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int CHAPTER_OFFER = 1579;
constexpr int STORY_OFFER = 1578;

// Starts the game with a player and its main scene, then opens the windows as the game does,
// without passing a controller. The helpers build offers that are still running and read results
// back: Box for where an element lies, QueuedCount for which commands reached the queue. Redraws
// are caused by raising the offer-updated event, as frames alone bring no new offer data.
class OfferDecorWindowsTest : public GameStartFixture {
protected:
    OfferDecorWindowsTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        // The player and the settings are in place before StartGame, and the frames after it let
        // the start run through before the network is set up.
        Game::User = MakePlayer("me");
        StartGame();
        Frames(40);
        UseNetwork();
    }

    // Makes an offer of the given class from the three fields both windows need, ending ten
    // minutes from now so that it counts as running.
    template <class T>
    std::shared_ptr<T> Offer(int id, const char* type)
    {
        auto offer = std::make_shared<T>(id);
        offer->Update(nlohmann::ordered_json{{"id", id}, {"type", type}, {"tm", GameTime::Now() + 600}});
        return offer;
    }
    std::shared_ptr<UserOfferChapterDecor> Chapter(int items)
    {
        auto offer = Offer<UserOfferChapterDecor>(CHAPTER_OFFER, "island_dec");
        for (int i = 0; i < items; ++i) {
            // Placeholder entries are enough here, since the tests using them look at the number
            // of clips and the whole offer's price.
            offer->ShopList.push_back(ShopItemEntity::FakeShopItem(0));
        }
        offer->Price = ItemCount(1, 10);
        return offer;
    }
    // The element's box in world space: left, bottom, right, top.
    static std::array<float, 4> Box(const engine::GameObject& element)
    {
        // Corner 0 is the bottom left and corner 2 the top right, so these two give all four
        // edges. The cast is there because Ensure takes a non-const object.
        const auto corners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(element)).WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // Looks for the name inside its square brackets, so a longer command that merely contains it
    // is not counted. A text counts once however often the name occurs in it.
    int QueuedCount(const std::string& command) const
    {
        int count = 0;
        for (const std::string& text : Queued) {
            count += text.find("[" + command + "]") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// Also as the player sees it: a few clips stand in the strip's middle; a row
// wider than the strip starts at its left edge and scrolls to its last clip.
TEST_F(OfferDecorWindowsTest, UpToFourItemsTheStripIsCentredAndFromFiveItStartsAtTheLeft)
{
    // 4 and 5 stand on the two sides of the change: up to four the anchor is the middle, 0.5, and
    // from five it is the left edge, 0.
    for (const auto& [items, anchor] :
        std::vector<std::pair<int, float>>{{1, 0.5f}, {2, 0.5f}, {4, 0.5f}, {5, 0.0f}, {7, 0.0f}}) {
        auto offer = Chapter(items);
        OfferChapterDecorWindow* window = OfferChapterDecorWindow::Of(*offer);
        ASSERT_NE(window, nullptr);
        Frames(3);
        engine::RectTransform* content = window->ScrollContent.Get();
        engine::ScrollRect* strip = window->ScrollRect.Get();
        ASSERT_NE(content, nullptr);
        ASSERT_NE(strip, nullptr);
        EXPECT_FLOAT_EQ(content->AnchorMin().x, anchor) << items << " items";
        // Anchor and pivot have to change together: the anchor picks the point of the strip, the
        // pivot the point of the content laid on it. With only one at 0.5 the row would stand off
        // centre.
        EXPECT_FLOAT_EQ(content->Pivot().x, anchor) << items << " items";
        const auto clips = content->GetGameObject().Children();
        // One child per item, so the first and last children measured below are real clips and no
        // leftover is among them.
        ASSERT_EQ(static_cast<int>(clips.size()), items);
        const auto view = strip->Viewport().WorldCorners();
        const float left = engine::RectTransform::Ensure(*clips.front()).WorldCorners()[0].x;
        const float right = engine::RectTransform::Ensure(*clips.back()).WorldCorners()[2].x;
        if (anchor > 0) {
            // The middle of the row is the mean of its outer edges, compared with the middle of
            // the viewport to within one unit.
            EXPECT_NEAR((left + right) / 2, (view[0].x + view[2].x) / 2, 1.0f) << items << " clips stand centred";
        } else {
            EXPECT_NEAR(left, view[0].x, 1.0f) << items << " clips start at the strip's left edge";
            // 1 is the far right end. Scrolling moves the content, so the last clip's corners are
            // read anew instead of reusing the value taken before.
            strip->SetHorizontalNormalizedPosition(1);
            EXPECT_NEAR(engine::RectTransform::Ensure(*clips.back()).WorldCorners()[2].x, view[2].x, 1.0f)
                << "the strip scrolls to the last of " << items << " clips";
        }
        window->Close();
        Frames(3);
    }
}

TEST_F(OfferDecorWindowsTest, TheStripsClipsStandSideBySideAtTheirOwnSize)
{
    auto offer = Chapter(3);
    OfferChapterDecorWindow* window = OfferChapterDecorWindow::Of(*offer);
    ASSERT_NE(window, nullptr);
    Frames(3);
    const auto clips = window->ScrollContent->GetGameObject().Children();
    ASSERT_EQ(clips.size(), 3u);
    for (std::size_t i = 1; i < clips.size(); ++i) {
        const engine::RectTransform& before = engine::RectTransform::Ensure(*clips[i - 1]);
        const engine::RectTransform& after = engine::RectTransform::Ensure(*clips[i]);
        EXPECT_GT(before.SizeDelta().x, 0) << "a clip keeps its width";
        // Neighbours must be at least one clip width apart. The width check above keeps this from
        // passing with clips of no width, where any two positions would do.
        EXPECT_GE(after.GetTransform().LocalPosition().x - before.GetTransform().LocalPosition().x, before.SizeDelta().x)
            << "clip " << i << " stands beside the one before, not on it";
    }
}

// The answer to a single purchase brings the whole shop anew: the clip of the
// decoration bought must lose its price, not sell it a second time.
TEST_F(OfferDecorWindowsTest, ADecorationBoughtAloneLosesItsPriceOnTheRedraw)
{
    // The lambda returns nothing because a fatal assertion needs a void function; a failure there
    // leaves the lambda only.
    const auto setShop = [](const char* text) {
        auto section = engine::json::FromText<UserShop::Section>(text);
        ASSERT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
    };
    // The unlock block with its cost is what makes the decoration locked and so for sale.
    setShop(R"({"1820": {"id": 1820, "entity": 400, "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 5}]}}})");
    auto offer = Offer<UserOfferChapterDecor>(CHAPTER_OFFER, "island_dec");
    // Comes after the shop is filled, so that the id in shop_list has an entry to refer to.
    offer->Update(nlohmann::ordered_json::parse(R"({"its": [{"id": 2, "cnt": 10}], "shop_list": [1820]})"));
    ASSERT_EQ(offer->ShopList.size(), 1u);
    OfferChapterDecorWindow* window = OfferChapterDecorWindow::Of(*offer);
    ASSERT_NE(window, nullptr);
    Frames(3);
    // Fetches the clips again on every call, since a redraw may replace them and a kept pointer
    // would then be stale.
    const auto priceShown = [window] {
        const auto clips = window->ScrollContent->GetGameObject().Children();
        auto* clip = clips.size() == 1 ? clips.front()->GetComponent<OfferChapterDecorItemClip>() : nullptr;
        return clip != nullptr && clip->View->Btn->GetGameObject().ActiveSelf();
    };
    EXPECT_TRUE(priceShown()) << "still locked";

    // The same entry without its unlock block, which is how a bought decoration looks.
    setShop(R"({"1820": {"id": 1820, "entity": 400}})");
    // The offer itself is not updated, so on this event the window has to take the new state from
    // the shop.
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferChapterDecor>(offer.get()));
    Frames(3);
    EXPECT_FALSE(priceShown()) << "bought";
    window->Close();
    Frames(3);
}

// A lock may cost more than its shown price: a player short of any of its costs
// sends nothing, one who holds them all buys it.
TEST_F(OfferDecorWindowsTest, ADecorationIsBoughtAloneOnlyWithEveryCostOfItsLock)
{
    // The lock asks for five of item 1 and five of item 2.
    auto section = engine::json::FromText<UserShop::Section>(R"({"1820": {"id": 1820, "entity": 400,
        "unlock": {"island": 101, "cost": [{"id": 1, "cnt": 5}, {"id": 2, "cnt": 5}]}}})");
    ASSERT_TRUE(section.has_value());
    Game::User->Shop->Update(&*section);
    auto offer = Offer<UserOfferChapterDecor>(CHAPTER_OFFER, "island_dec");
    offer->Update(nlohmann::ordered_json::parse(R"({"its": [{"id": 2, "cnt": 10}], "shop_list": [1820]})"));
    // A small catalogue with just the two currencies, so that hold can look both of them up.
    Game::Static->Items = std::make_shared<Items>(ItemsByTypeData::Read(engine::json::Value::parse(
        R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}}})")));
    // Brings the player to an exact count by adding the difference, which is negative when too
    // many are held: going from 5 to 0 adds -5.
    const auto hold = [](int item, int count) {
        Game::User->Items->AddItems(*Game::Static->Items->Get(item), count - Game::User->Items->GetCount(item, false, 1), 1);
    };
    // Item 1 is covered in both passes, so the second cost alone decides: with 0 crystals nothing
    // is sent, with 5 one unlock is.
    for (const auto& [crystals, sent] : {std::pair{0, 0}, std::pair{5, 1}}) {
        hold(1, 5);
        hold(2, crystals);
        OfferChapterDecorWindow* window = OfferChapterDecorWindow::Of(*offer);
        ASSERT_NE(window, nullptr);
        Frames(3);
        const auto clips = window->ScrollContent->GetGameObject().Children();
        ASSERT_EQ(clips.size(), 1u);
        // The queue keeps commands from earlier passes, so only the growth is compared.
        const int before = QueuedCount("shop_unlock");
        window->OnBuyDecor(*clips.front()->GetComponent<OfferChapterDecorItemClip>());
        Frames(3);
        EXPECT_EQ(QueuedCount("shop_unlock") - before, sent) << crystals << " crystals";
        // Closes whatever the attempt left open, not just the offer, so that the next pass starts
        // without windows.
        Windows->CloseAllScreens();
        Frames(10);
    }
}

TEST_F(OfferDecorWindowsTest, AfterManyRedrawsOneClickBuysEverythingOnce)
{
    auto offer = Chapter(3);
    // No checks: the price counts as paid, as the player's purse is not what is tested.
    const std::shared_ptr<GameChecks> checks = std::exchange(Game::Checks, nullptr);
    OfferChapterDecorWindow* window = OfferChapterDecorWindow::Of(*offer);
    ASSERT_NE(window, nullptr);
    Frames(3);
    // If each redraw added another click handler to the first one, the single click below would
    // queue six purchases instead of one.
    for (int i = 0; i < 5; ++i) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferChapterDecor>(offer.get()));
    }
    Frames(2);
    ASSERT_NE(window->BtnBuy, nullptr);
    window->BtnBuy->onClick().OnNext(engine::Unit{});
    Frames(3);
    // Put back before the expectation, so the rest of the test and the teardown find the global as
    // the start left it.
    Game::Checks = checks;
    EXPECT_EQ(QueuedCount("actionrwrs"), 1);
}

TEST_F(OfferDecorWindowsTest, TendersFillTheClipsInOrderAndAnUnlimitedOneIsDrawnLargerAndLower)
{
    auto offer = Offer<UserOfferDecorStory>(STORY_OFFER, "island_dec2");
    for (int id = 1; id <= 3; ++id) {
        UserOfferDecorStoryTender tender(id, *offer);
        // Only the second tender is unlimited, so its look must turn up on the clip at index 1; on
        // any other clip the order would be wrong.
        tender.Count = id == 2 ? OfferDecorStoryItemClip::INFINITY_COUNT : 3;
        offer->Tenders.push_back(tender);
    }
    OfferDecorStoryWindow* window = OfferDecorStoryWindow::Of(*offer);
    ASSERT_NE(window, nullptr);
    Frames(3);
    // The window has four clips whatever the offer holds; three tenders leave the last one hidden.
    ASSERT_EQ(window->Items.size(), 4U);
    EXPECT_FALSE(window->Items[3]->GetGameObject().ActiveSelf()) << "no fourth tender";
    for (int i = 0; i < 3; ++i) {
        OfferDecorStoryItemClip& clip = *window->Items[i];
        const bool unlimited = i == 1;
        const engine::Transform& button = clip.Btn->GetGameObject().GetTransform();
        EXPECT_FLOAT_EQ(button.LocalScale().x, unlimited ? 1.1f : 1.0f) << "clip " << i;
        EXPECT_FLOAT_EQ(button.LocalScale().y, unlimited ? 1.1f : 1.0f) << "clip " << i;
        // The unlimited clip's button sits 240 units lower than the ordinary one and is a tenth
        // larger.
        EXPECT_FLOAT_EQ(button.LocalPosition().y, unlimited ? -130.0f : 110.0f) << "clip " << i;
        // A clip shows either the infinity sign or the number, never both.
        EXPECT_EQ(clip.Infinity->ActiveSelf(), unlimited) << "clip " << i;
        EXPECT_EQ(clip.Count->GetGameObject().ActiveSelf(), !unlimited) << "clip " << i;
        EXPECT_EQ(clip.Btn->Text(), "free_btn") << "a tender without price is free";
        // Either look keeps the button on its card and off the decoration's picture.
        const auto card = Box(unlimited ? *clip.InfinityBack : *clip.Back);
        const auto press = Box(clip.Btn->GetGameObject());
        const auto picture = Box(clip.EntityIcon->GetGameObject());
        // The edges come as left, bottom, right, top, so the button must lie within the card on
        // each of the four.
        EXPECT_TRUE(press[0] >= card[0] && press[1] >= card[1] && press[2] <= card[2] && press[3] <= card[3])
            << "clip " << i << ": the button leaves its card";
        // The button's top may touch the picture's bottom edge but not pass it.
        EXPECT_TRUE(press[3] <= picture[1]) << "clip " << i << ": the button covers the picture";
    }
}

TEST_F(OfferDecorWindowsTest, ABankTenderStartsTheStorePurchaseAndKeepsTheWindow)
{
    // Puts position 31 into the player's bank, so that the tender's BankItemId below leads to
    // something that can be bought.
    Game::User->Bank->Update(engine::json::Value::parse(R"({"31": {"id": 31, "item": 7, "val": 3, "soc_val": 0.99}})"));
    auto offer = Offer<UserOfferDecorStory>(STORY_OFFER, "island_dec2");
    UserOfferDecorStoryTender tender(1, *offer);
    tender.Count = 1;
    tender.BankItemId = 31;
    offer->Tenders.push_back(tender);
    OfferDecorStoryWindow* window = OfferDecorStoryWindow::Of(*offer);
    ASSERT_NE(window, nullptr);
    Frames(3);
    // Recording begins after the window has opened, so the messages searched below come from the
    // click and the frames after it.
    LogRecord log;
    window->Items[0]->Btn->onClick().OnNext(engine::Unit{});
    Frames(3);
    const std::vector<std::string> infos = log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "[UserBank] Buy BankItem 31"), infos.end()) << "the store purchase starts";
    // Compares the pointer as well, so a window closed and opened anew would not pass for the one
    // that stayed.
    EXPECT_EQ(Windows->GetOpenWindow<OfferDecorStoryWindow>(), window) << "the window stays open";
    EXPECT_EQ(QueuedCount("actionrwrs"), 0) << "a bank tender is not an in-game purchase";
}

} // namespace
