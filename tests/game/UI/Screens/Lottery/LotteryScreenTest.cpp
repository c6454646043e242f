// The lottery scratch card over the reward windows' ground: the card dealt
// from the drawn prize with a seeded chance, the covers scratched with the
// pointer through the event system, the claim sent to a scripted game server
// whose answer is applied, the reveal and the prize overlay with its drop.

#include "game/Network/Queries/ScriptedTransport.h"
#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Global/ServerJackpot.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Lottery/FridgeSlot.h"
#include "UI/Screens/Lottery/LotteryScreen.h"
#include "UI/Screens/Lottery/MaskDrawer.h"
#include "UI/Screens/Lottery/PrizeWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Rewards/UserLottery.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PixelImage.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The prize the constructor deals ("rit": 2), and so the item that stands three times on the first
// card.
constexpr int CARD_CRYSTALS = 2;
// Both a possible prize and the currency of further attempts.
constexpr int CARD_TICKET = 95;
// The device clock stands still at this value, which makes the jackpot's elapsed seconds exact.
constexpr std::int64_t CARD_NOW = 1'716'300'000;
// The shade's own opacity in the slot's template.
constexpr float SHADE_ALPHA = 0.65f;

// Plays the scratch card against a scripted game server with a fixed clock and a seeded chance. A
// test deals a lottery state, opens the window, queues the claim's answer and then taps the
// covers. The claim reaches the server as frames run, and the answer comes back through
// ServerDataUpdater into Game::User, from which the next card is dealt. Brush, jackpot text and
// dealing are also tested directly, without the window.
class LotteryScreenTest : public test::RewardWindowFixture {
protected:
    LotteryScreenTest()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Corn"},
                "12": {"id": 12, "#id": "Egg"}, "13": {"id": 13, "#id": "Milk"}, "14": {"id": 14, "#id": "Wool"},
                "15": {"id": 15, "#id": "Honey"}, "95": {"id": 95, "#id": "LotteryTicket"}}})"},
            {"lottery.json", R"({"ticket": "LotteryTicket", "jackpotspeed": 10})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 1000}})"}});
        engine::Screen::SetSize(1920, 1080);
        Canvas->AddComponent<engine::Canvas>();
        // The window's layout is registered under the window's own path, and only when its
        // template could be read.
        if (auto layout = WindowTemplates::ReadLayout("Windows/LotteryScreen")) {
            engine::Resources::Register("Windows/LotteryScreen", *layout);
        }
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return CARD_NOW; });
        GameTime::SetDirty();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Closes the loop from claim to player: an answer that reaches the updater is written into
        // Game::User, as in the running game.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe([](const ServerUser& record) { Game::User->Update(record); });
        // The server is polled in the network phase of a frame, so an answer arrives only while a
        // test steps frames.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        Game::User->Lottery = std::make_shared<UserLottery>();
        // The default state: item 2 five times as the prize, eight possible items, and "fused" 0,
        // which counts as one attempt without a ticket.
        Deal(R"({"rit": 2, "rcnt": 5, "s": 0, "fused": 0, "it": [1, 2, 10, 11, 12, 13, 14, 15]})");
        // Fixes where the prize lands on the card, so a run can be repeated.
        engine::Random::Seed(7);
    }

    ~LotteryScreenTest() override
    {
        // The hook and the subscription go first, because their callbacks use the server and
        // Game::User, whose parts are taken down below.
        _poll.Dispose();
        _applied.Dispose();
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
        Game::User->Lottery.reset();
        GameTime::Reset();
    }

    // Updates the present state and does not replace it: fields left out of the text keep what an
    // earlier call set. {"fused": 1} alone therefore keeps the constructor's prize and items.
    static void Deal(const std::string& lottery)
    {
        const auto record = engine::json::FromText<ServerLottery>(lottery);
        ASSERT_TRUE(record.has_value());
        Game::User->Lottery->Update(&*record);
    }
    // The claim's answer: the player's items and lottery as the server leaves them.
    void AnswerClaim(const std::string& items, const std::string& lottery)
    {
        // Only queues the answer. It must be pushed before the taps, since the claim goes out
        // while the covers are being tapped.
        Server.Push({200, R"({"users":{"me":{"info":{"uid":"me"},"items":)" + items + R"(,"lttr":)" + lottery + "}}}"});
    }
    // Looks for the claim's action in the request bodies, so other queries to the server do not
    // disturb the count.
    int Claims() const
    {
        const auto requests = Server.Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
            [](const test::ReceivedHttpRequest& request) { return request.Body.find(R"("action":"lotteryrwrd")") != std::string::npos; }));
    }

    // The jackpot began 125 s before the fixed clock; at the catalogue's speed of 10 that reads
    // "12.5". The result is null if no lottery window opened, which callers check.
    LotteryScreen* Open()
    {
        ServerJackpot jackpot;
        jackpot.JackpotTime = static_cast<std::uint32_t>(CARD_NOW - 125);
        Game::User->Lottery->UpdateGlobal(&jackpot);
        LotteryScreen::Of(*Windows, *Game::User->Lottery);
        Frames(3);
        return Windows->GetOpenWindow<LotteryScreen>();
    }
    static engine::Vector2 CentreOf(const MaskDrawer& cover)
    {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
        const auto corners = cover.mask->GetRectTransform().WorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Press and release fall in separate frames, so the cover sees a press without any movement
    // before it is let go.
    void Tap(engine::Vector2 point)
    {
        engine::EventSystem::Current()->PointerDown(point);
        Frame();
        engine::EventSystem::Current()->PointerUp(point);
        Frame();
    }
    void TapEveryCover(const LotteryScreen& window)
    {
        for (const auto& slot : window.FridgeSlots()) {
            ASSERT_TRUE(slot);
            Tap(CentreOf(*slot->GetMaskDrawer()));
        }
    }
    // A multiset keeps repeats, so the prize can be counted three times; an empty cell appears as
    // -1.
    static std::multiset<int> CardIds(const LotteryScreen& window)
    {
        std::multiset<int> ids;
        for (const auto& slot : window.FridgeSlots()) {
            ids.insert(slot->ItemId());
        }
        return ids;
    }
    // Long enough for every fade, growth and flight.
    void Reveal() { Seconds(5); }

    // Holds the queued answers and records the requests that Claims() reads.
    test::ScriptedTransport Server;

private:
    engine::Disposable _applied;
    engine::Disposable _poll;
};

TEST_F(LotteryScreenTest, ACardShowsThePrizeThreeTimesAndSixOtherDistinctItems)
{
    struct Case {
        const char* name;
        std::vector<int> possible; // 0: an id the catalogue lacks
        int prize;
        int empty; // cells left without an item
    };
    // A card has nine cells: three for the prize and six for others. The prize does not count
    // among the others, so {2, 10, 11, 12, 13} leaves four suitable items and two empty cells.
    const std::vector<Case> cases = {
        {"the prize is among the possible items", {1, 2, 10, 11, 12, 13, 14, 15}, 2, 0},
        {"the prize is not among them", {10, 11, 12, 13, 14, 15}, 2, 0},
        {"unknown items are never dealt", {10, 0, 11, 12, 0, 13, 14, 15}, 2, 0},
        {"fewer than six suitable items leave cells empty", {2, 10, 11, 12, 13}, 2, 2},
        {"no possible items at all", {}, 2, 6},
    };
    for (const Case& item : cases) {
        // The deal is random, so each list is tried with 40 seeds; one lucky arrangement would not
        // prove the rule.
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(std::string(item.name) + ", seed " + std::to_string(seed));
            engine::Random::Seed(seed);
            std::vector<std::shared_ptr<Item>> possible;
            for (int id : item.possible) {
                // Id 0 is turned into a null entry on purpose, although the catalogue has an item
                // 0, because an unknown item reaches the dealer as null.
                possible.push_back(id != 0 ? Game::Static->Items->Get(id) : nullptr);
            }
            const auto cells = LotteryScreen::DealContent(Game::Static->Items->Get(item.prize), possible);
            std::multiset<int> ids;
            for (const auto& cell : cells) {
                ids.insert(cell != nullptr ? cell->Id : -1);
            }
            EXPECT_EQ(ids.count(item.prize), 3u);
            EXPECT_EQ(ids.count(-1), static_cast<std::size_t>(item.empty));
            for (int id : ids) {
                // Apart from the prize and the empty cells, an id may stand on the card just once.
                EXPECT_TRUE(id == item.prize || id == -1 || ids.count(id) == 1) << "item " << id << " twice";
            }
        }
    }
}

TEST_F(LotteryScreenTest, TheJackpotIsWrittenToTwoDecimalsWithAPoint)
{
    struct Case {
        std::int64_t since;
        int speed;
        const char* text;
    };
    // The amount is the elapsed seconds divided by the speed: 125 / 10 is 12.5 and 2 / 3 rounds to
    // 0.67. Exact halves go to the even digit, so 0.125 gives "0.12" while 0.375 gives "0.38".
    // Trailing zeros are dropped, and a speed of 0 gives "0" in place of a division.
    for (const Case& item : std::vector<Case>{{125, 10, "12.5"}, {120, 10, "12"}, {2, 3, "0.67"}, {1, 8, "0.12"},
             {3, 8, "0.38"}, {100, 0, "0"}}) {
        EXPECT_EQ(LotteryScreen::JackpotText(CARD_NOW + item.since, CARD_NOW, item.speed), item.text)
            << item.since << " s at " << item.speed;
    }
}

TEST_F(LotteryScreenTest, TheBrushClearsADiscReachingTwentyPixelsLeftAndDownButNineteenRightAndUp)
{
    engine::GameObject& node = engine::GameObject::Create("cover", Canvas);
    engine::RectTransform::Ensure(node);
    auto& cover = node.AddComponent<MaskDrawer>();
    cover.mask = &node.AddComponent<engine::Image>();
    cover.SetNewMask(*cover.mask);
    const engine::PixelImage& texture = *cover.Texture();
    ASSERT_EQ(texture.Width(), MaskDrawer::MASK_SIZE);
    EXPECT_EQ(texture.GetPixel(50, 50).a, 255) << "a new cover hides the item";
    EXPECT_FALSE(cover.Erased());

    cover.Brush({50, 50}, true);
    EXPECT_TRUE(cover.Erased());
    for (int x = 0; x < texture.Width(); ++x) {
        for (int y = 0; y < texture.Height(); ++y) {
            const int dx = x - 50;
            const int dy = y - 50;
            // The cleared area is a disc of radius 20 cut by a square that includes -20 but not
            // 20. (-20, 0) lies exactly on the rim, 400 <= 400, and is cleared; (20, 0) is just as
            // far but outside the square; (-20, -20) gives 800 and stays.
            const bool inBrush = dx >= -20 && dx < 20 && dy >= -20 && dy < 20 && dx * dx + dy * dy <= 400;
            ASSERT_EQ(texture.GetPixel(x, y).a == 0, inBrush) << x << "," << y;
        }
    }
    // The nearest column, x 0, is 30 pixels from this centre and out of the brush's reach; from
    // -10 it is only 10 away. Clamping a point to the edge first would wrongly clear it in the
    // first case.
    cover.Brush({-30, 99}, true);
    EXPECT_EQ(texture.GetPixel(0, 99).a, 255) << "a point beyond the edge clears nothing farther than the brush";
    cover.Brush({-10, 99}, true);
    EXPECT_EQ(texture.GetPixel(0, 99).a, 0) << "clamped pixels within reach are cleared";
}

TEST_F(LotteryScreenTest, AStrokeDraggedIntoTheNextCoverLeavesNoGapAndItsReleaseReportsBoth)
{
    // Two covers side by side, 100 pixels each: screen x 50..150 and 150..250.
    std::vector<MaskDrawer*> covers;
    // Counts per cover, because the release has to be reported once by each of the two and not
    // twice by one.
    std::map<MaskDrawer*, int> reports;
    std::vector<engine::Disposable> subscriptions;
    for (float centre : {100.0f, 200.0f}) {
        engine::GameObject& node = engine::GameObject::Create("cover", Canvas);
        auto& rect = engine::RectTransform::Ensure(node);
        // With both anchors at the canvas corner, the anchored position is the screen position, so
        // the pointer coordinates below can be read directly.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition({centre, 100});
        auto& cover = node.AddComponent<MaskDrawer>();
        cover.mask = &node.AddComponent<engine::Image>();
        cover.SetNewMask(*cover.mask);
        covers.push_back(&cover);
        subscriptions.push_back(cover.erasedComplete.Subscribe([&reports, &cover](bool) { ++reports[&cover]; }));
    }
    Frame();
    engine::EventSystem& events = *engine::EventSystem::Current();
    // Screen x 110 is pixel 60 of the first cover, whose left edge is at 50; y 100 is its middle
    // row, 50.
    events.PointerDown({110, 100});
    Frame();
    events.PointerMove({125, 100});
    Frame();
    // One long move: the second cover's own brush starts 60 pixels in.
    events.PointerMove({210, 100});
    Frame();
    // The release is over the second cover, at its pixel 60, though the press began on the first.
    events.PointerUp({210, 100});
    Frame();

    for (int x = 60; x < 100; ++x) {
        EXPECT_EQ(covers[0]->Texture()->GetPixel(x, 50).a, 0) << "first cover, x " << x;
    }
    // The brush at pixel 60 reaches 40 to 79 by itself. Pixels 0 to 39 are clear only if the
    // stroke is carried across the border from the first cover.
    for (int x = 0; x < 80; ++x) {
        EXPECT_EQ(covers[1]->Texture()->GetPixel(x, 50).a, 0) << "second cover, x " << x;
    }
    // 45 pixels above the path, well beyond the brush's 20, so the drag must not have wiped the
    // whole cover.
    EXPECT_EQ(covers[0]->Texture()->GetPixel(60, 95).a, 255) << "the stroke stays a stroke";
    EXPECT_EQ(reports[covers[0]], 1) << "the pressed cover";
    EXPECT_EQ(reports[covers[1]], 1) << "the cover under the release";
    EXPECT_FALSE(covers[0]->Drawing());
    EXPECT_FALSE(covers[1]->Drawing());
    // The callbacks hold references to locals of this test, while the covers belong to the canvas
    // and outlive it.
    for (auto& subscription : subscriptions) {
        subscription.Dispose();
    }
}

TEST_F(LotteryScreenTest, OneTapOnEachCoverClaimsThePrizeOnceRevealsItAndTheLastAttemptClosesTheWindow)
{
    LotteryScreen* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lotteryHeader->GetText(), "lottery_title(x1)");
    EXPECT_EQ(window->jackpotAmount->GetText(), "12.5");
    EXPECT_EQ(CardIds(*window).count(CARD_CRYSTALS), 3u);
    // The answer already carries the next prize, one of item 10. The overlay must still show the
    // five of item 2, which is why the old prize has to be kept before the answer is applied.
    AnswerClaim(R"({"2": 5})", R"({"rit": 10, "rcnt": 1, "s": 1, "fused": 1})");

    TapEveryCover(*window);
    Frames(3);
    EXPECT_EQ(Claims(), 1);
    // The second round meets covers that are already scratched and a claim already sent; it must
    // not send another.
    TapEveryCover(*window);
    Frames(3);
    EXPECT_EQ(Claims(), 1) << "the card is claimed once";
    EXPECT_FALSE(window->CanClose.Value()) << "the reveal holds the window";
    Reveal();

    for (const auto& slot : window->FridgeSlots()) {
        const bool win = slot->ItemId() == CARD_CRYSTALS;
        EXPECT_EQ(slot->fridgeWin->ActiveSelf(), win);
        EXPECT_EQ(slot->fridgeShadow->ActiveSelf(), !win);
        EXPECT_FALSE(slot->fridgeMask->ActiveSelf());
        // The winning picture flew to the middle; the slot still shows what it held.
        EXPECT_EQ(slot->fridgeItem->ActiveSelf(), !win);
        ASSERT_TRUE(slot->itemCountView);
        EXPECT_TRUE(slot->itemCountView->GetGameObject().ActiveInHierarchy());
        // The flight must not empty the slot: its count view still names the item that was dealt,
        // also for the three winners whose picture is gone.
        EXPECT_EQ(slot->itemCountView->GetItemCount().GetItem(), slot->GetItem());
        if (!win) {
            // The shade's colour stands for its picture: faded in whole, it dims the item under it, never hides it.
            EXPECT_NEAR(slot->fridgeShadow->GetComponent<engine::Image>()->GetColor().a, SHADE_ALPHA, 0.01f);
        }
    }
    EXPECT_TRUE(window->CanClose.Value());
    // The answer marks the attempt as used and leaves no ticket, so the header falls from x1 to
    // x0.
    EXPECT_EQ(window->lotteryHeader->GetText(), "lottery_title(x0)");
    PrizeWindow& overlay = *window->GetPrizeWindow();
    ASSERT_TRUE(overlay.GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay.itemCount->GetText(), "x5") << "the prize kept before the claim";
    EXPECT_FALSE(overlay.JackpotShown());

    // Taking the prize starts the drop, and the window closes afterwards because no attempt
    // remains.
    Press(overlay, "grabBtn");
    EXPECT_EQ(Flying()[CARD_CRYSTALS], 5);
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<LotteryScreen>(), nullptr) << "no attempt left";
}

TEST_F(LotteryScreenTest, WithAnAttemptLeftTakingThePrizeDealsTheNextCard)
{
    Items().Set(*ItemOf(CARD_TICKET), 1, 2);
    // With the attempt that needs no ticket used up, the two in the header come from the tickets
    // alone.
    Deal(R"({"fused": 1})");
    LotteryScreen* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lotteryHeader->GetText(), "lottery_title(x2)");
    // One ticket is left after the claim, so taking the prize must lead to a new card and not to a
    // closed window.
    AnswerClaim(R"({"2": 5, "95": 1})", R"({"rit": 10, "rcnt": 1, "s": 0, "fused": 1})");
    TapEveryCover(*window);
    Reveal();
    Press(*window->GetPrizeWindow(), "grabBtn");
    Frames(3);

    // The same window object goes on; only its card, header and covers are renewed.
    ASSERT_EQ(Windows->GetOpenWindow<LotteryScreen>(), window);
    EXPECT_EQ(window->lotteryHeader->GetText(), "lottery_title(x1)");
    EXPECT_EQ(CardIds(*window).count(10), 3u) << "the next prize";
    for (const auto& slot : window->FridgeSlots()) {
        EXPECT_FALSE(slot->GetMaskDrawer()->Erased()) << "new covers";
    }
}

TEST_F(LotteryScreenTest, ATicketPrizeShowsTheJackpotAndIsDroppedOnce)
{
    LotteryScreen* window = Open();
    ASSERT_NE(window, nullptr);
    PrizeWindow& overlay = *window->GetPrizeWindow();
    // The overlay is played directly, without a claim, to show what it does with a ticket as the
    // prize.
    overlay.PlayPrizeAnimation(ItemCount(CARD_TICKET, 1));
    EXPECT_TRUE(overlay.JackpotShown());
    EXPECT_FALSE(overlay.prizeImage->GetGameObject().ActiveSelf());
    overlay.Drop();
    // A second call must not pay again, so one ticket is in flight and not two.
    overlay.Drop();
    EXPECT_EQ(Flying()[CARD_TICKET], 1);
}

TEST_F(LotteryScreenTest, ShortListsHideSpareViewsAndAStateWithoutAPrizeDealsNoCard)
{
    // Only the item list changes; the prize stays item 2 from the constructor. Three prize cells
    // and three others leave three of the nine empty.
    Deal(R"({"it": [10, 11, 12]})");
    LotteryScreen* window = Open();
    ASSERT_NE(window, nullptr);
    const std::vector<engine::GameObject*> views = window->itemListContainer->Children();
    // There must be more views than items, or the check for hidden spare views would have nothing
    // to look at.
    ASSERT_GT(views.size(), 3u);
    for (std::size_t index = 0; index < views.size(); ++index) {
        EXPECT_EQ(views[index]->ActiveSelf(), index < 3) << "view " << index;
    }
    EXPECT_EQ(CardIds(*window).count(-1), 3u) << "cells without a suitable item stay covered and empty";
    // The first window has to be gone, or the lookup at the end would find it.
    Windows->CloseAllScreensPromise("test", true).Done();
    Frames(30);

    // A fresh state has received no record and so has no prize; asking for the window must then
    // open none.
    Game::User->Lottery = std::make_shared<UserLottery>();
    LotteryScreen::Of(*Windows, *Game::User->Lottery);
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<LotteryScreen>(), nullptr);
}

// The fewest items a card can be dealt from, the prize among them, all stand
// in today's prizes, so the card shows nothing the row does not list.
TEST_F(LotteryScreenTest, TodaysPrizesListEveryItemOfTheSmallestListACardIsDealtFrom)
{
    // Seven items with the prize among them leave exactly six others, so no cell is empty and no
    // -1 turns up in the comparison below.
    Deal(R"({"rit": 2, "rcnt": 5, "s": 0, "fused": 0, "it": [1, 2, 10, 11, 12, 13, 14]})");
    LotteryScreen* window = Open();
    ASSERT_NE(window, nullptr);
    std::set<int> listed;
    for (engine::GameObject* view : window->itemListContainer->Children()) {
        // Hidden views are spares and are skipped, so an item counts as listed only if the player
        // can see it.
        const ItemCountView* cell = view->ActiveSelf() ? view->GetComponent<ItemCountView>() : nullptr;
        if (cell != nullptr && cell->GetItem() != nullptr) {
            listed.insert(cell->GetItem()->Id);
        }
    }
    for (int id : CardIds(*window)) {
        EXPECT_TRUE(listed.contains(id)) << "item " << id << " is on the card but not among today's prizes";
    }
}

} // namespace
