// The animals panel over a chicken pen on the farm scene: food, collect and
// buy driven as the player drives them, by sweeps over the animals and by
// taps, with the commands the pen queues; and an academy pen whose animals
// cost academy places.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Static/Bank/BankFixture.h"
#include "game/User/Offers/ScriptedFoodOffer.h"

#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "UI/Animals/AnimalOfferPanel.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "User/Academy/UserAcademy.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Offers/UserOfferBuyAnimals.h"
#include "User/Offers/UserOffers.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the animals panel over pens on a farm and checks what its tools do to the hens, the
// player's items and the queued commands. The constructor loads a small catalogue and a farm, Open
// builds a panel for one pen, and Sweep and Tap imitate the player's gestures on its tools. Pen
// gives the scene object and Model the player's record of the same pen, so a test can compare both
// after a gesture. The derived fixture adds a scripted store and an animal offer on a farm with an
// empty pen.
class AnimalsPanelTest : public test::ProductionSceneFixture {
protected:
    static constexpr int PEN_ID = 10;
    static constexpr int ACADEMY_PEN_ID = 11;
    // This pen is of entity 312, whose speedup field names the pump house 130. The pump's ticket
    // is item 9, which is why the boost tests use it.
    static constexpr int BOOSTED_PEN_ID = 14;
    static constexpr int TICKET = 9;
    static constexpr int COINS = 1;
    static constexpr int FOOD = 30;
    static constexpr int EGG = 21;
    static constexpr int PLACE = 902;
    // The key of the research in the academy tree that rewards places for the academy pen. It has
    // two levels.
    static constexpr int ACADEMY_NODE = 7;

    AnimalsPanelTest()
    {
        // The chicken pen (310) holds three hens and takes a fourth for 50 coins; the
        // academy pen (311) takes one academy place (902) per further hen.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "21": {"id": 21, "#id": "Egg"},
                "30": {"id": 30, "#id": "ChickenFood"}, "9": {"id": 9, "#id": "ticket_water"},
                "901": {"id": 901, "#id": "academy_pen", "type": "entityitem", "entity": 311},
                "902": {"id": 902, "#id": "academy_hen", "type": "entityslot", "entity": 311}}})"},
            {"drops.json", R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"4": {"id": 4, "time": 600, "in_it": [{"id": 30, "cnt": 1}], "dropmain": 41,
                    "force_it": {"id": 2, "cnt": 10}},
                "5": {"id": 5, "time": 600, "in_it": [{"id": 30, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"cote": {
                "310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "wx": 3, "wy": 3, "contrs": [4],
                    "lvls": {"1": {"slots": 2, "slotprice": [{"id": 3, "price": [{"id": 1, "cnt": 50}]},
                        {"id": 4, "price": [{"id": 1, "cnt": 50}]}]}}},
                "311": {"id": 311, "#id": "ChickenCorralAcademy", "type": "cote", "wx": 3, "wy": 3, "contrs": [5],
                    "lvls": {"1": {"slots": 1, "slotprice": [{"id": 2, "price": [{"id": 902, "cnt": 1}]},
                        {"id": 3, "price": [{"id": 902, "cnt": 1}]}]}}},
                "312": {"id": 312, "#id": "ChickenCorralPumped", "type": "cote", "wx": 3, "wy": 3, "contrs": [4],
                    "speedup": 130, "lvls": {"1": {"slots": 1}}}},
                "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "speedup_ticket": 9, "lvls": {"1": {}, "2": {}}}}})"},
            {"tree_items.json", R"({"7": {"id": 7, "#id": "academy_chicken", "l": 2, "type": 3, "entity": [311],
                "levels": {"1": {"reward": [{"id": 902, "cnt": 1}]}, "2": {"reward": [{"id": 902, "cnt": 1}]}}}})"}});
        // Built after the catalogue is loaded, because it takes the academy tree from the static
        // data.
        Game::User->Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
        // The c field is the number of hens in the pen: three in pen 10 and one each in 11 and 14.
        // Object 15 is the pump house that the boosted pen needs.
        SetFarm(R"({"map":[[10,310,30,60,0],[11,311,40,60,0],[14,312,50,60,0],[15,130,60,60,0]],
            "objects":{"10":{"c":3},"11":{"c":1},"14":{"c":1}}})");
        Frames(3);
    }

    // Casting to a reference makes a wrong id fail with an exception instead of yielding a null
    // pen.
    static MapObjectCote& Pen(int id = PEN_ID) { return dynamic_cast<MapObjectCote&>(Shown(id)); }
    static UserMapObjectCote& Model(int id = PEN_ID) { return dynamic_cast<UserMapObjectCote&>(*Farm()[id]); }
    static int Held(int item) { return Game::User->Items->GetCount(item, false, 1); }
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    // Counts over the whole queue, which is not emptied between gestures, so the expected numbers
    // in a test add up from one gesture to the next.
    int Queued(const char* action) const
    {
        const std::vector<std::string> actions = Actions();
        return static_cast<int>(std::count(actions.begin(), actions.end(), action));
    }
    // One such command stands for one hen fed.
    int Started() const { return Queued("contrstrt"); }

    // Builds a new panel on each call and remembers it for Panel. The checks are soft because a
    // method that returns a value cannot use the ASSERT macros. A test that opens several panels
    // closes or destroys the earlier one itself.
    AnimalsPanel& Open(int id = PEN_ID)
    {
        std::optional<engine::Template> layout = PanelTemplates::Load(PanelTemplates::PathOf(PanelType::AnimalPanel));
        EXPECT_TRUE(layout.has_value());
        auto* panel = layout->Instantiate().GetComponent<AnimalsPanel>();
        EXPECT_NE(panel, nullptr);
        panel->Init(&Pen(id));
        Frames(2);
        _panel = panel;
        return *panel;
    }
    AnimalsPanel& Panel() const { return *_panel.Get(); }

    // A drag of the tool that passes over the animals in this order.
    void Sweep(DragItemButton* tool, const std::vector<MapCoteAnimal*>& over)
    {
        ASSERT_NE(tool, nullptr);
        // The drag flag brackets the gesture. Its fall to false is the moment when the panel may
        // still feed a hen if the sweep reached none.
        tool->drag->IsDragging().SetValue(true);
        for (MapCoteAnimal* animal : over) {
            // The touch controller's event is raised with the hen itself, so no screen coordinates
            // are involved and the order of the list is the order of the sweep.
            Game::Map()->TouchController->OnObjectMoveEvent.Invoke(animal);
        }
        tool->drag->IsDragging().SetValue(false);
        Frames(2);
    }
    // A click without any drag, which the food tool answers by feeding the first hungry hen.
    static void Tap(DragItemButton* tool) { tool->btn->OnClick().OnNext(engine::Unit{}); }
    static MapCoteAnimal* Animal(std::size_t index, int id = PEN_ID) { return Pen(id).Animals().at(index); }
    static int FreeSlots(int id = PEN_ID) { return Model(id).GetFreeSlotsCount(); }

private:
    engine::Handle<AnimalsPanel> _panel;
};

// Touch passes from the pen to its hens while the panel is open and back again when it closes. If
// both took touches at once, a sweep could hit the pen under the hens.
TEST_F(AnimalsPanelTest, ThePenShowsAnAnimalPerSlotAndTheOpenPanelMakesThemTouchable)
{
    EXPECT_EQ(Pen().SceneClass, "MapObjectCote");
    ASSERT_EQ(Pen().Animals().size(), 3u);
    EXPECT_FALSE(Animal(0)->IsTouchAvailable());

    Open();
    EXPECT_TRUE(Animal(2)->IsTouchAvailable());
    EXPECT_FALSE(Pen().IsTouchAvailable());

    Panel().Close();
    EXPECT_FALSE(Animal(2)->IsTouchAvailable());
    EXPECT_TRUE(Pen().IsTouchAvailable());
}

TEST_F(AnimalsPanelTest, AFoodSweepFeedsEveryHungryAnimalItPassesOnce)
{
    Give(FOOD, 5);
    Open();

    // Five passes over three different hens: the repeated ones are busy by then, so three portions
    // go and 5 - 3 = 2 remain.
    Sweep(Panel().FeedDragItem(), {Animal(0), Animal(1), Animal(0), Animal(2), Animal(1)});

    EXPECT_EQ(Started(), 3) << "three hens fed, none twice, and nothing more at the drag's end";
    EXPECT_EQ(Held(FOOD), 2);
    EXPECT_EQ(FreeSlots(), 0);
}

TEST_F(AnimalsPanelTest, ADragThatReachedNoAnimalOrATapFeedsTheFirstHungryOne)
{
    Give(FOOD, 5);
    Open();

    // An empty sweep ends without having reached a hen, so the end of the drag feeds slot 0 as a
    // tap would.
    Sweep(Panel().FeedDragItem(), {});
    EXPECT_EQ(Started(), 1);
    EXPECT_FALSE(Model().Slots[0]->IsFree()) << "the first slot is fed first";

    // Hen 0 is already eating and hen 2 is fed. Since one hen was reached, the end of the drag
    // must not feed hen 1, whose slot is checked as still free.
    Sweep(Panel().FeedDragItem(), {Animal(0), Animal(2)});
    EXPECT_EQ(Started(), 2) << "the fed hen is passed over, the third fed; the drag's end adds nothing";
    EXPECT_TRUE(Model().Slots[1]->IsFree());

    // The tap takes the one hen left, in slot 1. The next tap finds none and must queue nothing,
    // although two portions of food are still held.
    Tap(Panel().FeedDragItem());
    EXPECT_EQ(Started(), 3);
    Tap(Panel().FeedDragItem());
    EXPECT_EQ(Started(), 3) << "no hungry hen left";
}

TEST_F(AnimalsPanelTest, ACollectSweepTakesEveryReadyProduct)
{
    Give(FOOD, 3);
    Open();
    Sweep(Panel().FeedDragItem(), {Animal(0), Animal(1)});
    // The production takes 600 seconds, so one second more makes both fed hens ready.
    Later(601);

    // The hen without a product is passed first, which shows that it neither queues a command nor
    // ends the sweep for the others.
    Sweep(Panel().CollectDragItem(), {Animal(2), Animal(1), Animal(0)});

    EXPECT_EQ(Queued("contrend"), 2) << "the hungry hen has nothing to give";
    // Two slots were emptied by collecting and the third was never filled.
    EXPECT_EQ(FreeSlots(), 3);
    Sweep(Panel().FeedDragItem(), {Animal(1)});
    EXPECT_EQ(Started(), 3) << "a hen collected in the last gesture can be fed in the next";
}

// No art here: the food tool shows the food's stand-in, the collect tool the
// egg's once there is one to collect, the hen on sale its own, and the tools
// keep their own colours under the panel's white or green tint.
TEST_F(AnimalsPanelTest, WithoutArtTheToolsShowTheFoodAndTheProductInTheirOwnColours)
{
    Give(FOOD, 3);
    Open();
    // An egg has to be ready before the collect tool has a product to show, hence one feeding and
    // the full production time.
    Sweep(Panel().FeedDragItem(), {Animal(0)});
    Later(601);

    const auto standIn = [](const engine::Image* image) {
        return image != nullptr && image->GetSprite() && engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath);
    };
    DragItemButton* feed = Panel().FeedDragItem();
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(standIn(feed->drag->draggingItem->GetGameObject().GetComponent<engine::Image>())) << "the food";
    EXPECT_TRUE(standIn(Panel().dragGraphics.Get())) << "the egg";
    EXPECT_TRUE(standIn(Panel().animalIcon.Get())) << "the hen on sale";
    for (DragItemButton* tool : {feed, Panel().CollectDragItem()}) {
        const auto* face = tool->GetGameObject().GetComponent<engine::Image>();
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->GetColor(), engine::Color::White()) << tool->GetGameObject().Name();
    }
}

// The food or boost offer as the case sets it, the player's count of what it
// sells, and the two marks the button should wear.
struct OfferMarkCase {
    const char* Name;
    bool Free;
    // Here 7 means that an advert is on offer and -1 that there is none, as in the case that sells
    // for crystals only.
    int AdPoint;
    bool Available;
    int Held;
    bool FreeShown;
    bool AdShown;

    // Copies just the offer's own fields. The held count belongs to the player, so the test hands
    // it out separately.
    void ApplyTo(test::ScriptedFoodOffer& offer) const
    {
        offer.Free = Free;
        offer.AdPoint = AdPoint;
        offer.Available = Available;
    }
};

// With no food left and a hen to feed, the pen's food offer marks the food
// button: free when it gives food away, else when food costs an advert.
TEST_F(AnimalsPanelTest, ThePensFoodOfferMarksTheFoodButtonOnceTheFoodIsGone)
{
    auto offer = std::make_shared<test::ScriptedFoodOffer>();
    // The offer is put on the pen before the panel opens, so the panel finds it at its first
    // refresh.
    Pen().OfferAnimalFood = offer;
    // The first row has both a gift and an advert and must show only the free mark, so free goes
    // before the advert. The row with food in hand has to come last, because Give adds to the
    // count and nothing takes it away between rows.
    const OfferMarkCase cases[] = {
        {"free food", true, 7, true, 0, true, false},
        {"food for an advert", false, 7, true, 0, false, true},
        {"food for crystals only", false, -1, true, 0, false, false},
        {"the offer has ended", true, 7, false, 0, false, false},
        {"food held", true, 7, true, 1, false, false},
    };
    for (const OfferMarkCase& c : cases) {
        c.ApplyTo(*offer);
        Give(FOOD, c.Held);
        AnimalsPanel& panel = Open();
        EXPECT_EQ(panel._feedFreeAlarm->ActiveSelf(), c.FreeShown) << c.Name;
        EXPECT_EQ(panel._feedAdAlarm->ActiveSelf(), c.AdShown) << c.Name;
        // The next case opens its own panel, so this one is destroyed and gets a frame to go.
        engine::Object::Destroy(&panel.GetGameObject());
        Frames(1);
    }

    offer->Free = true;
    AnimalsPanel& panel = Open();
    // The one portion left over from the last case feeds the first hen through an empty sweep. Now
    // no food is held and two hens are hungry, which is the state that brings the mark back
    // without reopening the panel.
    Sweep(panel.FeedDragItem(), {});
    EXPECT_EQ(Held(FOOD), 0) << "the held food went to the first hen";
    EXPECT_TRUE(panel._feedFreeAlarm->ActiveSelf()) << "two hens still hungry";
    // Two portions for two hungry hens bring both counts to zero together, which shows that
    // missing food alone is not enough for the mark.
    Give(FOOD, 2);
    Sweep(panel.FeedDragItem(), {Animal(1), Animal(2)});
    EXPECT_FALSE(panel._feedFreeAlarm->ActiveSelf()) << "the food is gone, and so are the hungry hens";
}

// While a hen eats, the boost shows the pump's ticket, and once the pump has no
// charge left the pen's boost offer marks the boost button as the food's does.
TEST_F(AnimalsPanelTest, ThePensBoostOfferMarksTheBoostButtonOnceNoChargeIsLeft)
{
    auto offer = std::make_shared<test::ScriptedFoodOffer>();
    // The scripted offer serves food and boosts alike, so the item it sells has to be set to the
    // pump's ticket.
    offer->SoldItem = TICKET;
    Pen(BOOSTED_PEN_ID).OfferAnimalBoost = offer;
    Give(FOOD, 1);
    AnimalsPanel& panel = Open(BOOSTED_PEN_ID);
    // The boost button appears only while a hen is eating, so one is fed before anything about the
    // boost is checked.
    Tap(panel.FeedDragItem());
    Later(1);
    ASSERT_TRUE(panel.BoostButton()->GetGameObject().ActiveSelf()) << "a hen eats";
    const auto* dragged = panel.BoostButton()->drag->draggingItem->GetGameObject().GetComponent<engine::Image>();
    ASSERT_NE(dragged, nullptr);
    EXPECT_TRUE(dragged->GetSprite() && engine::SpriteStandIn::FromPath(dragged->GetSprite()->PicturePath))
        << "the boost shows the pump's ticket";
    const OfferMarkCase cases[] = {
        {"a free boost", true, 7, true, 0, true, false},
        {"a boost for an advert", false, 7, true, 0, false, true},
        {"the offer has ended", true, 7, false, 0, false, false},
        {"a ticket held", true, 7, true, 1, false, false},
    };
    // Unlike in the food test the panel stays open, so the marks must follow the offer while time
    // passes. The cases use up only a few of the 600 seconds, so the hen is still eating in the
    // last one. That one holds a ticket and must stay last, since tickets are only added.
    for (const OfferMarkCase& c : cases) {
        c.ApplyTo(*offer);
        Give(TICKET, c.Held);
        Later(1);
        EXPECT_EQ(panel._boostFreeAlarm->ActiveSelf(), c.FreeShown) << c.Name;
        EXPECT_EQ(panel._boostAdAlarm->ActiveSelf(), c.AdShown) << c.Name;
    }
}

TEST_F(AnimalsPanelTest, BuyingAnAnimalPaysItsPriceAndAddsItToThePen)
{
    Give(COINS, 70);
    Open();

    // The fourth hen costs 50, so 70 - 50 leaves 20 coins.
    Panel().BuyAnimal();
    EXPECT_EQ(Held(COINS), 20);
    EXPECT_EQ(Pen().Animals().size(), 4u);

    // The second purchase must change nothing: 20 coins do not cover 50, and the pen's price list
    // ends at the fourth hen.
    Panel().BuyAnimal();
    EXPECT_EQ(Pen().Animals().size(), 4u) << "the last hen is out of reach";
    EXPECT_EQ(Held(COINS), 20);
}

// The buy item is dragged from the panel onto the house the panel opens
// above: a drop there buys the animal, a drop back on the panel does not.
TEST_F(AnimalsPanelTest, TheBuyItemDroppedOnTheHouseBelowThePanelBuysAnAnimal)
{
    Give(COINS, 70);
    Open();
    DragItemButton* buy = Panel().AnimalDragBuy();
    ASSERT_NE(buy, nullptr);
    DragItem& drag = *buy->drag.Get();
    ASSERT_NE(drag.successFinishZone.Get(), nullptr) << "the drag has a place to end";
    const engine::Camera* camera = engine::Camera::Main();
    // Drops are judged in screen space, so the element's world position goes through the main
    // camera. Without a camera the world position is used as it is.
    const auto onScreen = [camera](const engine::Transform& element) {
        const engine::Vector3 world = element.Position();
        const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        return engine::Vector2{screen.x, screen.y};
    };
    // One event serves for the beginning and the end, so the drag has no length and the two calls
    // below differ only in where they finish.
    const auto dragTo = [&drag](engine::Vector2 end) {
        auto press = std::make_shared<engine::PointerEventData>();
        press->Position = end;
        press->PressPosition = end;
        drag.ManualBeginDrag(press);
        drag.ManualOnEndDrag(press);
    };

    // The drop that must not buy goes first. The 20 coins at the very end then show that one hen
    // was paid for in the two drags together, 70 - 50.
    dragTo(onScreen(Panel().GetTransform()) + engine::Vector2{0, 1});
    EXPECT_EQ(Pen().Animals().size(), 3u) << "dropped back on the panel";
    dragTo(onScreen(*drag.successFinishZone.Get()));
    EXPECT_EQ(Pen().Animals().size(), 4u);
    EXPECT_EQ(Held(COINS), 20);
}

TEST_F(AnimalsPanelTest, AnAcademyHenTakesOneAcademyPlace)
{
    Give(PLACE, 2);
    AnimalsPanel& panel = Open(ACADEMY_PEN_ID);
    EXPECT_TRUE(panel.IsAcademyCote);

    // Two places are held and the price is one. If the panel and the slot purchase both took it,
    // none would remain instead of one.
    panel.BuyAnimal();

    EXPECT_EQ(Pen(ACADEMY_PEN_ID).Animals().size(), 2u);
    EXPECT_EQ(Held(PLACE), 1) << "the place is spent once, by the slot purchase";
}

TEST_F(AnimalsPanelTest, AnAcademyPenWithoutPlacesOffersItsHenOnlyWhileResearchIsLeft)
{
    struct Case {
        const char* Name;
        int ResearchLevel;
        bool BuyShown;
    };
    // The research has two levels. At level 1 a further place can still be earned, so the hen is
    // shown, while at level 2 nothing more can come. The player holds no place in either case.
    const Case cases[] = {
        {"research left: the hen is shown, locked", 1, true},
        {"research done: nothing to offer", 2, false},
    };
    for (const Case& c : cases) {
        UserAcademy::Levels levels{{ACADEMY_NODE, c.ResearchLevel}};
        // The level is set before the panel opens, so each case sees its own state of the
        // research.
        Game::User->Academy->Update(&levels);
        AnimalsPanel& panel = Open(ACADEMY_PEN_ID);
        DragItemButton* buy = panel.AnimalDragBuy();
        EXPECT_EQ(buy->GetGameObject().ActiveSelf(), c.BuyShown) << c.Name;
        EXPECT_FALSE(buy->drag->Enabled()) << c.Name;
        EXPECT_FALSE(panel.animalPrice->GetGameObject().ActiveSelf()) << c.Name;

        // Called directly, past the disabled drag, to show that the purchase itself also refuses
        // without a place.
        panel.BuyAnimal();
        EXPECT_EQ(Pen(ACADEMY_PEN_ID).Animals().size(), 1u) << c.Name;
        engine::Object::Destroy(&panel.GetGameObject());
        Frames(1);
    }
}


TEST_F(AnimalsPanelTest, TheProcessStripFollowsTheRunningProductionAndHidesWhileNoHenIsBusy)
{
    Give(FOOD, 1);
    Open();
    // The same strip is watched through the whole test, so it has to hide and return without being
    // rebuilt.
    MapProcessPanel* strip = Panel().GetMapProcessPanel();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->GetGameObject().ActiveSelf()) << "no hen is busy yet";

    Tap(Panel().FeedDragItem());
    // Half of the 600 seconds puts the slider at 300 / 600 = 0.5. The tolerance of 0.05 equals 30
    // seconds.
    Later(300);
    ASSERT_TRUE(strip->GetGameObject().ActiveSelf()) << "it returns once a hen eats, without reopening";
    EXPECT_NEAR(strip->progressSlider->Value(), 0.5f, 0.05f);
    EXPECT_FALSE(strip->timeText->GetText().empty());
    EXPECT_FALSE(strip->nameText->GetText().empty());
    EXPECT_TRUE(strip->Button()->GetGameObject().ActiveSelf());

    // Together with the first wait this makes 700 seconds, past the end of the production.
    Later(400);
    EXPECT_FALSE(strip->GetGameObject().ActiveSelf()) << "the egg is ready: nothing runs";
}

TEST_F(AnimalsPanelTest, TheStripsSpeedUpFinishesTheHenAndClosesThePanel)
{
    Give(FOOD, 1);
    // Finishing this production early costs 10 of item 2, so a single payment leaves 90 of the
    // 100.
    Give(2, 100);
    Open();
    Tap(Panel().FeedDragItem());
    Later(1);
    MapProcessPanel* strip = Panel().GetMapProcessPanel();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->GetGameObject().ActiveSelf());
    // A press outside the panel's rectangle closes the panel before the button hears it.
    const auto panelCorners = engine::RectTransform::Ensure(Panel().GetGameObject()).WorldCorners();
    for (const engine::Vector3& corner : engine::RectTransform::Ensure(strip->Button()->GetGameObject()).WorldCorners()) {
        EXPECT_TRUE(corner.x >= panelCorners[0].x && corner.x <= panelCorners[2].x && corner.y >= panelCorners[0].y
            && corner.y <= panelCorners[2].y)
            << "the speed-up lies inside the panel";
    }

    strip->Button()->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Held(2), 100) << "the first tap only asks for confirmation";
    // The second tap confirms and pays. The hen's slot then counts as completed but not as
    // collected, so the egg still waits in the pen.
    strip->Button()->onClick().OnNext(engine::Unit{});
    Frames(2);

    EXPECT_EQ(Model().GetCompletedSlots().size(), 1u);
    EXPECT_EQ(Held(2), 90);
    EXPECT_TRUE(Pen().IsTouchAvailable()) << "the animals panel closed";
}

// Two chicken pens stand on the farm, one full of hens and one still empty; the
// player has an animal offer with a pack for one pen and one for two.
class AnimalOfferTest : public AnimalsPanelTest {
protected:
    static constexpr int EMPTY_PEN_ID = 12;

    AnimalOfferTest()
    {
        // The platform object carries the store, so it has to exist before the scripted one can be
        // attached to it. The destructor takes it down again because Game::Mobile is shared by the
        // whole process.
        Game::Mobile = std::make_shared<PlatformMobile>();
        Store = std::make_shared<test::ScriptedStore>();
        Game::Mobile->Purchases = Store;
        Game::User->Bank = std::make_shared<UserBank>();
        Game::User->Bank->Update(engine::json::Value::parse(R"({"101": {"id": 101, "val": 1, "soc_val": 0.99},
            "102": {"id": 102, "val": 1, "soc_val": 1.99}, "103": {"id": 103, "val": 1, "soc_val": 4.99}})"));
        for (int id : {101, 102, 103}) {
            // Each price text repeats the id of its bank item, so a label such as $102 tells
            // directly which item the panel picked.
            Store->Prices[Game::User->Bank->GetById(id)->ProductId()] = "$" + std::to_string(id);
        }
        Game::User->Offers = std::make_shared<UserOffers>();
        // Pens 10 and 12 are of entity 310, the one the offer is for, and 12 has no hens. Pen 11
        // is of entity 311, so the farm has two chicken pens, which is why the pack for two is
        // expected.
        SetFarm(R"({"map":[[10,310,30,60,0],[11,311,40,60,0],[12,310,50,60,0]],
            "objects":{"10":{"c":3},"11":{"c":1},"12":{"c":0}}})");
        Frames(3);
    }
    ~AnimalOfferTest() override { Game::Mobile.reset(); }

    // Completes the given record with what the offers here share: the type, an end one hour after
    // the start time, and the chicken pen's entity. The offer is then made by the game's own
    // factory and added to the player's list.
    static std::shared_ptr<UserOfferBuyAnimals> GiveOffer(const std::string& data)
    {
        nlohmann::ordered_json record = nlohmann::ordered_json::parse(data);
        record["type"] = "animal";
        record["tm"] = START + 3600;
        record["entity"] = 310;
        // The cast gives null if the factory makes another kind of offer for this type.
        auto offer = std::dynamic_pointer_cast<UserOfferBuyAnimals>(UserOffers::CreateOffer(50, record));
        EXPECT_NE(offer, nullptr);
        Game::User->Offers->All.push_back(offer);
        return offer;
    }
    // A missing label gives a marker text, so the comparison fails readably instead of reading
    // through null.
    static std::string Label(engine::Text* text) { return text != nullptr ? text->GetText() : "<none>"; }
    AnimalOfferPanel* Block() const { return Panel()._animalOfferPanel.Get(); }
    bool BlockShown() const { return Block() != nullptr && Block()->GetGameObject().ActiveSelf(); }

    std::shared_ptr<test::ScriptedStore> Store;
};

// The keys under data are the number of pens a pack is for. The pos field names the bank item sold
// and old_pos the one whose price is shown as the former price, so pack 2 shows $102 against $103.
// Pack 1 has neither a former price nor a bonus.
constexpr const char* TWO_PACKS = R"({"items": [{"id": 30, "cnt": 5}],
    "data": {"1": {"pos": 101}, "2": {"pos": 102, "old_pos": 103, "bonus": "+2"}}})";

TEST_F(AnimalOfferTest, AnEmptySecondPenShowsThePackForTwoPens)
{
    GiveOffer(TWO_PACKS);
    Open(EMPTY_PEN_ID);

    ASSERT_TRUE(Panel().NeedOffer());
    ASSERT_TRUE(BlockShown());
    EXPECT_EQ(Label(Block()->_buyButton->TextField()), "$102") << "the pack under key 2, not key 1";
    EXPECT_EQ(Label(Block()->_oldPrice.Get()), "$103");
    EXPECT_TRUE(Block()->_saleContainer->ActiveSelf());
    EXPECT_EQ(Label(Block()->_saleText.Get()), "+2");
    // At least two item views are needed, so that the spare one can be seen to be switched off.
    ASSERT_GE(Block()->_items.size(), 2u);
    EXPECT_TRUE(Block()->_items[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Block()->_items[1]->GetGameObject().ActiveSelf()) << "the pack gives one item only";
    const std::optional<ServerLogsParams> logged = Panel().LogParams();
    ASSERT_TRUE(logged.has_value());
    EXPECT_EQ(ServerLogsParams::ValueText(logged->Params.at("pos")), "102");
}

TEST_F(AnimalOfferTest, TheBlockStaysHiddenWhereThePenHasAnimalsOrNoPackFits)
{
    // The same offer that shows in the empty pen must stay out of a pen with three hens. The panel
    // still logs its parameters there, but without a position.
    GiveOffer(TWO_PACKS);
    Open(PEN_ID);
    EXPECT_FALSE(Panel().NeedOffer()) << "a pen with hens";
    EXPECT_FALSE(BlockShown());
    EXPECT_FALSE(Panel().LogParams()->Params.contains("pos"));
    Panel().Close();

    // The first offer has to go, since its pack for two pens would otherwise fit and hide what
    // this part checks.
    Game::User->Offers->All.clear();
    GiveOffer(R"({"data": {"1": {"pos": 101}}})");
    Open(EMPTY_PEN_ID);
    EXPECT_FALSE(Panel().NeedOffer()) << "no pack for two pens";
    EXPECT_FALSE(BlockShown());
}

TEST_F(AnimalOfferTest, ALaterRecordChangesItsPacksAndKeepsTheOthers)
{
    std::shared_ptr<UserOfferBuyAnimals> offer = GiveOffer(TWO_PACKS);
    EXPECT_EQ(offer->CoteEntity->ModelId, Pen().UserMapObject->Entity->ModelId);
    EXPECT_FALSE(offer->GetPosition(1)->HasOldPrice());
    EXPECT_EQ(offer->GetPosition(1)->OldPrice(), std::nullopt);
    EXPECT_FALSE(offer->GetPosition(1)->HasBonus());
    EXPECT_EQ(offer->GetPosition(1)->GetBonusString(), "");

    // Packs are merged by key: 1 changes from 101 to 103, 2 keeps 102 along with its bonus, and 3
    // is new with 101. That makes three packs, and a key that was never sent, such as 4, gives
    // null.
    offer->Update(nlohmann::ordered_json::parse(R"({"data": {"1": {"pos": 103}, "3": {"pos": 101}}})"));

    EXPECT_EQ(offer->GetPosition(1)->BankItem->Id, 103);
    EXPECT_EQ(offer->GetPosition(2)->BankItem->Id, 102) << "a pack the record leaves out stays";
    EXPECT_EQ(offer->GetPosition(2)->GetBonusString(), "+2");
    EXPECT_EQ(offer->GetPosition(3)->BankItem->Id, 101);
    EXPECT_EQ(offer->GetPosition(4), nullptr);
    EXPECT_EQ(offer->BuyItems.size(), 1u) << "a record without items keeps them";
    EXPECT_EQ(offer->BankItems.size(), 3u);
}

TEST_F(AnimalOfferTest, TheBuyButtonClosesThePanelAndBuysThePackOnce)
{
    GiveOffer(TWO_PACKS);
    Open(EMPTY_PEN_ID);
    ASSERT_TRUE(BlockShown());

    Block()->_buyButton->onClick().OnNext(engine::Unit{});
    Frames(2);

    // One press must lead to exactly one purchase, so the count is checked before the entry is
    // read.
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].ProductId, Game::User->Bank->GetById(102)->ProductId());
    // The referer joins the offer's type with the id of the bank item, here 102 from the pack for
    // two pens.
    EXPECT_EQ(Store->Purchases[0].Referer, "animal_102");
    EXPECT_TRUE(Pen(EMPTY_PEN_ID).IsTouchAvailable()) << "the panel closed before the purchase";
}

} // namespace
