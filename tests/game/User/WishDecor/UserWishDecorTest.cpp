// The player's wish decors on a game clock the test moves: the state each
// record and each second give, the pick and the restart sent to the server,
// and a restart whose answer moves no time, which must not restart again.

#include "game/User/Map/AnsweringMapFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/MapObjectWishes.h"
#include "Network/Queries/ServerObjects/Map/ServerWishDecor.h"
#include "User/Map/UserMapObjectWishDecor.h"
#include "User/WishDecor/UserWishDecor.h"
#include "User/WishDecor/UserWishDecors.h"
#include "User/WishDecor/WishDecorWindows.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The gift offers shown, and the decor windows asked for by class name.
class RecordingDecorWindows : public WishDecorWindows {
public:
    // The returned promise stays pending until a test resolves Closed, so the gift window counts
    // as open for as long as the test needs it.
    engine::Promise<void> OpenGift(GiftOffer offer) override
    {
        Offers.push_back(std::move(offer));
        return Closed;
    }
    engine::Promise<void> OpenDecorWindow(const std::string& className, std::shared_ptr<UserWishDecor>) override
    {
        Opened.push_back(className);
        return engine::Promise<void>::Resolved();
    }

    std::vector<GiftOffer> Offers;
    std::vector<std::string> Opened;
    engine::Promise<void> Closed;
};

// Drives the decors through the same entrances as the game: player records for the data, the clock
// and frames for the timers, and the answering server for requests. Windows and Raised record what
// the decor asks for and announces.
class UserWishDecorTest : public test::AnsweringMapFixture {
protected:
    static constexpr int TREE = 700;
    static constexpr int WHEEL = 701;
    static constexpr int DECOR_ID = 60;

    UserWishDecorTest()
    {
        Load({{"entity.json", R"({"wish_tree": {
            "700": {"id": 700, "#id": "wish_tree", "lvls": {"1": {}}},
            "701": {"id": 701, "#id": "adecor_wheelrunning", "no_box": 1, "lvls": {"1": {}}}}})"}});
        // The clock is read through the member, so a test moves time by changing Clock; SetDirty
        // has to follow each change for GameTime to take the new value.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::SetDirty();
        Game::User->WishDecors = std::make_shared<UserWishDecors>();
        WishDecorWindows::Use(Windows);
        // The state is copied when the event arrives, because the decor is updated in place and
        // would later show only its newest state.
        EventController::AddListener(EventController::EventDelegate<UserEvents::WishDecorUpdated>(
            this, [this](const UserEvents::WishDecorUpdated& event) { Raised.push_back(event.Decor->State); }));
    }
    // Takes the recording windows out again, so that the next test does not inherit them.
    ~UserWishDecorTest() override { WishDecorWindows::Use(nullptr); }

    // The decor record of the farm's decor, as the "wish_tree" section carries it.
    static std::string Section(const std::string& decor)
    {
        // There are no outer braces, so the text can be joined to other members of a player record
        // or passed on as part of an answer.
        return R"("wish_tree":{"1":{")" + std::to_string(DECOR_ID) + R"(":)" + decor + "}}";
    }
    // A decor that ends `end` seconds from now, its cycle `cycle` seconds from now, with boxes 1 (3 crystals,
    // advert point 5) and 2 (coins), and `selected` as the pick.
    static std::string Record(std::int64_t end, std::int64_t cycle, const std::string& selected)
    {
        // Both times are absolute, counted from the clock at the moment of the call: Record(30,
        // 10, "") ends the cycle at Now() + 10 and the decor at Now() + 30. The pick travels as a
        // string, and an empty one means that nothing is picked.
        return R"({"etm":)" + std::to_string(Now() + end) + R"(,"tm":)" + std::to_string(Now() + cycle)
            + R"(,"box":{"1":{"it":{"id":2,"cnt":3},"ad":5},"2":{"it":{"id":1,"cnt":50}}},"selected":")" + selected
            + R"("})";
    }
    // Goes through the whole player record rather than the decor itself, so a second call with the
    // same area and id updates the existing decor and returns it again.
    std::shared_ptr<UserWishDecor> Apply(const std::string& decor)
    {
        auto record = engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},)" + Section(decor) + "}");
        Game::User->Update(record.value());
        return Game::User->WishDecors->GetByAreaId(1, DECOR_ID);
    }
    static std::int64_t Now() { return GameTime::Now(); }
    // Moves the clock and lets the per-second timers run.
    void Advance(std::int64_t seconds)
    {
        // The clock jumps by the full amount at once; the two frames of one second each only give
        // the timers the chance to notice it.
        Clock += seconds;
        GameTime::SetDirty();
        Frames(2, 1.0f);
    }
    std::vector<std::string> SentBodies() const
    {
        std::vector<std::string> bodies;
        for (const auto& request : Server.Requests()) {
            bodies.push_back(request.Body);
        }
        return bodies;
    }
    static bool Has(const std::string& body, const std::string& part) { return body.find(part) != std::string::npos; }

    std::int64_t Clock = NOW;
    std::shared_ptr<RecordingDecorWindows> Windows = std::make_shared<RecordingDecorWindows>();
    std::vector<WishDecorState> Raised;
};

// The pick is looked at first. With one, either time running out makes the gift ready, so it can
// still be taken after the decor's end. Without one, a running cycle allows a choice and an ended
// cycle asks for a restart.
TEST_F(UserWishDecorTest, TheRecordGivesTheStateInTheOrderOfItsTests)
{
    struct Case {
        const char* Name;
        std::int64_t End;
        std::int64_t Cycle;
        const char* Selected;
        WishDecorState State;
    };
    // The last row has its cycle time equal to now, which already counts as over.
    const Case cases[] = {
        {"picked, cycle running", 100, 50, "1", WishDecorState::Normal},
        {"picked, cycle over", 100, -5, "1", WishDecorState::CanGetGift},
        {"picked, decor over while the cycle runs", -5, 50, "2", WishDecorState::CanGetGift},
        {"nothing picked, both running", 100, 50, "", WishDecorState::CanChooseGift},
        {"a pick that is not a number is none", 100, 50, "one", WishDecorState::CanChooseGift},
        {"nothing picked, cycle over", 100, 0, "", WishDecorState::NeedRestart},
    };
    for (const Case& c : cases) {
        // Neighbouring rows can give the same state, as the second and third do, yet an event is
        // expected for each: a new record is announced even if the state stays.
        Raised.clear();
        const auto decor = Apply(Record(c.End, c.Cycle, c.Selected));
        ASSERT_NE(decor, nullptr) << c.Name;
        EXPECT_EQ(decor->State, c.State) << c.Name;
        EXPECT_FALSE(Raised.empty()) << c.Name << ": a changed record is announced";
    }
    EXPECT_EQ(Game::User->WishDecors->All.size(), 1u) << "one decor, updated in place";
    EXPECT_TRUE(Server.Requests().empty()) << "no state of these sends anything";
}

TEST_F(UserWishDecorTest, TheClockMovesTheDecorThroughItsCycleToItsEnd)
{
    // The cycle ends 10 seconds on and the decor 30. The steps below land at 10, 11 and 31
    // seconds: on the cycle's end, within the same state, and past the decor's end.
    const auto decor = Apply(Record(30, 10, ""));
    ASSERT_EQ(decor->State, WishDecorState::CanChooseGift);
    EXPECT_EQ(decor->TimeLeftString().empty(), false);

    Advance(10);
    EXPECT_EQ(decor->State, WishDecorState::NeedRestart);
    Raised.clear();
    Advance(1);
    EXPECT_TRUE(Raised.empty()) << "an unchanged state raises nothing";

    Advance(20);
    EXPECT_EQ(decor->State, WishDecorState::End);
    // Reaching the end sends a restart by itself, with no call from the test, so its answer has to
    // be in before the requests are counted.
    ASSERT_TRUE(RunUntil([&] { return !decor->Restarting(); }));
    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_TRUE(Has(Server.Requests()[0].Body, R"("action":"wish_tree_restart")")) << Server.Requests()[0].Body;
    EXPECT_EQ(decor->TimeLeftString(), Game::Localize("completed"));

    Raised.clear();
    Advance(5);
    EXPECT_TRUE(Raised.empty()) << "an ended decor stops counting";
    EXPECT_TRUE(decor->TryRestart().IsResolved());
    EXPECT_TRUE(decor->ShowWindow().IsResolved());
    // Frames have to pass before the count, or a request still waiting to go out would be missed.
    Frames(5);
    EXPECT_EQ(Server.Requests().size(), 1u) << "after the end nothing is sent";
    EXPECT_TRUE(Windows->Opened.empty());
}

TEST_F(UserWishDecorTest, PickingAndTakingBackABoxSendTheKeyAndApplyTheAnswer)
{
    const auto decor = Apply(Record(100, 50, ""));
    // The answer holds only the pick. The times of the first record stay in force, which is why
    // the state becomes Normal with 50 seconds of the cycle left.
    AnswerWithPlayer(Section(R"({"selected":"2"})"));
    bool picked = false;
    decor->SelectBox(2, [&] { picked = true; });
    ASSERT_TRUE(RunUntil([&] { return picked; }));
    EXPECT_EQ(decor->State, WishDecorState::Normal);
    // No pick here is -9, so an empty Selected fails the comparison instead of throwing.
    EXPECT_EQ(decor->Selected.value_or(-9), 2);

    AnswerWithPlayer(Section(R"({"selected":""})"));
    bool removed = false;
    // Taking the pick back uses the select action with box -1; the empty string in the answer then
    // clears Selected.
    decor->RemoveGift([&] { removed = true; });
    ASSERT_TRUE(RunUntil([&] { return removed; }));
    EXPECT_EQ(decor->State, WishDecorState::CanChooseGift);

    AnswerWithPlayer(Section(R"({"selected":"0"})"));
    decor->SelectBox(0);
    // This call has no callback to wait for, so the test watches the request count and the pick.
    // Box 0 is a real pick, distinct from an empty Selected.
    ASSERT_TRUE(RunUntil([&] { return Server.Requests().size() == 3 && decor->Selected == 0; }));

    const auto bodies = SentBodies();
    EXPECT_TRUE(Has(bodies[0], R"("action":"wish_tree_select")")) << bodies[0];
    EXPECT_TRUE(Has(bodies[0], R"("areaid":1,"id":60,"box":2)")) << bodies[0];
    EXPECT_TRUE(Has(bodies[1], R"("box":-1)")) << bodies[1];
    EXPECT_FALSE(Has(bodies[2], R"("box")")) << "box 0 is not sent: " << bodies[2];
}

TEST_F(UserWishDecorTest, TakingTheGiftRestartsTheCycleWithTheServersBoxes)
{
    const auto decor = Apply(Record(1000, 10, "1"));
    Advance(10);
    ASSERT_EQ(decor->State, WishDecorState::CanGetGift);

    int callbacks = 0;
    // With a gift ready, TryRestart first shows the offer and sends nothing; the request goes out
    // when the offer's Take is called. The gift is that of the picked box 1: item 2, 3 pieces,
    // advert point 5.
    auto restart = decor->TryRestart([&] { ++callbacks; });
    ASSERT_EQ(Windows->Offers.size(), 1u);
    const WishDecorWindows::GiftOffer offer = Windows->Offers[0];
    ASSERT_EQ(offer.Gift.size(), 1u);
    EXPECT_EQ(offer.Gift[0].ItemId, CRYSTALS);
    EXPECT_EQ(offer.Gift[0].Count, 3);
    EXPECT_EQ(offer.AdvertPoint.value_or(-9), 5);
    EXPECT_TRUE(decor->Restarting());

    int during = 0;
    // A second call neither waits for the first restart nor joins it: it returns a resolved
    // promise, and the first callback still runs only once.
    EXPECT_TRUE(decor->TryRestart([&] { ++during; }).IsResolved()) << "a restart is pending";
    EXPECT_EQ(during, 1) << "its callback runs at once";
    EXPECT_TRUE(decor->ShowWindow().IsResolved());
    EXPECT_TRUE(Windows->Opened.empty());

    // The answer names a new time and box 7 but no pick, so the empty Selected checked below comes
    // from the decor's own clearing. Closed is never resolved here, so it is Take that ends the
    // restart.
    AnswerWithPlayer(Section(R"({"tm":)" + std::to_string(Now() + 600) + R"(,"box":{"7":{"it":{"id":4,"cnt":1}}}})"));
    auto taken = offer.Take();
    ASSERT_TRUE(RunUntil([&] { return !taken.IsPending(); }));
    EXPECT_TRUE(restart.IsResolved());
    EXPECT_FALSE(decor->Restarting());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(decor->Selected.has_value());
    ASSERT_EQ(decor->Boxes.size(), 1u) << "the old boxes are cleared before the answer's";
    EXPECT_TRUE(decor->Boxes.contains(7));
    EXPECT_EQ(decor->State, WishDecorState::CanChooseGift);
    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_TRUE(Has(Server.Requests()[0].Body, R"("action":"wish_tree_restart")"));
    EXPECT_FALSE(Has(Server.Requests()[0].Body, R"("adp_id")")) << "no advert was watched";
}

TEST_F(UserWishDecorTest, AGiftWhoseWindowDoesNotOpenStillEndsTheRestart)
{
    const auto decor = Apply(Record(1000, -1, "2"));
    ASSERT_EQ(decor->State, WishDecorState::CanGetGift);
    auto restart = decor->TryRestart();
    ASSERT_TRUE(decor->Restarting());
    // The window closes without Take being called. The pending restart must end here too, because
    // while it is pending further restarts and ShowWindow do nothing.
    Windows->Closed.Resolve();
    EXPECT_TRUE(restart.IsResolved());
    EXPECT_FALSE(decor->Restarting()) << "the decor is not blocked for good";
}

TEST_F(UserWishDecorTest, AnOverCycleRestartsOnceBeforeTheWindowWhateverTheAnswer)
{
    struct Case {
        const char* Name;
        std::string Answer;
    };
    // In the second case the cycle time stays one second in the past, so the decor still needs a
    // restart after the answer. A window that restarted until the state changed would never open.
    const std::vector<Case> cases{
        {"the answer starts a new cycle", Section(R"({"tm":)" + std::to_string(NOW + 600) + "}")},
        {"the answer moves no time", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Requests of both cases pile up in one server, so each case counts from where it began.
        const std::size_t before = Server.Requests().size();
        const auto decor = Apply(Record(1000, -1, ""));
        ASSERT_EQ(decor->State, WishDecorState::NeedRestart);
        if (!c.Answer.empty()) {
            AnswerWithPlayer(c.Answer);
        }
        auto shown = decor->ShowWindow();
        ASSERT_TRUE(RunUntil([&] { return !shown.IsPending(); }));
        // A repeated restart would only show in later frames, so some are run before counting.
        Frames(10);
        EXPECT_EQ(Server.Requests().size(), before + 1) << "one restart, never a loop";
        EXPECT_TRUE(Has(Server.Requests().back().Body, R"("action":"wish_tree_restart")"));
    }
}

TEST_F(UserWishDecorTest, TheDecorOfAMapObjectIsFoundByAreaAndIdAndItsRowMaySwitchItsModel)
{
    // The map row gives object id 60 and entity 700. The id is the same as the decor record's, and
    // together with the area it ties the two.
    ServerUserMap map = MapRecord(R"({"map":[[60,700,4,4]]})");
    Farm().Update(&map);
    const auto object = std::dynamic_pointer_cast<UserMapObjectWishDecor>(Farm()[DECOR_ID]);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(MapObjectWishes::Instance().GetByUserMapObject(*object), nullptr) << "no decor record yet";

    const auto decor = Apply(Record(100, 50, ""));
    EXPECT_EQ(MapObjectWishes::Instance().GetByUserMapObject(*object), decor);
    EXPECT_EQ(Game::User->WishDecors->GetByUserMapObject(nullptr), nullptr);
    EXPECT_EQ(Game::User->WishDecors->GetByAreaId(101, DECOR_ID), nullptr) << "another area";

    map = MapRecord(R"({"map":[[60,701,4,4]]})");
    Farm().Update(&map);
    ASSERT_NE(Farm()[DECOR_ID]->Entity, nullptr);
    EXPECT_EQ(Farm()[DECOR_ID]->Entity->Id, WHEEL);
    // Entity 999 is not in the loaded table, so the object keeps 701 from the row before.
    map = MapRecord(R"({"map":[[60,999,4,4]]})");
    Farm().Update(&map);
    EXPECT_EQ(Farm()[DECOR_ID]->Entity->Id, WHEEL) << "an unknown entity keeps the model";
}

} // namespace
