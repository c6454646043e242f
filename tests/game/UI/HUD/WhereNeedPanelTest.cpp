// The where-need marks: each mark follows whether its orders ask for the item
// now, and the panel shows only while some mark does.

#include "game/SceneUiFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/HUD/WhereNeedPanel.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds a where-need panel by hand, puts orders straight into a fresh global user and reads back
// which nodes are active. The constructor wires five mark nodes and one item with the wheat id.
// The static helpers write car, train, airship and postman orders into Game::User, so they can run
// only while a fixture has that user in place. Each test then calls UpdateVisual and compares the
// marks and the panel's own node with what those orders should light.
constexpr int WHEAT = 7;
constexpr int EGG = 8;

class WhereNeedPanelTest : public SceneUiFixture {
protected:
    WhereNeedPanelTest()
    {
        engine::GameObject& root = engine::GameObject::Create("whereNeed", Canvas);
        Panel = &root.AddComponent<WhereNeedPanel>();
        // Iterates over the addresses of the mark fields, so each field gets a node of its own and
        // one mark can be switched without touching another.
        for (auto* mark : {&Panel->car, &Panel->train, &Panel->zip, &Panel->copter, &Panel->postman}) {
            *mark = &engine::GameObject::Create("mark", &root);
        }
        Wheat = std::make_shared<Item>();
        // The id is the only link between this item and the orders that the helpers build from
        // WHEAT.
        Wheat->SetId(WHEAT);
        Game::User = std::make_shared<UserData>(std::string("me"));
    }
    ~WhereNeedPanelTest() override
    {
        // The user and the item are both static, so they outlive the fixture object and would leak
        // into the next test if left set.
        Game::User = nullptr;
        Wheat = nullptr;
    }

    // A car order asking for the item, ready now or after a wait.
    static void CarOrder(int itemId, bool waiting)
    {
        // Created on first use, because the case loop resets the orders to null before every row.
        if (!Game::User->CarOrders) {
            Game::User->CarOrders = std::make_shared<UserCarOrders>();
        }
        // Ids run from the current size plus one, so the first order gets 1 and the second 2. A
        // repeated id would overwrite an entry of the map.
        auto order = std::make_shared<UserCarOrder>(static_cast<int>(Game::User->CarOrders->All.size()) + 1);
        order->NeedItems = {ItemCount(itemId, 3)};
        order->Time = waiting ? GameTime::Now() + 600 : 0;
        Game::User->CarOrders->All[order->Id] = order;
    }
    static void TrainBox(int itemId, bool filled)
    {
        if (!Game::User->TrainOrders) {
            Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
            // The one group is pushed together with the new orders, because front() below needs a
            // group that isn't empty.
            Game::User->TrainOrders->Groups.push_back(std::make_shared<UserTrainGroup>(1));
        }
        auto& boxes = Game::User->TrainOrders->Groups.front()->Orders;
        auto box = std::make_shared<UserTrainOrder>(static_cast<int>(boxes.size()) + 1);
        box->NeedItem = ItemCount(itemId, 2);
        box->IsCompleted = filled;
        boxes[box->Id] = box;
    }
    // An airship room with one order for the item.
    static void AirshipOrder(const std::shared_ptr<Item>& item)
    {
        // Replaces the whole airship, so unlike the car and train helpers a second call would drop
        // the first order.
        Game::User->Airship = std::make_shared<UserAirship>(*Game::User);
        Game::User->Airship->Offer = std::make_shared<UserAirshipOffer>(*Game::User);
        // The order takes a raw pointer to the offer, so the offer has to be stored in the airship
        // first, which then keeps it alive.
        auto order = std::make_shared<UserAirshipOrder>(1, Game::User->Airship->Offer.get());
        order->NeedItem = item;
        Game::User->Airship->Offer->Orders.push_back(order);
    }
    // A postman order whose slot asks for the item, open or past its deadline.
    static void PostmanSlot(int itemId, bool expired)
    {
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        ServerEstate2Order order;
        order.OrderTime = expired ? GameTime::Now() - 10 : GameTime::Now() + 600;
        order.ServerEstate2Slots = std::vector<ServerEstate2Slot>{{std::vector<ItemCount>{ItemCount(itemId, 2)}, std::nullopt}};
        Game::User->UserEstate2Data->UserEstate2PostmanOrder->Update(&order);
    }
    // Static, so the lambdas in the case table can reach the item without a capture and still
    // convert to plain function pointers.
    static std::shared_ptr<Item> TheWheat() { return Wheat; }
    bool Shown(const engine::Handle<engine::GameObject>& node) const { return node->ActiveSelf(); }

    WhereNeedPanel* Panel = nullptr;
    static inline std::shared_ptr<Item> Wheat;
};

TEST_F(WhereNeedPanelTest, EachMarkFollowsItsOrdersAndThePanelShowsWithAnyMark)
{
    struct Case {
        const char* name;
        void (*orders)();
        bool car;
        bool train;
        // These two default to false, so a row names them only when it expects one of them lit.
        bool zip = false;
        bool postman = false;
    };
    const Case cases[] = {
        {"no orders at all", [] {}, false, false},
        {"a ready car order", [] { CarOrder(WHEAT, false); }, true, false},
        {"a car order still on its way", [] { CarOrder(WHEAT, true); }, false, false},
        {"a car order for another item", [] { CarOrder(EGG, false); }, false, false},
        {"an open train box", [] { TrainBox(WHEAT, false); }, false, true},
        {"a filled train box", [] { TrainBox(WHEAT, true); }, false, false},
        {"a filled box and an open one", [] { TrainBox(WHEAT, true), TrainBox(WHEAT, false); }, false, true},
        {"both boards", [] { CarOrder(WHEAT, false), TrainBox(WHEAT, false); }, true, true},
        {"an airship order", [] { AirshipOrder(TheWheat()); }, false, false, true},
        {"an airship order for another item", [] { AirshipOrder(std::make_shared<Item>()); }, false, false},
        {"only the postman asks", [] { PostmanSlot(WHEAT, false); }, false, false, false, true},
        {"the postman's order past its deadline", [] { PostmanSlot(WHEAT, true); }, false, false},
        {"the postman asks for another item", [] { PostmanSlot(EGG, false); }, false, false},
    };
    // One panel serves all the rows, so a mark left on by an earlier row would fail the next one
    // that expects it off.
    for (const Case& c : cases) {
        // All four sources are cleared, since a row fills only the ones it is about.
        Game::User->CarOrders = nullptr;
        Game::User->TrainOrders = nullptr;
        Game::User->Airship = nullptr;
        Game::User->UserEstate2Data = nullptr;
        c.orders();
        Panel->UpdateVisual(Wheat.get());
        EXPECT_EQ(Shown(Panel->car), c.car) << c.name;
        EXPECT_EQ(Shown(Panel->train), c.train) << c.name;
        EXPECT_EQ(Shown(Panel->zip), c.zip) << c.name;
        EXPECT_EQ(Shown(Panel->postman), c.postman) << c.name;
        // No row sets up anything for this mark, so it has to stay off throughout.
        EXPECT_FALSE(Shown(Panel->copter)) << c.name;
        // The panel's expected state is the OR of the four columns: the postman row gives true
        // through its last column alone, while a filled train box gives false.
        EXPECT_EQ(Panel->GetGameObject().ActiveSelf(), c.car || c.train || c.zip || c.postman) << c.name;
    }
}

TEST_F(WhereNeedPanelTest, NoItemHidesThePanel)
{
    CarOrder(WHEAT, false);
    Panel->UpdateVisual(Wheat.get());
    // An assert, because the hiding checked below would prove nothing if the panel had never been
    // shown.
    ASSERT_TRUE(Panel->GetGameObject().ActiveSelf());
    // The matching car order is still there, so only the null item can be what hides the panel.
    Panel->UpdateVisual(nullptr);
    EXPECT_FALSE(Panel->GetGameObject().ActiveSelf());
}

} // namespace
