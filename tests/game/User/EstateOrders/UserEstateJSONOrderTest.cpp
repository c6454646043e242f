// The estate order kinds: the class a task record makes, the texts with their
// two parameters, the pictures, what serves a task, copies, and where each
// start action leads (on a recorded farm whose steps the test settles).

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/CatalogueFixture.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "User/EstateOrders/EstateOrderStarts.h"
#include "User/EstateOrders/UserEstateJSONAddObjectOrder.h"
#include "User/EstateOrders/UserEstateJSONCarOrder.h"
#include "User/EstateOrders/UserEstateJSONContractOrder.h"
#include "User/EstateOrders/UserEstateJSONInItemOrder.h"
#include "User/EstateOrders/UserEstateJSONMoneyOrder.h"
#include "User/EstateOrders/UserEstateJSONOutItemOrder.h"
#include "User/EstateOrders/UserEstateJSONTrainOrder.h"
#include "User/EstateOrders/UserEstateJSONUnknownOrder.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// What the recorded farm was asked to do, and the waits the test settles.
struct StartLog {
    // Both places start out true, so a test that says nothing about the player's position runs as
    // if they stand on the home farm.
    bool OnHomeFarm = true;
    bool OnFarmOrHome = true;
    std::vector<std::string> Steps;
    // The log hands out the same two promises on each request. A test that resolves them late can
    // look at the steps in between, and one that resolves them first makes later requests continue
    // at once.
    engine::Promise<void> Arrival;
    engine::Promise<void> Camera;
};

// A farm that performs nothing: each request becomes one line of text in the shared log. Comparing
// the whole vector then checks the order of the steps and also that no extra step was asked for.
class RecordingStarts : public EstateOrderStarts {
public:
    // The log is shared because the recorder itself is given away to EstateOrderStarts in a
    // unique_ptr; the fixture keeps its own handle to read the steps and to settle the promises.
    explicit RecordingStarts(std::shared_ptr<StartLog> log) : _log(std::move(log)) {}

    // The flag is read at the moment of the call, so a test may move the player between two starts
    // without installing a new recorder.
    bool IsOnHomeFarm() const override { return _log->OnHomeFarm; }
    bool IsOnFarmOrHome() const override { return _log->OnFarmOrHome; }
    engine::Promise<void> GoToHomeFarm() override
    {
        // The step records the request, not the arrival. What an order does after the trip shows
        // up as a further step once the test resolves Arrival.
        _log->Steps.emplace_back("home");
        return _log->Arrival;
    }
    engine::Promise<void> MoveCameraTo(HomeObject object) override
    {
        _log->Steps.push_back("camera to " + Named(object));
        return _log->Camera;
    }
    void Click(HomeObject object) override { _log->Steps.push_back("click " + Named(object)); }
    void ShowBuilding(const Entity& building) override { _log->Steps.push_back("building " + building.ModelId); }
    void OpenShopAt(const Entity& entity) override { _log->Steps.push_back("shop at " + entity.ModelId); }
    void FastSearch(const std::shared_ptr<Item>& item, bool checkShop) override
    {
        // The suffix makes the flag part of the compared text: "search Egg with shop" fails
        // against a call that passed checkShop as false.
        _log->Steps.push_back("search " + item->ModelId + (checkShop ? " with shop" : ""));
    }
    void FastSearch(const FarmContract& contract) override
    {
        _log->Steps.push_back("search contract " + std::to_string(contract.Id));
    }

private:
    // Whatever is not the orders board is written as "train", so a further HomeObject value needs
    // its own word here or its steps would read like those of the train.
    static std::string Named(HomeObject object) { return object == HomeObject::OrdersBoard ? "board" : "train"; }

    std::shared_ptr<StartLog> _log;
};

// Each test gets a small catalogue and a fresh recorder behind the static EstateOrderStarts
// instance. Both the recorder and the localization are global state, which is why the destructor
// takes them down again.
class UserEstateJSONOrderTest : public test::CatalogueFixture {
protected:
    // These ids repeat the ones in the constructor's JSON and must change together with it.
    static constexpr int WHEAT = 10;
    static constexpr int EGG = 20;
    static constexpr int MILL = 230;

    // Drop 2 holds item 3 as well as item 10. The tests expect Wheat as the contract's result, so
    // they also check that the Exp entry listed first is not taken for it. The mill's "contrs"
    // list is what connects contract 1 to a building.
    UserEstateJSONOrderTest()
    {
        // Contract 1 makes wheat from an egg in the mill; contract 2 makes nothing.
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "10": {"id": 10, "#id": "Wheat"}, "20": {"id": 20, "#id": "Egg"}}})"},
            {"drops.json", R"({"2": {"it": {"1": "items:3", "2": "items:10"}, "cnt": {"1": 4, "2": 2}}})"},
            {"contr.json", R"({"1": {"id": 1, "dropmain": 2, "time": 60, "in_it": [{"id": 20, "cnt": 1}]}})"},
            {"entity.json", R"({"production": {"230": {"id": 230, "#id": "Mill", "contrs": [1],
                "lvls": {"1": {"slots": 1}}}}})"}});
        // Log has its initializer at the member, so it already exists when the constructor body
        // hands it to the recorder.
        EstateOrderStarts::SetInstance(std::make_unique<RecordingStarts>(Log));
    }
    ~UserEstateJSONOrderTest() override
    {
        EstateOrderStarts::SetInstance(nullptr);
        // Released in the destructor body, while _services, from which the object was built, is
        // still alive; members are destroyed only after the body has run.
        Game::Localization.reset();
    }

    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. Text that
    // does not parse is reported with its content, and the test goes on with an empty record.
    static ServerEstateOrderData Record(const std::string& json)
    {
        auto record = engine::json::FromText<ServerEstateOrderData>(json);
        EXPECT_TRUE(record.has_value()) << json;
        return record.value_or(ServerEstateOrderData{});
    }
    static std::shared_ptr<UserEstateJSONOrder> Of(const std::string& json)
    {
        const ServerEstateOrderData record = Record(json);
        // The record is a local that dies on return, so an order may not keep its address:
        // whatever it needs later has to be taken over inside OfData.
        return UserEstateJSONOrder::OfData(&record);
    }
    // Each call builds a new localization, so texts of an earlier call do not remain. A test can
    // thus remove a text as well as add one.
    void Texts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
    static std::shared_ptr<Entity> Mill() { return Game::Static->Entities->Get(MILL); }

    std::shared_ptr<StartLog> Log = std::make_shared<StartLog>();

private:
    FakeLocalizationServices _services;
};

TEST_F(UserEstateJSONOrderTest, TheKindNameChoosesFirstThenTheListsPresent)
{
    struct Case {
        const char* Record;
        // A type_info cannot be copied, but the objects that typeid refers to live until the
        // program ends, so the table may hold references to them.
        const std::type_info& Class;
    };
    // The rows fix the precedence. Without a type the base class is made even when a list is
    // present; the car, wagon, train, money and add_object names decide alone; for other names
    // "contr" beats "item", "item" beats "out_item", and "out_item" beats "entity". A named task
    // with no list at all becomes the unknown order.
    const std::vector<Case> cases{
        {R"({})", typeid(UserEstateJSONOrder)},
        {R"({"item": [20]})", typeid(UserEstateJSONOrder)},
        {R"({"type": "car_order", "item": [20]})", typeid(UserEstateJSONCarOrder)},
        {R"({"type": "load_wagon"})", typeid(UserEstateJSONTrainOrder)},
        {R"({"type": "load_train"})", typeid(UserEstateJSONTrainOrder)},
        {R"({"type": "order_money1"})", typeid(UserEstateJSONMoneyOrder)},
        {R"({"type": "add_object"})", typeid(UserEstateJSONAddObjectOrder)},
        {R"({"type": "end_contract", "contr": [1], "item": [20]})", typeid(UserEstateJSONContractOrder)},
        {R"({"type": "end_contract", "item": [20], "out_item": [10]})", typeid(UserEstateJSONInItemOrder)},
        {R"({"type": "start_contract", "out_item": [10], "entity": [230]})", typeid(UserEstateJSONOutItemOrder)},
        {R"({"type": "end_entity_contract", "entity": [230]})", typeid(UserEstateJSONEntityOrder)},
        {R"({"type": "start_entity_contract"})", typeid(UserEstateJSONUnknownOrder)},
    };
    for (const Case& c : cases) {
        const ServerEstateOrderData record = Record(c.Record);
        const auto order = UserEstateJSONOrder::GetOrderClass(&record);
        // typeid on the dereferenced pointer compares the exact dynamic class. A dynamic_cast
        // would also accept a class derived from the expected one.
        EXPECT_EQ(typeid(*order), c.Class) << c.Record;
    }
    EXPECT_EQ(typeid(*UserEstateJSONOrder::GetOrderClass(nullptr)), typeid(UserEstateJSONOrder));
}

TEST_F(UserEstateJSONOrderTest, TextsTakeTheFirstObjectsNameAndTheCountAsTheirTwoParameters)
{
    // The default key is built from the task's type, as in "est_ord_" + "end_contract" + "_title",
    // while a "title" in the record names the key directly.
    Texts({{"est_ord_end_contract_title", "Make @1 (@2)"}, {"est_ord_add_object_title", "Place @1@2"},
        {"own_title", "Own @1/@2"}, {"item_10", "wheat"}, {"entity_230", "the mill"}});
    struct Case {
        const char* Record;
        const char* Name;
    };
    // A count of 0 and an absent count both give an empty second parameter, and an empty contract
    // list gives an empty first one. "Make @1 (@2)" therefore turns into "Make  ()" with two
    // spaces, not into a text with the markers left in.
    for (const Case& c : std::vector<Case>{
             {R"({"type": "end_contract", "contr": [1], "cnt": 5})", "Make wheat (5)"},
             {R"({"type": "end_contract", "contr": [1], "cnt": 0})", "Make wheat ()"},
             {R"({"type": "end_contract", "contr": []})", "Make  ()"},
             {R"({"type": "add_object", "entity": [230]})", "Place the mill"},
             {R"({"type": "end_contract", "title": "own_title", "item": [10]})", "Own wheat/"},
         }) {
        EXPECT_EQ(Of(c.Record)->Name(), c.Name) << c.Record;
    }
    // Without a description text the order describes itself by its object's name, and HaveDesc
    // tells the two situations apart. The same order answers differently after the second Texts
    // call, so the lookup must happen on each call and not be stored in the order.
    const auto entity = Of(R"({"type": "end_entity_contract", "entity": [230]})");
    EXPECT_EQ(entity->Desc(), "the mill");
    EXPECT_FALSE(entity->HaveDesc()) << "no text under est_ord_end_entity_contract_desc";
    Texts({{"est_ord_end_entity_contract_desc", "x"}});
    EXPECT_TRUE(entity->HaveDesc());
}

TEST_F(UserEstateJSONOrderTest, APictureOfTheRecordWinsOverTheOneMadeFromTheTask)
{
    struct Case {
        const char* Record;
        const char* Img;
    };
    // The picture is chosen in steps: the record's own "img" in the tasks folder, then the icon of
    // the task's first object, then a tasks picture named after the type, and an empty path when
    // there is no type. For a contract the icon is that of its result, so contract 1 shows Wheat
    // and not the Egg it consumes.
    for (const Case& c : std::vector<Case>{
             {R"({"type": "end_contract", "contr": [1]})", "img/icons/Wheat"},
             {R"({"type": "end_contract", "contr": [1], "img": "harvest"})", "img/orders_estate/tasks/harvest"},
             {R"({"type": "end_contract", "contr": []})", "img/orders_estate/tasks/end_contract"},
             {R"({"type": "use_item", "item": [20]})", "img/icons/Egg"},
             {R"({"type": "make_item", "out_item": [10]})", "img/icons/Wheat"},
             {R"({"type": "add_object", "entity": [230]})", "img/icons/Mill"},
             {R"({"type": "add_object"})", "img/orders_estate/tasks/add_object"},
             {R"({"type": "car_order", "img": "cars"})", "img/orders_estate/tasks/cars"},
             {R"({"type": "order_money1"})", "img/orders_estate/tasks/order_money1"},
             {R"({})", ""},
         }) {
        EXPECT_EQ(Of(c.Record)->Img(), c.Img) << c.Record;
    }
}

TEST_F(UserEstateJSONOrderTest, AContractTaskClaimsItsBuildingWithItsResultAndAnItemTaskItsItem)
{
    // The contract task needs both halves to match: a building that runs the contract and the item
    // the contract yields. A null building or an empty contract list gives false.
    const auto contract = Of(R"({"type": "end_contract", "contr": [1]})");
    EXPECT_TRUE(contract->IsItemNeed(Mill().get(), ItemOf(WHEAT).get()));
    EXPECT_FALSE(contract->IsItemNeed(Mill().get(), ItemOf(EGG).get())) << "the input is not the result";
    EXPECT_FALSE(contract->IsItemNeed(nullptr, ItemOf(WHEAT).get()));
    EXPECT_FALSE(Of(R"({"type": "end_contract", "contr": []})")->IsItemNeed(Mill().get(), ItemOf(WHEAT).get()));

    // The item task looks at the item alone, so a null building does no harm and the mill does not
    // help when the item is Wheat.
    const auto item = Of(R"({"type": "use_item", "item": [20]})");
    EXPECT_TRUE(item->IsItemNeed(nullptr, ItemOf(EGG).get()));
    EXPECT_FALSE(item->IsItemNeed(Mill().get(), ItemOf(WHEAT).get()));
    EXPECT_FALSE(Of(R"({"type": "car_order"})")->IsItemNeed(Mill().get(), ItemOf(EGG).get()));
}

TEST_F(UserEstateJSONOrderTest, ACopyKeepsItsClassAndAListOfItsOwn)
{
    const auto original = Of(R"({"type": "use_item", "title": "t", "img": "p", "item": [20]})");
    const auto copy = UserEstateJSONOrder::Clone(original.get());
    ASSERT_EQ(typeid(*copy), typeid(UserEstateJSONInItemOrder));
    EXPECT_EQ(copy->Type, "use_item");
    EXPECT_EQ(copy->Img(), "img/orders_estate/tasks/p");

    // This record has a list but no type, the later one a type but no list. Together they show
    // that an update replaces the list only when the record brings one.
    const ServerEstateOrderData other = Record(R"({"item": [10]})");
    original->UpdateJSONData(&other);
    // A cast to a reference throws on a wrong class, so a mismatch fails the test instead of
    // dereferencing a null pointer.
    EXPECT_EQ(dynamic_cast<UserEstateJSONInItemOrder&>(*original).Item()->Id, WHEAT);
    EXPECT_EQ(dynamic_cast<UserEstateJSONInItemOrder&>(*copy).Item()->Id, EGG) << "the copy's list is its own";

    const ServerEstateOrderData keep = Record(R"({"type": "use_item"})");
    original->UpdateJSONData(&keep);
    EXPECT_EQ(dynamic_cast<UserEstateJSONInItemOrder&>(*original).Item()->Id, WHEAT) << "an absent list is kept";

    // The original is a temporary that is gone after this statement, so the count read below has
    // to come from the copy itself.
    const auto counted = UserEstateJSONOrder::Clone(Of(R"({"type": "end_contract", "contr": [1], "cnt": 7})").get());
    EXPECT_EQ(counted->KeyParam2(), "7");
    // Null stays null here, unlike GetOrderClass, which makes a base order for a null record.
    EXPECT_EQ(UserEstateJSONOrder::Clone(nullptr), nullptr);
}

TEST_F(UserEstateJSONOrderTest, TheCarTaskTapsTheBoardOnlyOnceTheFarmHasLoadedAndTheCameraHasArrived)
{
    // GetStarted reports true as soon as the trip begins. The order is a temporary released by
    // this caller after the statement, and the steps that follow the promises must still run
    // without the test holding it.
    Log->OnHomeFarm = false;
    EXPECT_TRUE(Of(R"({"type": "car_order"})")->GetStarted());
    EXPECT_EQ(Log->Steps, std::vector<std::string>{"home"});
    // The steps are compared right after Resolve with no frame run in between, so the continuation
    // is expected to run inside that call.
    Log->Arrival.Resolve();
    EXPECT_EQ(Log->Steps, (std::vector<std::string>{"home", "camera to board"}));
    Log->Camera.Resolve();
    EXPECT_EQ(Log->Steps, (std::vector<std::string>{"home", "camera to board", "click board"}));
}

TEST_F(UserEstateJSONOrderTest, EachStartActionLeadsWhereItsTaskIsDone)
{
    // With both waits settled in advance, each start runs to its end within GetStarted, and a row
    // can list the full path in one vector.
    Log->Arrival.Resolve();
    Log->Camera.Resolve();
    struct Case {
        const char* Record;
        bool OnHomeFarm;
        bool Started;
        std::vector<std::string> Steps;
    };
    // Searches work from any place and add no "home" step. The use_item task looks for a building
    // whose contract consumes the item: the mill takes an Egg, so item 20 leads there, while
    // nothing consumes Wheat and item 10 cannot start.
    const std::vector<Case> cases{
        {R"({"type": "load_train"})", true, true, {"camera to train", "click train"}},
        {R"({"type": "add_object", "entity": [230]})", true, true, {"shop at Mill"}},
        {R"({"type": "add_object"})", true, false, {}},
        {R"({"type": "end_contract", "contr": [1]})", false, true, {"search contract 1"}},
        {R"({"type": "end_contract", "contr": []})", true, false, {}},
        {R"({"type": "end_item_contract", "item": [20]})", false, true, {"search Egg with shop"}},
        {R"({"type": "use_item", "item": [20]})", true, true, {"building Mill"}},
        {R"({"type": "use_item", "item": [20]})", false, true, {"home", "building Mill"}},
        {R"({"type": "use_item", "item": [10]})", true, false, {}},
        {R"({"type": "make_item", "out_item": [10]})", false, true, {"search Wheat with shop"}},
        {R"({"type": "make_item", "out_item": []})", true, false, {}},
        {R"({"type": "order_money1"})", true, false, {}},
        {R"({"type": "end_entity_contract", "entity": [230]})", true, false, {}},
    };
    for (const Case& c : cases) {
        // The rows share one log, so the steps of the row before must go first.
        Log->Steps.clear();
        Log->OnHomeFarm = c.OnHomeFarm;
        EXPECT_EQ(Of(c.Record)->GetStarted(), c.Started) << c.Record;
        // Checked for refused starts as well: a false answer must leave no step behind.
        EXPECT_EQ(Log->Steps, c.Steps) << c.Record;
    }
}

TEST_F(UserEstateJSONOrderTest, ThePlacingTaskOpensTheShopOnAnyFarmAndGoesHomeFromElsewhere)
{
    const auto order = Of(R"({"type": "add_object", "entity": [230]})");
    Log->OnHomeFarm = false;
    EXPECT_TRUE(order->GetStarted()) << "a friend's farm is a farm";
    EXPECT_EQ(Log->Steps, std::vector<std::string>{"shop at Mill"});

    // Off every farm the order goes home first. Arrival is still open at this point, so the shop
    // must be missing from the steps until the promise is resolved.
    Log->Steps.clear();
    Log->OnFarmOrHome = false;
    EXPECT_TRUE(order->GetStarted());
    EXPECT_EQ(Log->Steps, std::vector<std::string>{"home"});
    Log->Arrival.Resolve();
    EXPECT_EQ(Log->Steps, (std::vector<std::string>{"home", "shop at Mill"}));
}

} // namespace
