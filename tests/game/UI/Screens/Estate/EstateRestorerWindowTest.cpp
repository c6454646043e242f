// The restorer's window lists the item and object orders, carries an order
// out or sends the player to the help, and renews its orders at the time
// mark, pacing the asks when the answer's mark has passed already.

#include "game/UI/Hints/GameHintBuilder.h"
#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Hints/Estate2RestorerHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"
#include "UI/Screens/Estate/EstateRestorerWindow.h"
#include "UI/Screens/Estate/EstateRestorerWindowElement.h"
#include "UI/Screens/Estate/RestorerHelpWindow.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"
#include "User/GameChecks.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The renewal answers when the test says so.
class ScriptedRestorer : public UserEstateRestorer {
public:
    // Every call adds to Asks and puts a fresh promise in Pending, so resolving Pending answers
    // the latest ask. The window gets a copy, and the tests count on both copies sharing one
    // state.
    engine::Promise<void> UpdateOrders() override
    {
        ++Asks;
        Pending = engine::Promise<void>();
        return Pending;
    }
    int Asks = 0;
    engine::Promise<void> Pending;
};

// Fixture with a clock the test moves by hand, a small catalogue and a scripted model in the
// user's estate data. Apply feeds that model a server record, Open shows the window over it, and
// Sent gathers the actions that are queued. Window and test look at the same model, so a record
// applied after Open reaches the open window too.
class EstateRestorerWindowTest : public test::RewardWindowFixture {
protected:
    // Marks in the records are written against this value: "tm" 1700000600 is 600 seconds ahead.
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int STONE = 10;

    EstateRestorerWindowTest()
    {
        // The clock reads Now through this, so a test moves time by changing the member. SetDirty
        // follows a change of the time, here and in Pass.
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "10": {"id": 10, "#id": "Stone"}}})"},
            {"entity.json", R"({"decor": {"990": {"id": 990, "#id": "Statue"}, "991": {"id": 991, "#id": "Bench"},
                "992": {"id": 992, "#id": "Fountain"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 100}})"}});
        // Needs the catalogue loaded just above, which is where level 1 comes from.
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::Checks = std::make_shared<GameChecks>();
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        Game::User->UserEstate2Data->UserEstateRestorer = Model;
        // Keeps the "action" field of the operation's request, or an empty string where the
        // request has none.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Sent.push_back(operation->RequestObject()->Write().value("action", ""));
        });
    }
    ~EstateRestorerWindowTest() override
    {
        // The subscription and the clock both capture this, so both are dropped in this body,
        // while Now and Sent still exist.
        _queued.Dispose();
        Game::User->UserEstate2Data.reset();
        Game::Checks.reset();
        GameTime::Reset();
    }

    void Apply(const std::string& record)
    {
        auto parsed = engine::json::FromText<ServerEstateRestorer>(record);
        ASSERT_TRUE(parsed.has_value()) << record;
        // The record lives in this function, so the pointer is good only until the call returns.
        Model->Update(&*parsed);
    }
    EstateRestorerWindow* Open()
    {
        EstateRestorerWindow* window = EstateRestorerWindow::Of(Windows);
        // One frame lets the window build its rows, so tests may read them as soon as Open
        // returns.
        Frame();
        return window;
    }
    // Rows come in child order, which the tests take as the listing order. A child without the
    // component would stand as null and still count towards the size.
    static std::vector<EstateRestorerWindowElement*> Rows(const engine::Handle<engine::GameObject>& content)
    {
        std::vector<EstateRestorerWindowElement*> rows;
        for (engine::GameObject* child : content->Children()) {
            rows.push_back(child->GetComponent<EstateRestorerWindowElement>());
        }
        return rows;
    }
    // Seconds of the server clock pass, a frame each tenth.
    void Pass(int seconds)
    {
        // Pass(2) runs 20 frames of 0.1 s. Now goes up at i = 9 and i = 19, the last frame of each
        // second and before that frame runs, so the window meets the new second within the same
        // Pass. Frame time and server clock advance by the same amount.
        for (int i = 0; i < seconds * 10; ++i) {
            Now += (i % 10 == 9) ? 1 : 0;
            GameTime::SetDirty();
            Frame(0.1f);
        }
    }

    std::int64_t Now = NOW;
    std::shared_ptr<ScriptedRestorer> Model = std::make_shared<ScriptedRestorer>();
    std::vector<std::string> Sent;

private:
    engine::Disposable _queued;
};

TEST_F(EstateRestorerWindowTest, WithoutOrdersThePlaceholderShowsOnTheNextFrame)
{
    Apply(R"({"tm": 1700000600, "orders": {}})");
    EstateRestorerWindow* window = EstateRestorerWindow::Of(Windows);
    ASSERT_NE(window, nullptr);
    Frame();
    Frame();
    EXPECT_TRUE(window->noItemsDesc->ActiveSelf());
    // 1700000600 minus NOW is 600, and Frame leaves Now alone, so the countdown still stands at
    // the full 600 seconds after two frames.
    EXPECT_EQ(window->timerDesc->GetText(), Utils::Localize("time_to_update") + " " + TextFormatting::GetCharNumericTime(600, true, -1, false, false));
}

TEST_F(EstateRestorerWindowTest, ObjectOrdersHeldComeFirstAndAnUnheldOrOneWithoutNeedsLooksLocked)
{
    // Five stones cover the 2 that order 3 needs but fall short of the 9 for order 1.
    Items().Set(*Game::Static->Items->Get(STONE), 1, 5);
    // 1 needs 9 stones (not held), 2 names no needed item, 3 needs 2 stones (held).
    Apply(R"({"tm": 1700000600, "orders": {
        "1": {"in_items": [{"id": 10, "cnt": 3}], "out_entity": [{"ent_id": 990, "cnt": 2}], "need_items": [{"id": 10, "cnt": 9}], "lock_desc": "lock_1"},
        "2": {"in_items": [], "out_entity": [{"ent_id": 991, "cnt": 1}], "need_items": []},
        "3": {"out_entity": [{"ent_id": 992, "cnt": 1}], "need_items": [{"id": 10, "cnt": 2}]}}})");
    EstateRestorerWindow* window = Open();
    const std::vector<EstateRestorerWindowElement*> rows = Rows(window->entContent);
    ASSERT_EQ(rows.size(), 3u);
    // Listed as expected on screen: order 3 first as the held one, then 1 and 2. Count is the
    // amount of the object and stays empty for a single one, so order 1 shows "2". Hint is true
    // just for the row whose order has a lock_desc.
    const struct {
        int Entity;
        bool Locked;
        bool ButtonShown;
        bool ButtonLocked;
        std::string ButtonText;
        std::string Count;
        bool Hint;
    } expected[] = {
        {992, false, false, true, Utils::Localize("take_it"), "", false},
        {990, true, true, false, "3", "2", true},
        {991, true, true, false, Utils::Localize("take_it"), "", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EstateRestorerWindowElement& row = *rows[i];
        const auto& e = expected[i];
        EXPECT_EQ(row.itemName->GetText(), Game::Static->Entities->Get(e.Entity)->Name()) << i;
        EXPECT_EQ(row.Locked(), e.Locked) << i;
        EXPECT_EQ(row.lockedBackImg->ActiveSelf(), e.Locked) << i;
        EXPECT_EQ(row.btn->GetGameObject().ActiveSelf(), e.ButtonShown) << i;
        if (e.ButtonShown) {
            EXPECT_EQ(row.btn->Locked, e.ButtonLocked) << i;
            EXPECT_EQ(row.btn->Text(), e.ButtonText) << i;
        }
        EXPECT_EQ(row.itemCountText->GetText(), e.Count) << i;
        EXPECT_EQ(row.hintBtn->ActiveSelf(), e.Hint) << i;
    }
}

TEST_F(EstateRestorerWindowTest, ALockedRowsHintButtonAndPreviewShowItsLockTextAndPicture)
{
    HintBuilder& builder = test::GameHintBuilder(Canvas, *Hud);
    // No stones are given, so the need of 9 keeps the row locked.
    Apply(R"({"tm": 1700000600, "orders": {
        "1": {"in_items": [{"id": 10, "cnt": 3}], "out_entity": [{"ent_id": 990, "cnt": 1}], "need_items": [{"id": 10, "cnt": 9}],
              "lock_desc": "lock_1", "lock_icon": "statue_lock"}}})");
    EstateRestorerWindow* window = Open();
    const std::vector<EstateRestorerWindowElement*> rows = Rows(window->entContent);
    ASSERT_EQ(rows.size(), 1u);
    for (engine::GameObject* opener : {rows[0]->hintBtn.Get(), &rows[0]->previewImg->GetGameObject()}) {
        engine::PointerEventData click;
        auto* display = opener->GetComponent<HintDisplayClickWithDelayHide>();
        ASSERT_NE(display, nullptr) << opener->Name();
        display->OnPointerClick(click);
        // The cast gives null both when no hint is up and when a hint of another kind is, so the
        // assertion covers both.
        auto* hint = dynamic_cast<Estate2RestorerHint*>(builder.CurrentHint());
        ASSERT_NE(hint, nullptr) << opener->Name();
        EXPECT_EQ(hint->title->GetText(), Utils::Localize("lock_1")) << opener->Name();
        // The second part of the data is the picture's path, ending in the order's lock_icon.
        EXPECT_EQ(hint->Data().second, "img/estate2/restorer/statue_lock") << opener->Name();
        // Gives the delayed hide time to run out, so the preview's check does not find the hint
        // that the button opened.
        Frames(250);
    }
}

TEST_F(EstateRestorerWindowTest, AnItemOrderIsCarriedOutOnceAndAShortPriceOpensTheHelp)
{
    // Four stones pay for either order, 4 or 3, but not for both: after the first, 0 are left
    // against a price of 3.
    Items().Set(*Game::Static->Items->Get(STONE), 1, 4);
    Apply(R"({"tm": 1700000600, "orders": {
        "1": {"in_items": [{"id": 10, "cnt": 4}], "out_items": [{"id": 1, "cnt": 30}]},
        "2": {"in_items": [{"id": 10, "cnt": 3}], "out_items": [{"id": 3, "cnt": 1}]}}})");
    EstateRestorerWindow* window = Open();
    ASSERT_EQ(window->_itemElements.size(), 2u);
    EXPECT_EQ(window->counter->GetText(), "4");
    EXPECT_FALSE(window->_itemElements[1]->btn->Locked);
    window->_itemElements[0]->btn->onClick().OnNext(engine::Unit{});
    Frame();
    EXPECT_EQ(Sent, std::vector<std::string>{"estate2_restorer_order_end"});
    // No new record is applied in between, so the finished order leaves the list without waiting
    // for one. What was element 1 is now element 0.
    ASSERT_EQ(window->_itemElements.size(), 1u);
    EXPECT_TRUE(window->_itemElements[0]->btn->Locked) << "the stones went on the first order";
    EXPECT_EQ(window->counter->GetText(), "0");

    // The locked button still passes the click on; with 0 stones against 3, the window opens the
    // help and queues nothing.
    window->_itemElements[0]->btn->onClick().OnNext(engine::Unit{});
    Frame();
    EXPECT_EQ(Sent.size(), 1u) << "nothing sent when short";
    EXPECT_NE(Windows->GetOpenWindow<RestorerHelpWindow>(), nullptr);
    EXPECT_FALSE(window->babkaImage->ActiveSelf());
}

TEST_F(EstateRestorerWindowTest, TheOrdersRenewAtTheMarkAndAnAnswerAlreadyDueWaitsAGrowingPause)
{
    Apply(R"({"tm": 1700000002, "orders": {"1": {"in_items": [{"id": 10, "cnt": 4}], "out_items": [{"id": 1, "cnt": 30}]}}})");
    EstateRestorerWindow* window = Open();
    EXPECT_EQ(Model->Asks, 0);
    Pass(2);
    ASSERT_EQ(Model->Asks, 1) << "asked at the mark";
    EXPECT_TRUE(window->loader->GetGameObject().ActiveSelf());
    // The promise is unresolved and the mark stays passed for 3 more seconds, so asking again on
    // every frame would show here as a count well above 1.
    Pass(3);
    EXPECT_EQ(Model->Asks, 1) << "no second ask while the answer is out";

    // The answer's mark has passed already.
    Apply(R"({"tm": 1700000001})");
    // The clock stands at 1700000005 by now, four seconds past the mark just applied, so without a
    // pause this answer would set off another ask at once.
    Model->Pending.Resolve();
    Frame();
    EXPECT_EQ(Model->Asks, 1) << "the first pause";
    Pass(2);
    ASSERT_EQ(Model->Asks, 2);
    Model->Pending.Resolve();
    // The mark is still in the past, so this answer starts a second pause. It outlasts 3 seconds
    // yet ends within 5, where the first took no more than about 2.
    Pass(3);
    EXPECT_EQ(Model->Asks, 2) << "the pause has doubled";
    Pass(2);
    EXPECT_EQ(Model->Asks, 3);

    // The clock has reached 1700000012, so this mark lies 3588 seconds ahead.
    Apply(R"({"tm": 1700003600, "orders": {"2": {"in_items": [{"id": 10, "cnt": 1}], "out_items": [{"id": 3, "cnt": 2}]}}})");
    Model->Pending.Resolve();
    Pass(3);
    EXPECT_EQ(Model->Asks, 3) << "a future mark ends the asking";
    // Order 1 comes from the first record and order 2 from the last. A record adds to the orders
    // held, and the one in between, which had no "orders", took none away.
    EXPECT_EQ(window->_itemElements.size(), 2u) << "the new order is listed";
}

} // namespace

namespace {

// Whether two boxes share more than their edges, in world units.
bool Overlap(const engine::GameObject& a, const engine::GameObject& b)
{
    const auto* ra = a.GetComponent<engine::RectTransform>();
    const auto* rb = b.GetComponent<engine::RectTransform>();
    // A box without a rectangle overlaps nothing.
    if (ra == nullptr || rb == nullptr) {
        return false;
    }
    const auto ca = ra->WorldCorners();
    const auto cb = rb->WorldCorners();
    // Corners 0 and 2 serve as the lowest and highest x and y, which holds for boxes that are not
    // turned. The comparisons are strict, so spans of 0 to 10 and 10 to 20 do not overlap: 10 < 10
    // fails.
    return ca[0].x < cb[2].x && cb[0].x < ca[2].x && ca[0].y < cb[2].y && cb[0].y < ca[2].y;
}

} // namespace

// The words of a row stay clear of its price and hint buttons, and the
// restorer's picture says whose it is while it has no art.
TEST_F(EstateRestorerWindowTest, ARowsTextsStayClearOfItsButtonsAndThePictureNamesTheRestorer)
{
    Apply(R"({"tm": 1700000600, "orders": {
        "1": {"in_items": [{"id": 10, "cnt": 4}], "out_items": [{"id": 1, "cnt": 30}]},
        "2": {"in_items": [{"id": 10, "cnt": 3}], "out_entity": [{"ent_id": 990, "cnt": 1}], "need_items": [{"id": 10, "cnt": 9}],
              "lock_desc": "lock_1"}}})");
    EstateRestorerWindow* window = Open();
    std::vector<EstateRestorerWindowElement*> rows = Rows(window->itemContent);
    const std::vector<EstateRestorerWindowElement*> entities = Rows(window->entContent);
    rows.insert(rows.end(), entities.begin(), entities.end());
    ASSERT_EQ(rows.size(), 2u);
    for (const EstateRestorerWindowElement* row : rows) {
        const engine::GameObject& price = row->btn->GetGameObject();
        // The price's icon stands half out of its button, over the row.
        const std::vector<const engine::GameObject*> buttons{&price, price.Find("icon"), row->hintBtn.Get()};
        // Each of the three boxes is held against both texts, 6 pairs a row and 12 in all. The
        // null check ends the test before a missing box is dereferenced.
        for (const engine::GameObject* button : buttons) {
            ASSERT_NE(button, nullptr);
            for (const engine::Text* text : {row->itemName.Get(), row->itemDesc.Get()}) {
                EXPECT_FALSE(Overlap(text->GetGameObject(), *button)) << text->GetGameObject().Name() << " under " << button->Name();
            }
        }
        EXPECT_FALSE(Overlap(*row->hintBtn, row->btn->GetGameObject())) << "the hint button over the price";
    }
    const auto* label = window->babkaImage->Find("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), Utils::Localize("pers_restorer_estate"));
}
