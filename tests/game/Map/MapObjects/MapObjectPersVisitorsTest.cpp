// The visitors of the own farm one by one: an order guest's barred cells, its
// bubble and what it shows, a tap on the bubble, its voice and a refused
// reward; the advert guests of the catalogue without entry and exit cells;
// the lottery postman's entrance, bubble and wait, and the drop-box
// postman's three walks; the tutorial neighbour on both farms and the
// tutorial worker's tap. The sample farm's roads join its waiting corner to its exits.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapObjects/DropBoxPostman.h"
#include "Map/MapObjects/DropBoxPostmanMovableLogic.h"
#include "Map/MapObjects/MapObjectPersAdvertStatic.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapObjects/MapObjectTutorPers.h"
#include "Map/MapObjects/PersMovableLogic.h"
#include "Map/MapObjects/Postman.h"
#include "Map/MapObjects/Worker1.h"
#include "Map/MapPersOrderController.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Areas/Areas.h"
#include "Static/GuestOrders/AdvertGuestsData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/TutorPersPanel.h"
#include "UI/IconPlacer.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AnimationController.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using GuestState = MapObjectPersOrder::State;

// Server time in seconds. The order in Guest has its time 1000 seconds earlier, which makes it due
// from the start.
constexpr std::int64_t VISITORS_NOW = 1'700'000'000;
// The same item id as in the order written out in Guest; the two have to change together.
constexpr int VISITORS_EGG = 4;

// Art that plays nothing but writes down the names asked for, in a list that outlives it.
class RecordingAnimations : public AnimationController {
public:
    // The promise is already resolved, so whatever waits for an animation goes on within the same
    // call. A whole sequence of entering, waiting and leaving can therefore be checked without
    // running its length in frames.
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played->push_back(animation + (loop ? " loop" : ""));
        _currentPlayingAnimation = animation;
        return engine::Promise<void>::Resolved();
    }

    // The list belongs to the fixture, so the names can still be read after the visitor and its
    // animations are destroyed. Play writes through it unchecked; Record sets it before anything
    // plays.
    std::vector<std::string>* Played = nullptr;
};

// Orders, server time and the farm are set up before any map is loaded, as building the farm reads
// them. Each test then calls LoadFarm, or Guest, which adds an order and calls LoadFarm itself.
class MapObjectPersVisitorsTest : public test::MapSceneFixture {
protected:
    MapObjectPersVisitorsTest()
    {
        Game::User->PersOrders = std::make_shared<UserPersOrders>();
        GameTime::UpdateFromServer(VISITORS_NOW);
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
    }
    ~MapObjectPersVisitorsTest() override
    {
        // Orders and loader are shared by the whole program and would otherwise carry over into
        // the next test.
        Game::User->PersOrders.reset();
        AssetsManager::Create().Loader.reset();
    }

    // A bubble with a button, an icon, a second icon and a check mark.
    static void AddBubbleArt(const std::string& name)
    {
        const std::string path = "Panels/" + name;
        AssetsManager::Create().Loader->Cache.insert_or_assign(path,
            engine::Asset::Of(std::make_shared<const engine::Template>(path, [](engine::GameObject& root) {
                // Nested as the shipped bubbles nest them: the parts are found at any depth.
                engine::GameObject& button = engine::GameObject::Create("btn", &root);
                // The names count, not the looks: tests reach the parts by the paths btn/galka and
                // btn/item/icon, and find the button by its type.
                button.AddComponent<BasicButton>();
                engine::GameObject::Create("icon", &engine::GameObject::Create("item", &button)).AddComponent<engine::Image>();
                for (const char* part : {"icon2", "galka"}) {
                    engine::GameObject::Create(part, &button).AddComponent<engine::Image>();
                }
            })));
    }
    // Loads the farm with the bubbles' art and lets the visitors' looks arrive.
    void LoadFarm()
    {
        ASSERT_TRUE(Load(Farm()));
        // The map's load empties the loader's cache.
        for (const char* bubble : {"PersBubble", "NewPersBubble", "PersAdvBubble", "SmallInfoBubble", "InfoBubble"}) {
            AddBubbleArt(bubble);
        }
        Frames(3);
    }
    // The guest of order 1, due, wanting an egg; waiting once the farm is built.
    MapObjectPersOrder& Guest()
    {
        const auto section = engine::json::FromText<UserPersOrders::Section>(
            R"({"1": {"tm": 1699999000, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 1, "cnt": 10}]}})");
        // The order is in place before the farm loads, because the guest is made while the farm is
        // built. LoadFarm also has to come before the bubbles show, since it registers their art.
        Game::User->PersOrders->Update(&*section);
        LoadFarm();
        MapObjectPersOrder* guest = Home().PersOrderController->GetByUserPersOrder(*Game::User->PersOrders->All.front());
        EXPECT_NE(guest, nullptr);
        return *guest;
    }
    static void GiveEggs(int count)
    {
        const std::map<int, int> held{{VISITORS_EGG, count}};
        Game::User->Items->Update(&held, 1);
    }
    // Frames until the visitor's bubble is `shown`; false when 7 s passed first.
    bool UntilBubble(const MapObjectPersVisitor& visitor, bool shown)
    {
        // Seven seconds is one more than the longest phase of the bubble, 6 s, so running out
        // means that it will not change. The state is checked before each frame, so a bubble that
        // is already right returns at once. To be sure of a fresh bubble a caller first waits for
        // it to be hidden, then for it to be shown.
        for (int frame = 0; frame < static_cast<int>(7.0f / FRAME); ++frame) {
            if (visitor.HasAlarm() == shown) {
                return true;
            }
            Frame();
        }
        // The last frame of the loop ran after the last check, so its result is looked at here.
        return visitor.HasAlarm() == shown;
    }
    static engine::GameObject* BubbleOf(const MapObject& visitor, const char* part)
    {
        engine::GameObject* bubble = visitor.GetGameObject().Find(part);
        // A player with the new panels gets the order bubble's new art.
        if (bubble == nullptr && std::string_view(part) == "PersBubble") {
            bubble = visitor.GetGameObject().Find("NewPersBubble");
        }
        return bubble;
    }
    // The picture was asked for: without art, its absence is logged.
    static bool Asked(const LogRecord& log, const std::string& picture)
    {
        // This works because the tests register no pictures: a request ends in a warning that
        // holds the picture's name. The log has to be recording before the bubble is drawn, or the
        // request is missed.
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        return std::find(warnings.begin(), warnings.end(), "No image " + picture) != warnings.end();
    }
    void Record(MapObject& object)
    {
        auto& animations = object.GetGameObject().AddComponent<RecordingAnimations>();
        animations.Played = &Played;
        // From here on the visitor plays into the list. Call this before the step to be observed,
        // as names asked for earlier are not in it.
        object.AnimationController = &animations;
    }
    template <class T>
    static int CountOf()
    {
        const auto& children = Game::Map()->Children;
        // A disposed object can still be among the children until it is cleared away, so it is not
        // counted.
        return static_cast<int>(std::count_if(children.begin(), children.end(),
            [](IsoObject* child) { return dynamic_cast<T*>(child) != nullptr && !child->Disposed; }));
    }

    std::vector<std::string> Played;
};

TEST_F(MapObjectPersVisitorsTest, AWaitingGuestNeverStepsOntoTheBarredCellsButAWalkingOneCrossesThem)
{
    MapObjectPersOrder& guest = Guest();
    // Both kinds of tile are allowed here, so a refusal comes from the barred cells and not from
    // the ground under them.
    guest.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road};
    struct Case {
        GuestState Now;
        IsoCell To;
        bool Allowed;
    };
    // Both barred cells refuse a waiting guest, while a free cell on the other side lets it
    // through. The same two cells are then open to a guest coming in and to one going out, which
    // would otherwise be stopped on its way.
    const std::vector<Case> cases = {
        {GuestState::STAY, {24, 66}, false},
        {GuestState::STAY, {24, 67}, false},
        {GuestState::STAY, {26, 66}, true},
        {GuestState::IN, {24, 66}, true},
        {GuestState::OUT, {24, 67}, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(std::to_string(item.To.x) + "," + std::to_string(item.To.y));
        // The state is written directly, so each case tests the rule alone, without walking the
        // guest into that state.
        guest.CurrentState = item.Now;
        EXPECT_EQ(guest.CanMove(guest, {25, 66}, item.To, true), item.Allowed);
    }
}

TEST_F(MapObjectPersVisitorsTest, TheBubbleComesAndGoesWhileTheGuestWaitsAndShowsTheMissingItemOrTheServedPicture)
{
    MapObjectPersOrder& guest = Guest();
    const std::string eggIcon = Game::Static->Items->Get(VISITORS_EGG)->Icon();
    // Recording starts before the first bubble, so the request for the egg's picture is caught
    // whichever of the bubbles asks for it.
    LogRecord log;
    ASSERT_TRUE(UntilBubble(guest, true)) << "drawn within 6 s of the wait";
    ASSERT_TRUE(UntilBubble(guest, false)) << "hidden 3 to 6 s later";
    ASSERT_TRUE(UntilBubble(guest, true));
    engine::GameObject* bubble = BubbleOf(guest, "PersBubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(Asked(log, eggIcon)) << "the egg the player lacks";
    EXPECT_FALSE(bubble->Find("btn/galka")->ActiveSelf());

    GiveEggs(1);
    // The eggs arrive while a bubble is up that was drawn without them. It has to go first, and
    // only then does the new log start, so it holds nothing but the requests of the next bubble.
    ASSERT_TRUE(UntilBubble(guest, false));
    LogRecord served;
    ASSERT_TRUE(UntilBubble(guest, true));
    Frames(3);
    EXPECT_TRUE(Asked(served, MapObjectPersOrder::ORDER_PERS_COMPLETE)) << "everything in stock, no event reward";
    // The bubble is looked up again, because the pointer from before belongs to one that has since
    // been hidden.
    const auto* ready = BubbleOf(guest, "PersBubble")->Find("btn/item/icon")->GetComponent<engine::Image>();
    EXPECT_FALSE(IconPlacer::FoundNoArt(*ready)) << "its stand-in says the order can be sent";
}

TEST_F(MapObjectPersVisitorsTest, ATapOnTheBubbleActsAsATapOnTheGuestExceptInTheEditor)
{
    MapObjectPersOrder& guest = Guest();
    ASSERT_TRUE(UntilBubble(guest, true));
    auto* button = BubbleOf(guest, "PersBubble")->GetComponentInChildren<BasicButton>(true);
    ASSERT_NE(button, nullptr);
    EditorController& editor = *Game::Map()->Editor;

    editor.SetState(EditorController::State::MOVE_OBJECT);
    ASSERT_TRUE(Game::Map()->IsEditorTouchActive());
    // Pushing into the stream acts as a press of the button, without a touch on the screen.
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_TRUE(guest.HasAlarm()) << "nothing while the editor moves objects";
    EXPECT_TRUE(guest.Walker()->IsRandomMoving());

    editor.SetState(EditorController::State::NONE);
    // The same button is pressed again. It is still there because the first press did nothing, so
    // the editor's state is the only difference between the two.
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FALSE(guest.HasAlarm()) << "the guest's tap closes its bubble";
    EXPECT_FALSE(guest.Walker()->IsRandomMoving()) << "and stops it for its panel";
}

TEST_F(MapObjectPersVisitorsTest, AGuestSpeaksWithAGirlsVoiceForTheListedCharacterNumbersOnly)
{
    for (const int number : {1, 4, 5, 6, 7, 8, 11, 13, 16, 17, 20}) {
        EXPECT_TRUE(MapObjectPersOrder::IsGirl(number)) << number;
    }
    // Two numbers from a gap in the list and one just past its end, 21 after 20: the rule is a
    // list and not a range.
    for (const int number : {2, 3, 21}) {
        EXPECT_FALSE(MapObjectPersOrder::IsGirl(number)) << number;
    }
}

TEST_F(MapObjectPersVisitorsTest, ARefusedRewardLeavesTheGuestWaitingAndAServedOneSendsItOff)
{
    MapObjectPersOrder& guest = Guest();
    const engine::Handle<MapObjectPersOrder> handle(&guest);
    // A refusal must change nothing: the state stays STAY and the controller still holds its one
    // guest. The second try then starts from the same place, with the egg as the only change.
    EXPECT_FALSE(guest.GetReward(nullptr)) << "no egg held";
    EXPECT_EQ(guest.CurrentState, GuestState::STAY);
    EXPECT_EQ(Home().PersOrderController->All().size(), 1u);

    GiveEggs(1);
    EXPECT_TRUE(guest.GetReward(nullptr));
    // Checked before any frame runs: the controller lets go of the guest within the call, while
    // the guest itself still lives and walks.
    EXPECT_TRUE(Home().PersOrderController->All().empty()) << "a leaving guest is no longer the controller's";
    Frame();
    ASSERT_TRUE(handle);
    EXPECT_EQ(guest.CurrentState, GuestState::OUT) << "it walks off by the road";
    // Up to 1600 steps of 0.25 s, so 400 seconds of walking at most. The loop ends as soon as the
    // guest is gone, and the handle makes that check possible after its destruction.
    for (int quarter = 0; quarter < 1600 && handle; ++quarter) {
        Frame(0.25f);
    }
    EXPECT_FALSE(handle) << "at the exit it left the farm";
    ASSERT_FALSE(Queued.empty());
    EXPECT_EQ(Queued.back().value("action", ""), "guestorderend");
}

class MapObjectPersAdvertStaticTest : public MapObjectPersVisitorsTest {
protected:
    // A catalogue guest on `cells`, without entry and exit cells, offering `reward` coins.
    MapObjectPersAdvertStatic& StaticGuest(std::vector<AdvertGuestsData::Vector2Int> cells, int reward)
    {
        auto record = std::make_shared<AdvertGuestsData>();
        record->Id = 1;
        record->PersOrderId = 2;
        record->AvailablePositions = std::move(cells);
        auto partner = std::make_shared<UserPartnersPoint>();
        partner->ServerPoint = 77;
        if (reward > 0) {
            partner->RewardItems = std::vector<ItemCount>{ItemCount(1, reward)};
        }
        auto& guest = Home().CreateIsoObject<MapObjectPersAdvertStatic>({1, 1});
        guest.SetPersAdvertStaticData(Home().PersOrderController.get(), record, partner);
        Home().AddChild(guest);
        return guest;
    }
};

TEST_F(MapObjectPersAdvertStaticTest, WithoutEntryAndExitCellsItAppearsWithInOnItsCellsAndGoesWithOutWhereItStands)
{
    LoadFarm();
    MapObjectPersAdvertStatic& guest = StaticGuest({{30, 70}, {31, 70}}, 5);
    // The animations are replaced before ComeIn, so that "in" is the first name on the list.
    Record(guest);
    const engine::Handle<MapObjectPersAdvertStatic> handle(&guest);
    guest.ComeIn();
    // The entrance is over within the call, since the recorded animation resolves at once; no
    // frame is needed to reach STAY.
    EXPECT_EQ(guest.CurrentState, GuestState::STAY);
    const std::vector<IsoCell> cells = guest.AvailablePositions();
    EXPECT_NE(std::find(cells.begin(), cells.end(), guest.Position()), cells.end());
    // A copy of the cell, because the guest no longer exists when the message below uses it.
    const IsoCell stood = guest.Position();

    ASSERT_TRUE(guest.Remove());
    Frame();
    EXPECT_FALSE(handle) << "gone with its animation, where it stood";
    EXPECT_EQ(Played, (std::vector<std::string>{"in", "stay_1 loop", "out"})) << stood.x << "," << stood.y;
    ASSERT_FALSE(Queued.empty());
    // Leaving also tells the server, and the id sent is the partner's point number, not the
    // record's id 1 or its order id 2.
    EXPECT_EQ(Queued.back().value("action", ""), "adprtntr_cancel");
    EXPECT_EQ(Queued.back().value("id", 0), 77);
}

TEST_F(MapObjectPersAdvertStaticTest, AWaitingGuestStepsOnlyOntoItsOwnCells)
{
    struct Case {
        const char* Name;
        std::vector<AdvertGuestsData::Vector2Int> Cells;
        IsoCell To;
        bool Allowed;
    };
    // All steps start from 30,70. With two cells the guest may go to the other one, but 30,71 is
    // refused because it is not on its list. With one cell there is nowhere to go, so even 31,70,
    // allowed in the first case, is refused.
    const std::vector<Case> cases = {
        {"its other cell", {{30, 70}, {31, 70}}, {31, 70}, true},
        {"off its cells", {{30, 70}, {31, 70}}, {30, 71}, false},
        {"a single cell keeps it there", {{30, 70}}, {31, 70}, false},
    };
    LoadFarm();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        MapObjectPersAdvertStatic& guest = StaticGuest(item.Cells, 5);
        // This puts the guest into its waiting state directly, without an entrance.
        guest.StayOnRandomPosition();
        EXPECT_EQ(guest.CanMove(guest, {30, 70}, item.To, true), item.Allowed);
        guest.CurrentState = GuestState::OUT;
        // 0,0 is on no list, so only the state can allow it: the cells bind a waiting guest, not
        // one on its way out.
        EXPECT_TRUE(guest.CanMove(guest, {30, 70}, {0, 0}, true)) << "walking, anywhere";
    }
}

TEST_F(MapObjectPersAdvertStaticTest, APartnerWithoutRewardItemsGivesNoBubble)
{
    LoadFarm();
    MapObjectPersAdvertStatic& guest = StaticGuest({{30, 70}}, 0);
    guest.StayOnRandomPosition();
    EXPECT_FALSE(guest.NeedAlarm());
    // Longer than the 6 s within which a waiting guest's bubble is drawn, so its absence is not
    // just a matter of time.
    Frames(static_cast<int>(7.0f / FRAME));
    EXPECT_FALSE(guest.HasAlarm());
}

class PostmenTest : public MapObjectPersVisitorsTest {
protected:
    template <class T>
    static T& Made()
    {
        auto& made = Home().CreateIsoObject<T>({1, 1});
        Home().AddChild(made);
        return made;
    }
};

TEST_F(PostmenTest, TheLotteryPostmanEntersByAnExitWaitsWithOneBubbleAndNeverLeavesHisCell)
{
    LoadFarm();
    Postman& postman = Made<Postman>();
    // He is put on an exit by hand, as ComeIn starts from where he stands. With no road from
    // there, ComeIn sets him on one of his own cells instead of walking him.
    postman.SetPosition(Postman::OUT_POSITIONS[0], true, true);
    postman.ComeIn();
    EXPECT_EQ(postman.CurrentState, Postman::State::STAY) << "no road from the exit: put on his cell, he waits";
    EXPECT_NE(std::find(Postman::AVAILABLE_POSITIONS.begin(), Postman::AVAILABLE_POSITIONS.end(), postman.Position()),
        Postman::AVAILABLE_POSITIONS.end());

    postman.SpawnAlarm();
    Frames(3);
    // The second call comes while the first bubble is already up and must not add another; the
    // count below looks for exactly one child of that name.
    postman.SpawnAlarm();
    Frames(3);
    const auto& children = postman.GetGameObject().Children();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                  [](const engine::GameObject* child) { return child->Name() == "SmallInfoBubble"; }),
        1);
    const IsoCell cell = postman.Position();
    // Each neighbouring step the path finder can take is refused, and the twelve seconds that
    // follow show the same from outside: his walk runs, but his cell stays.
    for (const IsoCell step : PathFinder::PRIORITIES) {
        EXPECT_FALSE(postman.CanMove(postman, cell, cell + step, true));
    }
    Frames(static_cast<int>(12.0f / FRAME));
    EXPECT_EQ(postman.Position(), cell) << "his walk only idles";

    postman.GoOut();
    // The frame lets the removal finish. With no road to walk there is nothing longer to wait for.
    Frame();
    EXPECT_EQ(CountOf<Postman>(), 0) << "off the farm";
}

TEST_F(PostmenTest, TheDropBoxPostmanCarriesTheParcelInDropsItAndWalksOffEmptyHanded)
{
    LoadFarm();
    DropBoxPostman& postman = Made<DropBoxPostman>();
    Record(postman);
    int dropped = 0;
    // The callback runs inside ComeIn, before any frame, because the walk is skipped and the drop
    // animation resolves at once.
    postman.ComeIn([&dropped] { ++dropped; });
    EXPECT_EQ(dropped, 1) << "no road from the exit: put on the drop cell, he drops there";
    // The order tells the story: walk_3 while he carries the parcel, walk_3_drop once as he puts
    // it down, walk_1 for the way back. Only the walks loop.
    EXPECT_EQ(Played, (std::vector<std::string>{"walk_3 loop", "walk_3_drop", "walk_1 loop"}));
    Frame();
    EXPECT_EQ(CountOf<DropBoxPostman>(), 0) << "off the farm, so the next box can bring another";
}

class MapObjectTutorPersTest : public MapObjectPersVisitorsTest {
protected:
    MapObjectTutorPersTest()
    {
        // The panels object is handed over to MapObjectPanels, which owns it from then on. The raw
        // pointer kept here stays usable until the destructor replaces the instance, and that also
        // drops the callback capturing this fixture.
        auto panels = std::make_unique<test::RecordingMapObjectPanels>();
        _panels = panels.get();
        _panels->MakePanel = [this](MapObject& owner, PanelType type) {
            // Any other kind of panel gets null, so a wrong request leaves _panel empty and shows
            // up in the tests.
            return type == PanelType::TutorPers ? &MakeTutorPanel(owner) : nullptr;
        };
        MapObjectPanels::SetInstance(std::move(panels));
    }
    ~MapObjectTutorPersTest() override { MapObjectPanels::SetInstance(nullptr); }

    // As the panels' host makes it: bound to its owner, so that it reports its closing.
    TutorPersPanel& MakeTutorPanel(MapObject& owner)
    {
        engine::GameObject& root = engine::GameObject::Create("TutorPers");
        auto& panel = root.AddComponent<TutorPersPanel>();
        panel.title = &engine::GameObject::Create("title", &root).AddComponent<engine::Text>();
        panel.textDesc = &engine::GameObject::Create("textDesc", &root).AddComponent<engine::Text>();
        engine::GameObject& button = engine::GameObject::Create("btn", &root);
        panel.btn = &button.AddComponent<ButtonText>();
        panel.btn->text = &engine::GameObject::Create("text", &button).AddComponent<engine::Text>();
        // The text fields and the button are in place before Init, which binds the panel to its
        // owner.
        panel.Init(&owner);
        // Kept as a handle, so it turns empty by itself when the panel is destroyed and never
        // points at a dead one.
        _panel = &panel;
        return panel;
    }
    static MapObjectTutorPers& AliceAtPlayerHome()
    {
        auto& alice = Home().CreateIsoObject<MapObjectTutorPers>(MapObjectTutorPers::SIZE);
        Home().AddChild(alice);
        // Unlike the guests, she is set up after joining the farm: InitAtPlayerHome gives her the
        // name, cell and state that the tests check.
        alice.InitAtPlayerHome();
        return alice;
    }

    test::RecordingMapObjectPanels* _panels = nullptr;
    engine::Handle<TutorPersPanel> _panel;
};

TEST_F(MapObjectTutorPersTest, OnThePlayersFarmSheWaitsWithHerBubbleAndHerPanelOffersTheNeighboursFarm)
{
    LoadFarm();
    MapObjectTutorPers& alice = AliceAtPlayerHome();
    EXPECT_EQ(alice.GetGameObject().Name(), "Alice");
    EXPECT_EQ(alice.Position(), MapObjectTutorPers::POSITION);
    EXPECT_EQ(alice.CurrentState, MapObjectTutorPers::State::STAY);
    Frames(3);
    EXPECT_TRUE(alice.HasAliceAlarm());

    alice.OnClick();
    EXPECT_FALSE(alice.HasAliceAlarm()) << "her panel replaces her bubble";
    ASSERT_TRUE(_panel);
    EXPECT_EQ(_panel->TextDesc(), Utils::Localize("tutor_neighbour_text"));
    EXPECT_EQ(_panel->Title(), Utils::Localize("tutor_neighbour_title"));
    EXPECT_EQ(_panel->Button()->TextField()->GetText(), Utils::Localize("visit_map"));
    EXPECT_FALSE(alice.Walker()->IsRandomMoving()) << "she stands still while her panel is open";

    // Destroying the panel's object stands for closing it. The panel reports this to her, and the
    // frames that follow give the bubble time to come back.
    engine::Object::Destroy(&_panel->GetGameObject());
    Frames(3);
    EXPECT_TRUE(alice.HasAliceAlarm()) << "her bubble is back once the panel has closed";
    EXPECT_TRUE(alice.Walker()->IsRandomMoving()) << "and so is her walk, as she was waiting";
}

TEST_F(MapObjectTutorPersTest, HerBubbleActsAsATapOnHerExceptInTheEditor)
{
    LoadFarm();
    MapObjectTutorPers& alice = AliceAtPlayerHome();
    Frames(3);
    ASSERT_TRUE(alice.HasAliceAlarm());
    engine::GameObject* bubble = BubbleOf(alice, "InfoBubble");
    ASSERT_NE(bubble, nullptr);
    auto* button = bubble->GetComponentInChildren<BasicButton>(true);
    ASSERT_NE(button, nullptr);
    EditorController& editor = *Game::Map()->Editor;

    editor.SetState(EditorController::State::MOVE_OBJECT);
    // The press is made twice on the same button. The first must leave both sides alone, with no
    // panel and the bubble still up, or the second would prove nothing.
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FALSE(_panel) << "nothing while the editor moves objects";
    EXPECT_TRUE(alice.HasAliceAlarm());

    editor.SetState(EditorController::State::NONE);
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_TRUE(_panel) << "her panel opens as her own tap opens it";
    EXPECT_FALSE(alice.HasAliceAlarm());
}

TEST_F(MapObjectTutorPersTest, OnThePlaceholderNeighboursFarmSheShowsTheWayToTheMarketWithoutABubble)
{
    UserMap neighbour(std::string(UserData::FAKE_FRIEND_UID), Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(neighbour));
    // Here the load itself made her; the test does not create her as it does on the player's own
    // farm.
    MapObjectTutorPers* alice = Home().Alice.Get();
    ASSERT_NE(alice, nullptr);
    EXPECT_EQ(alice->Position(), MapObjectTutorPers::POSITION);
    EXPECT_EQ(alice->PanelText, Utils::Localize("tutor_neighbour_market"));
    EXPECT_EQ(alice->PanelBtnText, Utils::Localize("to_market"));
    // Three frames are enough for her bubble on the player's farm, so its absence here comes from
    // the missing tutorial and not from haste.
    Frames(3);
    EXPECT_FALSE(alice->HasAliceAlarm()) << "no neighbour tutorial runs";
}

TEST_F(MapObjectTutorPersTest, TheWorkersTapReachesItsListenersAfterTheBaseTap)
{
    LoadFarm();
    Worker1& worker = Home().CreateWorkerHummer();
    // The second call has to return the same worker, compared by address, and not make another.
    EXPECT_EQ(&Home().CreateWorkerHummer(), &worker) << "made once";
    EXPECT_EQ(worker.GetGameObject().Name(), "Worker1");
    // The first tap comes before there is a listener and must work without one. The listener is
    // added afterwards, so of the two taps only the second counts, which gives 1.
    worker.OnClick();
    int taps = 0;
    worker.AfterClick.Add([&taps] { ++taps; });
    worker.OnClick();
    EXPECT_EQ(taps, 1);
}

} // namespace
