// The production view's extra-slots block over a mill whose two slots fill
// up: when it shows, what it shows, buying from it, the position withdrawn
// when the view closes, the end of a slots purchase, and the view's bus
// listeners going with it. Also the missing-resources road of a contract, and
// the boost button's marks of an animal-food offer that sells the speed-up item,
// which every production layout carries.

#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Production/ProductionPanelFixture.h"
#include "game/User/Offers/ScriptedFoodOffer.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Bank/UserBank.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Floating/PanelType.h"
#include "UI/Production/ProductionOfferPanel.h"
#include "UI/Production/ProductionView.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "User/Offers/UserOfferBuyProductionSlotsWaiting.h"
#include "User/Offers/UserOffers.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Records the missing-resources windows asked for, and their buy actions.
class RecordingAlerts : public GameChecksWindows {
public:
    // Opens nothing: it keeps the wanted items and the buy action at the same index of two lists,
    // so a test can run OnBuy[i] for Missing[i] when it chooses. The second callback and both
    // flags are dropped.
    void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy,
        std::function<void()>, bool, bool) override
    {
        Missing.push_back(missing);
        OnBuy.push_back(std::move(onBuy));
    }

    std::vector<std::vector<ItemCount>> Missing;
    std::vector<std::function<void()>> OnBuy;
};

// A farm with one mill, object 10 of entity 220, which has two slots and two contracts that take
// one wheat each. Open() builds the view over the mill, and the base fixture keeps a handle to it
// that Tap, Block and BlockShown go through, so those need an open view. Model() is the mill's
// record in the user's data, while Shown(MILL_ID) is its object in the scene. Offers, settings and
// alerts are fresh for each test.
class ProductionOfferPanelTest : public test::ProductionPanelFixture<ProductionView> {
protected:
    static constexpr int MILL_ID = 10;
    static constexpr int OFFER_ID = 70;
    static constexpr int PACK = 101;

    ProductionOfferPanelTest()
    {
        // The catalogue comes first because the farm below names its entity 220. The mill's
        // "speedup" 130 leads to the pump house, whose "speedup_ticket" 9 is the item that the
        // boost tests expect to be asked for. Level 1 gives two slots and prices a third.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "21": {"id": 21, "#id": "Flour"}, "9": {"id": 9, "#id": "ticket_water"}}})"},
            {"drops.json", R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 3}}})"},
            {"contr.json", R"({"31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "32": {"id": 32, "time": 90, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "mill", "contrs": [31, 32], "speedup": 130,
                "lvls": {"1": {"slots": 2, "slotprice": [{"id": 3, "price": [{"id": 2, "cnt": 10}]}]}}}},
                "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "speedup_ticket": 9, "lvls": {"1": {}, "2": {}}}}})"}});
        SetFarm(R"({"map":[[10,220,34,60,0]],"objects":{"10":{"c":2}}})");
        Frames(3);
        // Pack 101 is the one on sale and 102 supplies the old price. The price texts expected in
        // the tests, "$101" and "$102", carry these ids and not the "val" or "soc_val" figures.
        Store = test::InstallScriptedStore(R"({"101": {"id": 101, "val": 1, "soc_val": 0.99},
            "102": {"id": 102, "val": 1, "soc_val": 1.99}})");
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Settings = std::make_shared<UserSettings>();
        // The same recorder is shared with GameChecks, so a request for missing items made by the
        // view lands in the list the tests read.
        Alerts = std::make_shared<RecordingAlerts>();
        Game::Checks = std::make_shared<GameChecks>(Alerts);
    }
    // Game::Mobile is global and would otherwise outlive the test.
    ~ProductionOfferPanelTest() override { Game::Mobile.reset(); }

    // Builds the offer from a server-like record through UserOffers::CreateOffer and adds it to
    // the user's list. Call it before Open() for the view to start with the offer. The default end
    // lies an hour after START; pass an earlier time for an offer that is already over.
    static std::shared_ptr<UserOfferBuyProductionSlots> GiveOffer(std::int64_t end = START + 3600)
    {
        // The key "10" under "data" is the mill's object id and must match MILL_ID; it offers pack
        // 101 with two slots. "pos_info" is keyed by the pack and gives the old position and the
        // bonus text.
        auto record = nlohmann::ordered_json::parse(R"({"type": "prod_slots", "transl": "slots",
            "data": {"10": {"p": 101, "s": 2}}, "pos_info": {"101": {"old_pos": 102, "bonus": "+50%"}}})");
        record["tm"] = end;
        auto offer = std::dynamic_pointer_cast<UserOfferBuyProductionSlots>(UserOffers::CreateOffer(OFFER_ID, record));
        // An EXPECT and not an ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(offer, nullptr);
        Game::User->Offers->All.push_back(offer);
        return offer;
    }
    static UserMapObjectProduction& Model() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[MILL_ID]); }

    ProductionView& Open() { return OpenPanel(PanelType::Production, MILL_ID); }
    // Both slots busy, from the cells of the open view.
    void FillSlots()
    {
        // One wheat for each contract, so both taps start a run and neither ends in the
        // missing-items alert.
        GiveWheat(2);
        Tap(0);
        Tap(1);
    }
    // Dereferences the view and its block unchecked: use it only while a view is open.
    ProductionOfferPanel& Block() const { return *OpenedView()->_offerPanel; }
    bool BlockShown() const { return Block().GetGameObject().ActiveSelf(); }
    static std::string Label(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

    std::shared_ptr<test::ScriptedStore> Store;
    std::shared_ptr<RecordingAlerts> Alerts;
};

// Walks one view through three states: a free slot hides the block, two busy slots show it with
// its texts, and a stored waiting purchase hides it again.
TEST_F(ProductionOfferPanelTest, TheBlockShowsOnlyWhileEverySlotIsBusyTheOfferRunsAndNoSlotsPurchaseWaits)
{
    GiveOffer();
    ProductionView& view = Open();
    ASSERT_NE(view._offerPanel.Get(), nullptr);
    EXPECT_FALSE(BlockShown()) << "free slots";

    FillSlots();
    ASSERT_TRUE(BlockShown()) << "the last free slot was taken";
    EXPECT_FALSE(view._loader->GetGameObject().ActiveSelf());
    // The 2 is the "s" of the offer's record for the mill.
    EXPECT_EQ(Label(Block()._slotsCount), "x2");
    EXPECT_EQ(Label(Block()._title), "offer_title_slots");
    EXPECT_TRUE(Block()._plusContainer->ActiveSelf()) << "the pack also speeds up what runs";
    EXPECT_TRUE(Block()._oldPrice->GetGameObject().ActiveSelf());
    // The old price is that of "old_pos" 102, while the button further down shows the price of the
    // pack itself, 101.
    EXPECT_EQ(Label(Block()._oldPrice), "$102");
    EXPECT_TRUE(Block()._saleContainer->ActiveSelf());
    EXPECT_EQ(Label(Block()._saleText), "+50%");
    EXPECT_EQ(Block()._buyButton->Text(), "$101");

    // The waiting purchase belongs to object 99 and not to the mill, yet it must still hide the
    // block. Init runs again on the same building so that the block is decided with the stored
    // record in place.
    UserOfferBuyProductionSlotsWaiting::Store(*Game::User->Settings, UserOfferBuyProductionSlotsWaiting(PACK, 99, 1));
    view.Init(&Shown(MILL_ID), 0);
    EXPECT_FALSE(BlockShown()) << "another building's purchase waits";
}

// The offer ends one second before START, so it is over from the outset. Although the slots are
// full, neither the block nor the loader may show.
TEST_F(ProductionOfferPanelTest, AnEndedOfferHidesTheBlockAndAsksToStartAgainOnce)
{
    auto offer = GiveOffer(START - 1);
    ProductionView& view = Open();
    FillSlots();
    EXPECT_FALSE(BlockShown());
    EXPECT_FALSE(view._loader->GetGameObject().ActiveSelf());
    // A second Init over the same ended offer gives the view another chance to ask; the count of
    // "actioninit" must stay at one.
    view.Init(&Shown(MILL_ID), 0);
    const std::vector<std::string> commands = Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "actioninit"), 1);

    // The new record moves the end to 60 seconds past START and raises the slots from 2 to 3. No
    // Init follows, so the block can return only through the update event, which the two frames
    // give time to arrive.
    nlohmann::ordered_json record = {{"type", "prod_slots"}, {"tm", START + 60}, {"data", {{"10", {{"p", 101}, {"s", 3}}}}}};
    offer->Update(record);
    Frames(2);
    ASSERT_TRUE(BlockShown()) << "the view follows the offer's updates";
    EXPECT_EQ(Label(Block()._slotsCount), "x3");
}

// The position is withdrawn in just one of the three cases: the setting is on and the view is
// closed without buying. With the setting off, or after a purchase, the offer keeps its position.
TEST_F(ProductionOfferPanelTest, ClosingTheViewWithThePackShownWithdrawsItWhenTheSettingsSaySo)
{
    struct Case {
        bool RemoveOnClose;
        bool Buy;
        bool Withdrawn;
    };
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    Game::Static->Settings = std::make_shared<Settings>();
    // This first view serves only to fill the slots, before any offer exists. The contracts go on
    // running in the mill's record, so each view opened in the loop shows the block at once.
    Open();
    FillSlots();
    OpenedView()->Close();
    Frames(2);
    for (const Case& c : cases) {
        Game::Static->Settings->SLOTS_REMOVE_ON_CLOSE = c.RemoveOnClose;
        // A withdrawn position stays gone from its offer, so each case starts with a new one as
        // the sole entry in the list.
        Game::User->Offers->All.clear();
        auto offer = GiveOffer();
        Open();
        ASSERT_TRUE(BlockShown());
        // Cleared after opening, so that what is found below was queued by the purchase or the
        // close.
        Queued.clear();
        if (c.Buy) {
            Block()._buyButton->onClick().OnNext(engine::Unit{});
        } else {
            OpenedView()->Close();
        }
        Frames(2);
        EXPECT_EQ(OpenedView(), nullptr) << "buying closes the view too";
        // A withdrawal is an "actionset" command with a "delete" key. Reading "action" with a
        // default keeps a command that lacks the key from throwing.
        const bool withdrawn = std::any_of(Queued.begin(), Queued.end(),
            [](const auto& command) { return command.value("action", "") == "actionset" && command.contains("delete"); });
        EXPECT_EQ(withdrawn, c.Withdrawn) << "remove on close " << c.RemoveOnClose << ", buy " << c.Buy;
        // The offer in memory has to agree with the command: its position for the mill is gone
        // exactly when the withdrawal was sent.
        EXPECT_EQ(offer->GetPosition(MILL_ID) == nullptr, c.Withdrawn);
    }
}

TEST_F(ProductionOfferPanelTest, TheEndOfASlotsPurchaseForTheMillRebuildsTheRow)
{
    GiveOffer();
    ProductionView& view = Open();
    FillSlots();
    ASSERT_TRUE(BlockShown());
    // The slot is added straight to the mill's record and the loader is switched on by hand, which
    // sets up the moment just before a purchase ends without going through the store.
    Model().BuySlotsAndSpeedUpByOffer(MILL_ID, 1);
    view._loader->GetGameObject().SetActive(true);

    // TriggerEvent delivers at once, so no frames are needed before the checks. Two slots plus the
    // bought one make three, and the new cell has index 2.
    EventController::TriggerEvent(UserEvents::UserSlotsOfferEndBuy(MILL_ID));
    EXPECT_FALSE(view._loader->GetGameObject().ActiveSelf());
    EXPECT_NE(view.GetProductionSlotViewAt(2), nullptr) << "the bought slot has its cell";
}

// The view dies with its building; a listener left on the bus would reach a dead view.
TEST_F(ProductionOfferPanelTest, TheViewsBusListenersGoWithIt)
{
    auto offer = GiveOffer();
    Open();
    FillSlots();
    ASSERT_TRUE(BlockShown());
    // The order matters: the building is destroyed first, so the view is torn down with a null
    // MapObject and has to drop its listeners without the building's help.
    engine::Object::DestroyImmediate(&Shown(MILL_ID).GetGameObject());
    ASSERT_EQ(OpenedView()->MapObject(), nullptr) << "the building went first";
    engine::Object::DestroyImmediate(&OpenedView()->GetGameObject());
    Frames(1);
    EXPECT_EQ(OpenedView(), nullptr);
    // Queued only for an event class that still has listeners.
    EXPECT_FALSE(EventController::Instance()->QueueEvent(UserEvents::UserSlotsOfferEndBuy(MILL_ID)));
    EXPECT_FALSE(EventController::Instance()->QueueEvent(UserEvents::UserOfferUpdated<UserOfferBuyProductionSlots>(offer.get())));
}

TEST_F(ProductionOfferPanelTest, MissingItemsOpenTheAlertWhoseBuyRunsTheContract)
{
    Open();
    // No wheat was given, so the tap asks for the one wheat that the contract takes and sends no
    // command.
    Tap(0);
    EXPECT_EQ(OpenedView(), nullptr) << "the view goes once the alert is asked for";
    ASSERT_EQ(Alerts->Missing.size(), 1U);
    EXPECT_EQ(Alerts->Missing[0], std::vector<ItemCount>{ItemCount(WHEAT, 1)});
    EXPECT_TRUE(Commands().empty());

    GiveWheat(1);
    // By now the view is gone, so the stored action has to start the contract without it. The
    // wheat is added first, as a purchase would have done.
    Alerts->OnBuy[0]();
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"});
}

TEST_F(ProductionOfferPanelTest, ABoostWithoutChargesOffersOneSpeedUpItemWhileTheContractRuns)
{
    // Replaces the constructor's farm with one that also holds object 11, the pump house of entity
    // 130 that the mill's "speedup" names. No item 9 is given, so there is no charge to use.
    SetFarm(R"({"map":[[10,220,34,60,0],[11,130,20,60,0]],"objects":{"10":{"c":2},"11":{}}})");
    Frames(3);
    ProductionView& view = Open();
    ASSERT_NE(view.BoostButton(), nullptr);
    view.BoostButton()->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Alerts->Missing.empty()) << "nothing runs";

    GiveWheat(1);
    Tap(0);
    view.BoostButton()->onClick().OnNext(engine::Unit{});
    ASSERT_EQ(Alerts->Missing.size(), 1U);
    // Item 9 is the pump house's "speedup_ticket", and one is asked for. Unlike missing wheat,
    // this request leaves the view open.
    EXPECT_EQ(Alerts->Missing[0], std::vector<ItemCount>{ItemCount(9, 1)});
    EXPECT_EQ(OpenedView(), &view) << "the view stays";
}

TEST_F(ProductionOfferPanelTest, AnAnimalFoodOfferOfThePumpsTicketMarksTheEmptyBoostButton)
{
    auto flour = std::make_shared<test::ScriptedFoodOffer>();
    flour->SoldItem = 21;
    auto ticket = std::make_shared<test::ScriptedFoodOffer>();
    ticket->SoldItem = 9;
    // The flour offer stands first on purpose: taking the first offer in the list would fail, and
    // only a match on the sold item 9 finds the ticket's offer.
    Game::User->Offers->All = {flour, ticket};
    auto& mill = dynamic_cast<MapObjectProduction&>(Shown(MILL_ID));
    mill.CheckOfferProductionBoost();
    ASSERT_EQ(mill.OfferProductionBoost, ticket) << "the offer that sells the pump's ticket";

    ProductionView& view = Open();
    ASSERT_NE(view._boostFreeAlarm.Get(), nullptr) << "the layout's marks";
    ASSERT_NE(view._boostAdAlarm.Get(), nullptr);
    struct Case {
        std::string Name;
        int Count;
        bool Free;
        int AdPoint;
        bool Available;
        bool FreeShown;
        bool AdShown;
    };
    // The marks need a count of zero and an available offer. Free then wins over the advert, so
    // {0, free, 5} shows the free mark alone, while {0, not free, 5} shows the advert mark. An
    // AdPoint of -1 means no advert, which leaves both marks hidden in the last row.
    for (const Case& c : std::vector<Case>{{"a free boost", 0, true, -1, true, true, false},
             {"free before the advert", 0, true, 5, true, true, false}, {"a boost for an advert", 0, false, 5, true, false, true},
             {"charges left", 1, true, 5, true, false, false}, {"the offer has ended", 0, true, 5, false, false, false},
             {"nothing to give", 0, false, -1, true, false, false}}) {
        // The mill holds this same offer object, as asserted above, so changing its fields is
        // enough and no event has to be sent before CheckBoostAlarm reads them.
        ticket->Free = c.Free;
        ticket->AdPoint = c.AdPoint;
        ticket->Available = c.Available;
        view.CheckBoostAlarm(c.Count);
        EXPECT_EQ(view._boostFreeAlarm->ActiveSelf(), c.FreeShown) << c.Name;
        EXPECT_EQ(view._boostAdAlarm->ActiveSelf(), c.AdShown) << c.Name;
    }

    // The last row left the ticket offer available, and the first check below relies on that: a
    // second offer of item 9 must not displace one that still runs.
    auto next = std::make_shared<test::ScriptedFoodOffer>();
    next->SoldItem = 9;
    Game::User->Offers->All.push_back(next);
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(next.get()));
    EXPECT_EQ(mill.OfferProductionBoost, ticket) << "kept while it runs";
    ticket->Available = false;
    // The ticket offer is over by now, yet news of a flour offer must not trigger a new choice.
    // The mill moves on to the next offer only when the update concerns one that sells item 9.
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(flour.get()));
    EXPECT_EQ(mill.OfferProductionBoost, ticket) << "an offer of flour changes nothing";
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(next.get()));
    EXPECT_EQ(mill.OfferProductionBoost, next) << "the ended offer gives way to the next one";
}

// Every production layout hangs both marks on its boost button, hidden until an offer calls for them.
TEST_F(ProductionOfferPanelTest, EveryProductionLayoutHangsTheBoostMarksOnItsBoostButton)
{
    for (PanelType type : {PanelType::Production, PanelType::ProductionComp, PanelType::TruffelProduction,
             PanelType::MushroomProduction, PanelType::HoneyProduction, PanelType::PeanutProduction,
             PanelType::HelicopterProduction}) {
        const std::string path = PanelTemplates::PathOf(type);
        // Adds the template's path to a failure message, since the same checks run for seven
        // layouts.
        SCOPED_TRACE(path);
        const std::optional<engine::Template> layout = PanelTemplates::Load(path);
        ASSERT_TRUE(layout.has_value());
        // Asked for by the base type, so a layout whose view derives from ProductionView is found
        // too. Init is never called, so the marks are seen just as the layout leaves them.
        auto* view = layout->Instantiate().GetComponent<ProductionView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->BoostButton(), nullptr);
        for (engine::GameObject* mark : {view->_boostFreeAlarm.Get(), view->_boostAdAlarm.Get()}) {
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->Parent(), &view->BoostButton()->GetGameObject());
            EXPECT_FALSE(mark->ActiveSelf());
        }
        engine::Object::Destroy(&view->GetGameObject());
    }
}

} // namespace
