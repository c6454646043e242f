/*
 * Checks which offer icons the HUD's side panels hold as user data, the clock and the current map
 * change, and where taps and dropped items go. A test feeds offers in as server JSON through
 * Apply, which updates Game::User, and then reads the controller's panels back by offer id or data
 * pointer. Time has two parts: SetClock moves the game clock, and Seconds runs the frames in which
 * the controller's tick notices it. Map changes go through ShowMap, or through Enter when the map
 * must also be the current one. The user, the mini games, the map loader and the game clock are
 * global, so tests that set up the last three also tear them down.
 */
#include "game/Map/InstantMapLoader.h"
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Map/MapBase.h"
#include "Map/MapKind.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/DropController.h"
#include "UI/DropTargets.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/Offers/MiniGameIcon.h"
#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "UI/OffersController.h"
#include "User/Map/UserMap.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Unit.h"
#include "engine/scene/Camera.h"
#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {
namespace {

// Wires a real OffersController with all its panels into the fixture's HUD, so the tests exercise
// the controller's own add and remove logic instead of a mock.
class OffersControllerTest : public OffersFixture {
protected:
    OffersControllerTest()
    {
        RegisterIconTemplate(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
        RegisterIconTemplate<OfferIconMoneyBox>(std::string(UserOfferMoneyBox::ICON_TEMPLATE));
        HudContent& content = ContentNode->AddComponent<HudContent>();
        Hud->Content = &content;
        engine::GameObject& node = engine::GameObject::Create("offersController", ContentNode);
        Controller = &node.AddComponent<OffersController>();
        content.offersController = Controller;
        // Pairs each panel handle of the controller with the type its panel is built for. The
        // handles have to be filled before Init runs, and a panel type added to the controller
        // needs an entry here too.
        const std::pair<engine::Handle<OffersPanel>*, OffersPanelType> slots[] = {
            {&Controller->panelLeft, OffersPanelType::Left}, {&Controller->panelRight, OffersPanelType::Right},
            {&Controller->panelStoryLeft, OffersPanelType::StoryLeft},
            {&Controller->panelStoryRight, OffersPanelType::StoryRight},
            {&Controller->panelTopRight, OffersPanelType::TopRight}, {&Controller->panelEnergy, OffersPanelType::Energy},
            {&Controller->panelEnergyDiscount, OffersPanelType::EnergyDiscount}};
        for (const auto& [slot, type] : slots) {
            *slot = &MakePanel(type, 3);
        }
        Controller->Init();
    }

    // Hud comes from the base fixture and outlives this destructor body, so its handle to the
    // content made in the constructor is cleared first.
    ~OffersControllerTest() override { Hud->Content = {}; }

    // Takes the offers as a complete JSON object, braces included, and wraps it as the "action"
    // part of a user record. Several offers in one call arrive as one server answer. A failed
    // ASSERT_TRUE here leaves only Apply, so the calling test goes on with the user unchanged.
    void Apply(const std::string& offers)
    {
        auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"}, "action": )" + offers + "}");
        ASSERT_TRUE(record.has_value());
        Game::User->Update(*record);
    }

    // Builds one keyed entry for Apply, without the outer braces. The end time is relative to
    // CLOCK_START: Offer(11, "e", 10) gives "11": {"id": 11, "type": "e", "tm": CLOCK_START + 10},
    // and a negative secondsLeft gives an offer that has already ended. Extra fields in more must
    // begin with a comma, because they are pasted straight after the time.
    static std::string Offer(int id, const char* type, std::int64_t secondsLeft, const char* more = "")
    {
        return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) + R"(, "type": ")" + type
            + R"(", "tm": )" + std::to_string(CLOCK_START + secondsLeft) + more + "}";
    }

    std::vector<int> RightIds() const { return Ids(*Controller->panelRight); }
    std::vector<int> TopRightIds() const { return Ids(*Controller->panelTopRight); }
    // Sorts the ids so that expectations do not depend on the order of icons in the panel. The
    // cast result is used unchecked, so call it only on panels whose icons all carry a UserOffer.
    static std::vector<int> Ids(const OffersPanel& panel)
    {
        std::vector<int> ids;
        for (OfferIcon* icon : panel.All()) {
            ids.push_back(dynamic_cast<const UserOffer*>(icon->Data())->Id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Flights whose only HUD counter is the silo and shed button, at (300, 0, 0).
    std::shared_ptr<DropTargets> SiloTargets() const
    {
        auto targets = std::make_shared<DropTargets>();
        engine::GameObject& silo = engine::GameObject::Create("SiloAndShed", ContentNode);
        silo.GetTransform().SetPosition({300, 0, 0});
        targets->Register("SiloAndShed", silo);
        return targets;
    }
    // Tells the controller about a map without making it the current one. The map is a local that
    // dies on return, so the 0.6 seconds, which let the panels finish showing or hiding, run while
    // it still exists.
    void ShowMap(int areaId, int type, const char* owner)
    {
        auto area = std::make_shared<Area>();
        area->SetId(areaId);
        area->Type = type;
        auto map = UserMap::Of(owner, area);
        Controller->OnMapLoaded(*map);
        Seconds(0.6f);
    }

    // Lists the active panels in the order of Controller->Panels(). The tests compare whole
    // vectors, so expected lists must follow that order as well.
    std::vector<OffersPanelType> Visible() const
    {
        std::vector<OffersPanelType> visible;
        for (OffersPanel* panel : Controller->Panels()) {
            if (panel->GetGameObject().ActiveSelf()) {
                visible.push_back(panel->PanelType);
            }
        }
        return visible;
    }

    // Not owned: the component belongs to the "offersController" node under ContentNode.
    OffersController* Controller = nullptr;
};

TEST_F(OffersControllerTest, AnAnswerWithSeveralOffersGivesEachLiveOneAnIconThatTheTickRetires)
{
    // Collects the data of each icon the controller reports as removed, so the test can tell a
    // retired offer from one that never had an icon.
    std::vector<const IOfferIconTimerData*> removed;
    engine::CompositeDisposable watch;
    watch.Add(OffersController::OfferRemoveEvent.Subscribe(
        [&](const IOfferIconTimerData* data) { removed.push_back(data); }));
    // Stock for the money box, offer 13: its refresh further down has to bring this count from 7
    // to 0.
    SetCount(EGG, 7);
    // One answer mixes the cases: 11 and 12 are live, 13 is a money box with 5 seconds left that
    // asks for the main panel, 14 ended 5 seconds ago, and 15 has a type nobody knows.
    Apply("{" + Offer(11, "e", 10) + "," + Offer(12, "mo", 100) + ","
        + Offer(13, "pb2", 5, R"(, "win_type": 1, "th": {"cnt": 10}, "item": 4, "s": true, "show_main": true)") + "," + Offer(14, "r", -5) + ","
        + Offer(15, "no_such_kind", 50) + "}");

    EXPECT_EQ(RightIds(), (std::vector<int>{11, 12})) << "ended and unknown offers get none";
    EXPECT_EQ(TopRightIds(), std::vector<int>{13}) << "the money box shows where the server says";
    EXPECT_TRUE(Controller->panelLeft->All().empty()) << "a plain offer shows in the right panel only";
    OfferIcon* energy = Controller->panelRight->GetIconByData(Game::User->Offers->GetById(11, false).get());
    ASSERT_NE(energy, nullptr);
    // Joins the first parameter and the key, so the text "10s" proves that the icon asked for key
    // "s" with the value "10". The localizer is global and is therefore reset right after the
    // check.
    TextFormatting::SetLocalizer([](std::string_view key, const std::vector<std::string>& parameters) {
        return parameters.at(0) + std::string(key);
    });
    energy->OnTimer();
    EXPECT_EQ(energy->timeText->GetText(), "10s") << "the compact time of the offer";
    TextFormatting::SetLocalizer({});

    Controller->OnUpdate();
    EXPECT_EQ(RightIds(), (std::vector<int>{11, 12})) << "a second sync makes no second icon";
    EXPECT_EQ(TopRightIds(), std::vector<int>{13});

    // At +20 offer 11 (ended at +10) and the money box (ended at +5) are both over, while 12 has
    // 80 seconds left. Running just over one second of frames lets the controller's tick come due
    // once.
    SetClock(CLOCK_START + 20);
    Seconds(1.05f);
    EXPECT_EQ(RightIds(), (std::vector<int>{12}));
    EXPECT_EQ(TopRightIds(), std::vector<int>{13}) << "the money box stays at zero time";
    // Exactly one removal is reported. The money box has run out as well, but it keeps its icon
    // and so must not appear here.
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(dynamic_cast<const UserOffer*>(removed.front())->Id, 11);
    auto box = std::dynamic_pointer_cast<UserOfferMoneyBox>(Game::User->Offers->GetById(13, false));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsRefresh);
    EXPECT_EQ(Items().GetCount(EGG, false, Areas::FARM), 0) << "the refresh takes the collected item away";
    // A new stock of 2 shows whether a second Refresh does anything: with IsRefresh already set it
    // must leave the count alone instead of taking it to 0 again.
    SetCount(EGG, 2);
    box->Refresh();
    EXPECT_EQ(Items().GetCount(EGG, false, Areas::FARM), 2) << "a box refreshes once until the server answers";
    // The limit of 10 is the "cnt" that was sent in the offer's "th" object.
    EXPECT_EQ(box->MaxCount(), 10);
    EXPECT_EQ(box->BoxType, MoneyBoxType::Coins);

    // Offer 12 ended at +100, so the next tick empties the right panel. The money box is still
    // there long after its own end.
    SetClock(CLOCK_START + 200);
    Seconds(1.0f);
    EXPECT_TRUE(RightIds().empty());
    EXPECT_EQ(TopRightIds(), std::vector<int>{13});
}

TEST_F(OffersControllerTest, AnOfferTheServerDisablesLosesItsIconAtTheNextSync)
{
    Apply("{" + Offer(21, "e", 100) + "," + Offer(22, "mo", 100) + "}");
    ASSERT_EQ(RightIds(), (std::vector<int>{21, 22}));

    // An entry with id 0 disables the offer named by its key. Offer 22 is absent from this answer
    // and still keeps its icon, so an update changes only the offers it mentions.
    Apply(R"({"21": {"id": 0}})");
    EXPECT_EQ(RightIds(), (std::vector<int>{22}));
    EXPECT_EQ(Game::User->Offers->GetById(21, false), nullptr);
}

TEST_F(OffersControllerTest, ABomberOfferTurnedDownLosesItsIconAtOnceAndGetsNoNewOne)
{
    // Both offers have 100 seconds left and the clock stands still, so an icon that goes away
    // below cannot have gone because of time.
    Apply("{" + Offer(23, "bb", 100) + "," + Offer(24, "bb", 100) + "}");
    const auto bomber = std::dynamic_pointer_cast<UserOfferBomber>(Game::User->Offers->GetById(23, false));
    const auto other = std::dynamic_pointer_cast<UserOfferBomber>(Game::User->Offers->GetById(24, false));
    ASSERT_NE(bomber, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(Ids(*Controller->panelLeft), (std::vector<int>{23, 24}));

    // No OnUpdate call follows, on purpose: the icon has to go through the update that EndOffer
    // itself sets off.
    bomber->EndOffer();
    EXPECT_EQ(Ids(*Controller->panelLeft), std::vector<int>{24}) << "the refusal's own update takes the icon away";

    // Sets the flag directly, without the update that EndOffer brings. Clear then empties the
    // panel, so an icon found after OnUpdate could only be a newly built one.
    other->IsRejected = true;
    Controller->Clear();
    Controller->OnUpdate();
    EXPECT_TRUE(Controller->panelLeft->All().empty()) << "a refused bomber offer gets no icon while its time runs";
}

TEST_F(OffersControllerTest, TheInvitationLookUpGivesNoneOnceTheOffersTimeIsOver)
{
    Apply("{" + Offer(61, "frnd", 100) + "}");
    const auto invitation = OffersController::GetOfferInviteFriends();
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->Id, 61);

    // The offer ended at +100. It can still be found by id, so the null from GetOfferInviteFriends
    // comes from its own time check and not from a missing offer.
    SetClock(CLOCK_START + 200);
    EXPECT_NE(Game::User->Offers->GetById(61, false), nullptr) << "the ended offer stays in the list";
    EXPECT_EQ(OffersController::GetOfferInviteFriends(), nullptr);
}

TEST_F(OffersControllerTest, ThePanelsShownFollowTheMapKind)
{
    using T = OffersPanelType;
    struct Case {
        const char* Name;
        int AreaId;
        int Type;
        const char* Owner;
        std::vector<OffersPanelType> Visible;
    };
    // The area's type picks the panels, but the farm and the zoo share type 0 and are told apart
    // by area id, and a foreign owner hides everything. The lists keep the order that Visible
    // returns.
    const Case cases[] = {
        {"home farm", Areas::FARM, 0, "me", {T::Left, T::Right, T::TopRight, T::Energy, T::EnergyDiscount}},
        {"a friend's farm", Areas::FARM, 0, "friend", {}},
        {"zoo", Areas::ZOO, 0, "me", {T::TopRight, T::Energy, T::EnergyDiscount}},
        {"story island", 50, 1, "me", {T::StoryLeft, T::StoryRight, T::Energy, T::EnergyDiscount}},
        {"estate", 60, 2, "me", {T::StoryLeft, T::StoryRight}},
        {"party", 70, 3, "me", {T::StoryRight}},
    };
    // All cases run on the same controller, so each one also checks that panels of the map before
    // it go away: the estate, coming after the story island, has to lose Energy and
    // EnergyDiscount.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowMap(c.AreaId, c.Type, c.Owner);
        EXPECT_EQ(Visible(), c.Visible);
    }

    // The loop ended on the party map, so the friend's farm is loaded again to have every panel
    // hidden by the map before ShowAll is called.
    ShowMap(Areas::FARM, 0, "friend");
    Controller->ShowAll(false);
    Seconds(0.6f);
    EXPECT_TRUE(Visible().empty()) << "panels the map hid stay hidden when the HUD shows its panels again";
}

TEST_F(OffersControllerTest, ATapOpensTheOffersWindowOrLogsThatItHasNone)
{
    Apply("{" + Offer(31, "rt", 100) + "}");
    // Stands for an offer that has a window: it counts how often it is opened, which shows that
    // the tap on the button reaches the icon's data.
    auto fake = std::make_shared<FakeIconData>();
    OfferIcon& fakeIcon = MakeIcon(fake);
    Controller->panelRight->Add(fakeIcon);

    fakeIcon.Button()->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(fake->Opened, 1);

    // Created before the second tap so that it records the warning. An "rt" offer has no window of
    // its own here, and the message names its class.
    LogRecord log;
    OfferIcon* plain = Controller->panelRight->GetIconByData(Game::User->Offers->GetById(31, false).get());
    ASSERT_NE(plain, nullptr);
    plain->Button()->onClick().OnNext(engine::Unit{});
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "not implemented for UserOfferReturnReward"), warnings.end());
}

// An offer that notes its type when asked to show its window and then reports the window as open
// until the test resolves Closed. The returned promise is a copy that shares its state with
// Closed, which is how the test ends the controller's wait. The vector is held by reference and
// must live as long as windows may be opened.
class WindowOffer : public UserOffer {
public:
    WindowOffer(int id, std::string_view type, std::vector<std::string>& opened)
        : UserOffer(id), _opened(opened)
    {
        Type = type;
        TimeEnd = OffersFixture::CLOCK_START + 100;
    }
    engine::Promise<void> TryToShowWindow() override
    {
        _opened.push_back(Type);
        return Closed;
    }
    engine::Promise<void> Closed;

private:
    std::vector<std::string>& _opened;
};

TEST_F(OffersControllerTest, ReturningOffersOpenTheRewardWindowFirstAndTheReturnWindowAfterIt)
{
    bool done = false;
    Controller->CheckReturnOffers().Done([&] { done = true; });
    EXPECT_TRUE(done) << "without either offer the check ends at once";

    std::vector<std::string> opened;
    auto reward = std::make_shared<WindowOffer>(41, "r", opened);
    auto back = std::make_shared<WindowOffer>(42, "rt", opened);
    // The list holds the two offers in the opposite of the expected order, so "r" before "rt" can
    // only come from the controller's own choice and not from the order of the list.
    Game::User->Offers->All = {back, reward};
    done = false;
    Controller->OnGameLoad().Done([&] { done = true; });
    EXPECT_EQ(opened, std::vector<std::string>{"r"});

    // Closing the first window is what opens the second. The promise from OnGameLoad stays pending
    // until the second is closed too, so whatever waits on it runs after both.
    reward->Closed.Resolve();
    EXPECT_EQ(opened, (std::vector<std::string>{"r", "rt"}));
    EXPECT_FALSE(done);
    back->Closed.Resolve();
    EXPECT_TRUE(done);
}

TEST_F(OffersControllerTest, ClearRemovesEveryIconAndTheNextSyncBuildsThemAgain)
{
    Apply("{" + Offer(51, "e", 100) + "," + Offer(52, "mo", 100) + "}");
    // Clear removes the icons but leaves the user's offers alone, which is why OnUpdate can build
    // both again from the same data.
    Controller->Clear();
    Frame();
    EXPECT_TRUE(RightIds().empty());
    Controller->OnUpdate();
    EXPECT_EQ(RightIds(), (std::vector<int>{51, 52}));
    EXPECT_TRUE(Controller->IsProductInfoLoaded(Game::User->Offers->All)) << "offers without bank items pass";
}

} // namespace
} // namespace test

namespace test {
namespace {

// Runs UserOffers alone, without HUD or fixture. The game clock is global, so the test sets it by
// hand and resets it at both ends.
TEST(UserOffersTest, AnEndedOfferIsDroppedUnlessItsKindStaysWithoutTime)
{
    GameTime::Reset();
    GameTime::SetDeviceClock([] { return OffersFixture::CLOCK_START; });
    GameTime::SetDirty();
    UserOffers offers;
    // Offers 1 to 3 all ended long before CLOCK_START, and 4 is still running. Of the ended ones
    // only 1, of type "e", is dropped: "fp" and "bb2" are kinds that stay without time.
    auto section = nlohmann::ordered_json::parse(R"({"data": {"x": 1},
        "1": {"id": 1, "type": "e", "tm": 10}, "2": {"id": 2, "type": "fp", "tm": 10},
        "3": {"id": 3, "type": "bb2", "tm": 10}, "4": {"id": 4, "type": "e", "tm": 2000000}})");
    int updates = 0;
    engine::CompositeDisposable watch;
    watch.Add(offers.Updated.Subscribe([&] { ++updates; }));
    // The section is passed by pointer and changed: Update takes the "data" key out of it. Updated
    // fires once for the whole section, not once per offer.
    offers.Update(&section, false);

    std::vector<int> ids;
    for (const auto& offer : offers.All) {
        ids.push_back(offer->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(section.contains("data")) << "the section's \"data\" key is not an offer";
    EXPECT_EQ(updates, 1);

    auto nothing = nlohmann::ordered_json::parse(R"({"9": {"id": 0}})");
    offers.Update(&nothing, false);
    EXPECT_EQ(updates, 1) << "disabling an offer the player does not hold changes nothing";
    GameTime::Reset();
}

// Init has to come before the mini game updates, and Free ends the global state that later tests
// would otherwise see.
TEST_F(OffersControllerTest, AMiniGameGetsItsLeftIconWhileItsRoomRunsAndLosesItWithTheRoom)
{
    RegisterIconTemplate<MiniGameIcon>(std::string(UserOfferMiniGame::ICON_TEMPLATE));
    GlobalMiniGames::Init();
    const auto section = engine::json::FromText<ServerSubmarine>(R"({"id": "r1", "Data": {"etm": )"
        + std::to_string(CLOCK_START + 3600) + R"(, "ctm": )" + std::to_string(CLOCK_START + 7200) + "}}")
                             .value();
    GlobalMiniGames::Update(&section);
    const ServerForest nothing;
    GlobalMiniGames::Update(&nothing);
    const UserOfferMiniGame* submarine = GlobalMiniGames::GlobalSubmarine()->Offer.get();
    // The forest does have an offer object, so its missing icon below is a decision of the
    // controller and not a lack of data.
    ASSERT_NE(GlobalMiniGames::GlobalForest()->Offer, nullptr);

    Controller->OnUpdate();
    Frames(2);
    std::vector<const IOfferIconTimerData*> shown;
    for (OfferIcon* icon : Controller->panelLeft->All()) {
        shown.push_back(icon->Data());
    }
    EXPECT_EQ(shown, (std::vector<const IOfferIconTimerData*>{submarine})) << "the forest has neither room nor window";
    EXPECT_TRUE(Controller->panelRight->All().empty());

    // Now both times in the room's data, +3600 and +7200, have passed. The tick still leaves the
    // icon in place, and only the Clear of the mini game followed by a sync takes it away.
    SetClock(CLOCK_START + 7300);
    Controller->OnTimer();
    EXPECT_EQ(Controller->panelLeft->All().size(), 1u) << "the counted room's rewards are taken from its icon";

    GlobalMiniGames::GlobalSubmarine()->Clear();
    Controller->OnUpdate();
    EXPECT_TRUE(Controller->panelLeft->All().empty());
    GlobalMiniGames::Free();
}

TEST_F(OffersControllerTest, ACollectItemsQuestIconSurvivesTheTick)
{
    // The icon is given an expired quest pointer, so it must also get through the tick without a
    // quest behind it. The 2.1 seconds cover two ticks.
    OfferIcon& icon = MakeIcon(std::make_shared<UserStoryCollectItemsQuestIcon>(std::weak_ptr<UserStoryCollectItemsQuest>()));
    Controller->panelStoryLeft->Add(icon);
    SetClock(CLOCK_START + 3600);
    Seconds(2.1f);
    EXPECT_EQ(Controller->panelStoryLeft->All(), (std::vector<OfferIcon*>{&icon})) << "a quest has no end time";
}

// Adds a map loader, because flower icons depend on which map is current. The destructor body
// drops the loader before _maps is destroyed, so the loader is gone before the maps it was given.
class FlowerOffersTest : public OffersControllerTest {
protected:
    // Has to equal the island number written out in the offer's JSON in the test below.
    // OTHER_ISLAND must not appear there.
    static constexpr int ISLAND = 101;
    static constexpr int OTHER_ISLAND = 102;

    FlowerOffersTest() { Game::MapLoader = std::make_shared<InstantMapLoader>(); }
    ~FlowerOffersTest() override { Game::MapLoader.reset(); }

    // Makes that map the current one, as the loader does, and tells the controller.
    void Enter(int areaId, int type)
    {
        auto area = std::make_shared<Area>();
        area->SetId(areaId);
        area->Type = type;
        _maps.push_back(UserMap::Of("me", area));
        engine::Promise<void> loading = Game::MapLoader->Load(MapKind::DefMap, *_maps.back());
        for (int frame = 0; frame < 50 && loading.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_NE(Game::Map(), nullptr);
        Controller->OnMapLoaded(*_maps.back());
        Seconds(0.6f);
    }

    // Looks for id 21, so tests here must give their flower offer that id. Null when there is no
    // such offer or it is of another kind.
    static std::shared_ptr<UserOfferFlowers> Flowers()
    {
        return std::dynamic_pointer_cast<UserOfferFlowers>(Game::User->Offers->GetById(21, false));
    }

private:
    // Keeps every entered map alive until the test ends, because the loader receives them by
    // reference. Each map sits behind its own pointer, so growth of the vector does not move it.
    std::vector<std::unique_ptr<UserMap>> _maps;
};

TEST_F(FlowerOffersTest, AFlowerOfferShowsOnTheIslandsOfItsDaysAndOnTheFarm)
{
    RegisterIconTemplate<OfferIconFlowers>(std::string(UserOfferFlowers::ICON_TEMPLATE));
    // The islands are read from the tasks of each day. Task "1" names island 101, and task "2" is
    // empty and must be tolerated without adding an island.
    Apply("{" + Offer(21, "fw", 100, R"(, "week": {"1": {"task": {"1": {"data": {"island": 101}}, "2": {}}}})") + "}");
    const auto flowers = Flowers();
    ASSERT_NE(flowers, nullptr) << "\"fw\" makes a flower offer";
    EXPECT_TRUE(flowers->ContainIsland(ISLAND));
    EXPECT_FALSE(flowers->ContainIsland(OTHER_ISLAND));

    Enter(Areas::FARM, 0);
    ASSERT_NE(OffersController::GetFlowersOfferIcon(), nullptr) << "in the left panel on the farm";
    EXPECT_NE(dynamic_cast<OfferIconFlowers*>(OffersController::GetFlowersOfferIcon()), nullptr);
    EXPECT_EQ(OffersController::GetFlowersOfferIcon(), Controller->panelLeft->GetIconByData(flowers.get()));
    EXPECT_TRUE(Controller->NeedShowIconFlowerInPanel(*flowers, *flowers, OffersPanelType::Left));
    EXPECT_FALSE(Controller->NeedShowIconFlowerInPanel(*flowers, *flowers, OffersPanelType::Right));

    Enter(ISLAND, 1);
    EXPECT_NE(Controller->panelStoryLeft->GetIconByData(flowers.get()), nullptr);
    EXPECT_TRUE(Controller->NeedShowIconFlowerInPanel(*flowers, *flowers, OffersPanelType::StoryLeft));

    // Same area type as the island before, so only the area id can make the difference.
    Enter(OTHER_ISLAND, 1);
    EXPECT_EQ(Controller->panelStoryLeft->GetIconByData(flowers.get()), nullptr) << "an island of none of its days";
    EXPECT_EQ(OffersController::GetFlowersOfferIcon(), nullptr);
    EXPECT_FALSE(Controller->NeedShowIconFlowerInPanel(*flowers, *flowers, OffersPanelType::StoryLeft));

    Enter(2000, 2);
    EXPECT_FALSE(Controller->NeedShowIconInPanel(*flowers, OffersPanelType::StoryLeft)) << "never on an estate";
}

TEST_F(FlowerOffersTest, TheFlowerIconOutlivesTheEventsTimeAndTheGettersNeedAnAvailableOffer)
{
    RegisterIconTemplate<OfferIconFlowers>(std::string(UserOfferFlowers::ICON_TEMPLATE));
    EXPECT_EQ(OffersController::GetFlowersOfferIcon(), nullptr) << "no offer yet";
    // This offer carries no "week" and so names no island, yet it shows on the farm all the same.
    Apply("{" + Offer(21, "fw", 5) + "}");
    Enter(Areas::FARM, 0);
    ASSERT_NE(OffersController::GetFlowersOfferIcon(), nullptr);

    // The event ended at +5 and a tick has run by the next check. Unlike a plain offer, the flower
    // icon stays.
    SetClock(CLOCK_START + 20);
    Seconds(1.05f);
    EXPECT_NE(OffersController::GetFlowersOfferIcon(), nullptr) << "kept until the server removes the event";

    // Removal works in two steps: GetOfferFlowers gives null at once, while the icon goes with the
    // next tick.
    Flowers()->SetRemoved();
    EXPECT_EQ(OffersController::GetOfferFlowers(), nullptr);
    Seconds(1.05f);
    EXPECT_EQ(Controller->panelLeft->GetIconByData(Flowers().get()), nullptr);
}

TEST_F(OffersControllerTest, StoryItemsFlyToTheFirstStoryOfferIconAndSavingsWithoutTheirIconToTheSilo)
{
    const std::shared_ptr<DropTargets> targets = SiloTargets();
    DropController drops(targets);
    const engine::Vector3 silo = targets->Position("SiloAndShed");
    Item storyItem;
    storyItem.Type = "storyitem";
    Item saving;
    saving.Type = "piggyitem";
    EXPECT_EQ(drops.GetTargetPosition(storyItem), silo) << "no story offer shows";

    auto data = std::make_shared<FakeIconData>();
    data->Types = {OffersPanelType::StoryLeft};
    OfferIcon& icon = MakeIcon(data);
    Controller->panelStoryLeft->Add(icon);
    // Placed away from the silo at (300, 0, 0), so the two possible targets cannot be mistaken for
    // each other.
    icon.GetGameObject().GetTransform().SetPosition({-200, 120, 0});
    EXPECT_EQ(drops.GetTargetPosition(storyItem), icon.GetGameObject().GetTransform().Position());
    EXPECT_EQ(drops.GetTargetPosition(saving), silo) << "no piggy bank collects it";
}

TEST_F(OffersControllerTest, ForestItemsWithTheLobbyClosedFlyToTheForestsIconOrWithoutOneToTheSilo)
{
    const std::shared_ptr<DropTargets> targets = SiloTargets();
    DropController drops(targets);
    const engine::Vector3 silo = targets->Position("SiloAndShed");
    std::vector<Item> forestItems(3);
    forestItems[0].Type = "forestkeys";
    forestItems[1].Type = "forestitems";
    forestItems[2].Type = "forest";
    GlobalMiniGames::Init();
    const ServerForest nothing;
    GlobalMiniGames::Update(&nothing);
    const std::shared_ptr<UserOfferMiniGame> forest = GlobalMiniGames::GlobalForest()->Offer;
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(drops.GetTargetPosition(forestItems[0]), silo) << "the event shows no icon";

    // The icon shows in its panel: it takes the drop itself, not an arrow.
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.GetTransform().SetPosition({400, 300, -10});
    eye.AddComponent<engine::Camera>().SetOrthographicSize(300);
    // Asks the forest offer for its panel instead of naming one, so the drop controller finds the
    // icon where it would look for it.
    OffersPanel& panel = *Controller->GetPanelByType(forest->MainPanelType());
    engine::RectTransform::Ensure(panel.GetGameObject()).SetSizeDelta({100, 300});
    panel.GetGameObject().GetTransform().SetPosition({400, 300, 0});
    OfferIcon& icon = MakeIcon(forest);
    engine::RectTransform::Ensure(icon.GetGameObject()).SetSizeDelta({50, 50});
    panel.Add(icon);
    // With sizes measured from the centre, the icon covers y 295 to 345 and the panel 150 to 450.
    // It is fully in view, so all three item types must go to the icon itself.
    icon.GetGameObject().GetTransform().SetPosition({400, 320, 0});
    for (const Item& item : forestItems) {
        EXPECT_EQ(drops.GetTargetPosition(item), icon.GetGameObject().GetTransform().Position()) << item.Type;
    }
    GlobalMiniGames::Free();
}

TEST_F(OffersControllerTest, SavingsFlyToTheirPiggyBankOrToThePanelsArrowWhileItIsScrolledOutOfSight)
{
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.GetTransform().SetPosition({400, 300, -10});
    eye.AddComponent<engine::Camera>().SetOrthographicSize(300);
    OffersPanel& panel = *Controller->panelRight;
    engine::RectTransform::Ensure(panel.GetGameObject()).SetSizeDelta({100, 300});
    panel.GetGameObject().GetTransform().SetPosition({400, 300, 0});
    panel.BtnUp->GetGameObject().GetTransform().SetPosition({400, 470, 0});
    panel.BtnDown->GetGameObject().GetTransform().SetPosition({400, 130, 0});

    // The saving item is a catalogue item: the egg stands in for it.
    nlohmann::ordered_json record{{"id", 5}, {"type", "pb"}, {"tm", CLOCK_START + 500}, {"item", EGG}, {"th", {{"1", 100}}}};
    auto offer = UserOffers::CreateOffer(5, record);
    ASSERT_NE(std::dynamic_pointer_cast<UserOfferPiggyBank>(offer), nullptr);
    engine::GameObject& root = engine::GameObject::Create("piggy", ContentNode);
    engine::RectTransform::Ensure(root).SetSizeDelta({50, 50});
    auto& icon = root.AddComponent<OfferIconPiggyBank>();
    icon.SetData(offer);
    panel.Add(icon);

    // Left without any registered counter, so the silo cannot be the answer in any case below.
    auto targets = std::make_shared<DropTargets>();
    DropController drops(targets);
    Item saving;
    saving.Id = EGG;
    saving.Type = "piggyitem";
    struct Case {
        float IconY;
        engine::Vector3 Target;
    };
    // An icon that still shows in part keeps the drop, even beside an arrow.
    for (const Case& c : {Case{300, {400, 300, 0}}, Case{460, {400, 460, 0}}, Case{700, {400, 470, 0}},
             Case{-100, {400, 130, 0}}}) {
        root.GetTransform().SetPosition({400, c.IconY, 0});
        EXPECT_EQ(drops.GetTargetPosition(saving), c.Target) << "icon at " << c.IconY;
    }
}

} // namespace
} // namespace test
