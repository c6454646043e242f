// The friends panel over the HUD built from its template: the rows of each
// bookmark, what each kind of row shows, how the panel slides up and down,
// the visit bar by the map shown and its owner, the refusals of the
// community invitation, and the native advert beside the list.

#include "game/UI/HUD/HudFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Static/Areas/Area.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/FriendsPanel/FriendItemView.h"
#include "UI/HUD/FriendsPanel/FriendsPanel.h"
#include "UI/HUD/FriendsPanel/FriendsTopPanel.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Utils/FloatingText.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/AllUsers.h"
#include "User/Communities/UserCommunities.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A community the test sets, and the answer its invitation gets.
class ScriptedCommunities : public UserCommunities {
public:
    // Null until a test sets Mine, which the panel must take as belonging to no community.
    std::shared_ptr<UserCommunity> Community() const override { return Mine; }
    // The uid is recorded before the answer is given, so a test can tell a refusal made on the
    // client, which leaves Invited empty, from one that came back from the server. The promise is
    // already resolved on return, so the tests check the outcome right after the click, without
    // running a frame.
    engine::Promise<std::shared_ptr<ServerCommunity>> Invite(const std::string& uid) override
    {
        Invited.push_back(uid);
        return engine::Promise<std::shared_ptr<ServerCommunity>>::Resolved(Answer);
    }
    std::shared_ptr<UserCommunity> Mine;
    // Null means the invitation went through; an object with a nonzero Error, such as 3, means the
    // server refused it.
    std::shared_ptr<ServerCommunity> Answer;
    // Uids in call order with repeats kept, so two invitations of the same player count as two
    // entries.
    std::vector<std::string> Invited;
};

// Fixture that fills the game's globals with the services the friends panel reads, builds the HUD
// over them, and gives the tests short ways to make players and areas and to read back rows,
// visibility and floating texts.
class FriendsPanelTest : public test::HudFixture {
protected:
    // Used as an area id with type 0, the same type as a farm, so in these tests the id alone
    // makes the map a zoo.
    static constexpr int ZOO_AREA = 999;

    // The settings, users, friends, checks and windows controller are in place before HudInit, so
    // whatever the HUD reads from them while starting is there. One frame then passes before the
    // test body begins.
    FriendsPanelTest()
    {
        Game::Static->Settings = std::make_shared<Settings>();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::AllUsers->Init(Game::User);
        Game::User->Friends = std::make_shared<UserFriends>();
        Game::Checks = std::make_shared<GameChecks>();
        Windows = &engine::GameObject::Create("Windows", Canvas).AddComponent<WindowsController>();
        Hud->HudInit();
        // The template carries its own Text component, wired by hand, because the tests read
        // messages back through FloatingText::Text().
        Hud->Content->floatingText = engine::Template("FloatingText", [](engine::GameObject& root) {
            auto& floating = root.AddComponent<FloatingText>();
            floating.text = &root.AddComponent<engine::Text>();
        });
        Frame();
    }
    // Clears the globals this fixture filled itself, so the next test does not start with this
    // one's users and checks. A derived destructor's body runs before the base's, so the HUD
    // fixture is still whole here.
    ~FriendsPanelTest() override
    {
        Game::Checks.reset();
        Game::AllUsers.reset();
    }

    static UserFriends& Friends() { return *Game::User->Friends; }
    FriendsPanel& Panel() const { return *Hud->Content->Friends; }
    FriendsTopPanel& Bar() const { return *Hud->Content->FriendsTopPanel; }
    // Creates the player through AllUsers, which lets the visit bar find a map's owner from the
    // uid alone. The level is the entry from the static level table, not a bare number, so the
    // level given must exist there.
    static std::shared_ptr<UserData> Player(const std::string& uid, int level)
    {
        std::shared_ptr<UserData> player = Game::AllUsers->CreateUser(uid, true);
        player->Level = Game::Static->GameLevels->Get(level);
        return player;
    }
    // A row's player uid, else its marker.
    static std::vector<std::string> Rows(const std::vector<std::shared_ptr<void>>& rows)
    {
        std::vector<std::string> names;
        for (const auto& data : rows) {
            // The scroll view's data is untyped, so this cast checks nothing: it holds only while
            // the panel fills its lists with FriendItemView::Row objects.
            const auto* row = static_cast<const FriendItemView::Row*>(data.get());
            names.push_back(row->User != nullptr ? row->User->Uid() : row->Marker);
        }
        return names;
    }
    // An empty handle counts as not shown. Only the object's own flag is read, not its parents',
    // so a part can be checked while the panel around it is inactive.
    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->ActiveSelf(); }
    // For handles to components: asks the object the component sits on. A handle to a GameObject
    // still picks the plain overload above, since a non-template match wins.
    template <class T>
    static bool Shown(const engine::Handle<T>& part)
    {
        return part && part->GetGameObject().ActiveSelf();
    }
    // Gathers the messages found under the HUD content. The tests take back() as the newest one,
    // which needs later texts to come after earlier ones in the search.
    std::vector<std::string> FloatingTexts() const
    {
        std::vector<std::string> texts;
        for (FloatingText* floating : Hud->Content->GetGameObject().GetComponentsInChildren<FloatingText>(true)) {
            texts.push_back(floating->Text());
        }
        return texts;
    }
    static std::shared_ptr<::Area> AreaOf(int id, int type = 0)
    {
        auto area = std::make_shared<::Area>();
        area->Id = id;
        area->Type = type;
        return area;
    }

    // Not owned: the component belongs to the "Windows" object under the canvas.
    WindowsController* Windows = nullptr;
};

TEST_F(FriendsPanelTest, TheNeighboursComeByLevelThenTheirEmptySlotsThenTheBuySlotEntry)
{
    // Given out of level order, with two players of level 1, so the result shows both the sort
    // from high to low and that "low" stays ahead of "next" on a tie.
    Friends().Neighbours = {Player("low", 1), Player("high", 2), Player("next", 1)};
    // 5 slots less 3 neighbours leaves the 2 "empty" rows.
    Friends().NeighboursSlots = 5;
    EXPECT_EQ(Rows(Panel().GetDataByBookmark(FriendsPanel::NEIGHBOURS)),
        (std::vector<std::string>{"high", "low", "next", "empty", "empty", "addSlot"}));

    // 2 slots less 3 neighbours is below zero and must count as none. The extra neighbour is still
    // listed and the buy entry still comes last.
    Friends().NeighboursSlots = 2;
    EXPECT_EQ(Rows(Panel().GetDataByBookmark(FriendsPanel::NEIGHBOURS)),
        (std::vector<std::string>{"high", "low", "next", "addSlot"}))
        << "more neighbours than slots: no empty slot";
}

TEST_F(FriendsPanelTest, AnEmptySubscriberListSaysSoAndOtherBookmarksStayQuiet)
{
    // Building a bookmark's data also switches the "no friends" text, so each check of the text
    // below belongs to the call just before it and the order of these lines matters.
    EXPECT_TRUE(Panel().GetDataByBookmark(FriendsPanel::SUBSCRIBERS).empty());
    EXPECT_TRUE(Shown(Panel().txtNoFriends));
    EXPECT_TRUE(Panel().GetDataByBookmark(FriendsPanel::FRIENDS).empty());
    EXPECT_FALSE(Shown(Panel().txtNoFriends)) << "an empty friends list shows no text";
    EXPECT_TRUE(Panel().GetDataByBookmark(7).empty());

    Friends().Subscribers = {Player("s1", 1), Player("s2", 1), Player("s3", 2)};
    EXPECT_EQ(Rows(Panel().GetDataByBookmark(FriendsPanel::SUBSCRIBERS)), (std::vector<std::string>{"s3", "s1", "s2"}))
        << "equal levels keep their order";
    EXPECT_FALSE(Shown(Panel().txtNoFriends));
}

TEST_F(FriendsPanelTest, EachKindOfRowShowsItsOwnParts)
{
    // 7 slots against a start count of 5, bought one at a time, make two purchases. That is what
    // the price check at the end of the test rests on.
    Friends().NeighboursSlots = 7;
    Game::Static->Settings->NEIGHBOURS_SLOT_START_COUNT = 5;
    Game::Static->Settings->NEIGHBOURS_SLOT_BUY_COUNT = 1;
    Game::Static->Settings->NEIGHBOURS_SLOT_MONEY2 = 10;
    Game::Static->Settings->NEIGHBOURS_SLOT_INCPRICE = 3;
    // One row's data and the parts it should show, in the order the checks below read them.
    struct Case {
        const char* Name;
        std::shared_ptr<void> Data;
        bool User, Add, Price, FB, Share;
    };
    const std::vector<Case> cases = {
        {"a player", FriendItemView::PlayerRow(Player("p", 2)), true, false, false, false, false},
        {"empty", FriendItemView::MarkerRow("empty"), false, false, false, false, false},
        {"addSlot", FriendItemView::MarkerRow("addSlot"), false, true, true, false, false},
        {"invite", FriendItemView::MarkerRow("invite"), false, true, false, false, false},
        {"addFrFB", FriendItemView::MarkerRow("addFrFB"), false, false, false, true, false},
        {"addFrSN", FriendItemView::MarkerRow("addFrSN"), false, false, false, false, true},
    };
    // One neighbour makes sure the list has a row whose view can be borrowed for all the cases.
    Friends().Neighbours = {Player("n", 1)};
    Panel().OnBookmarkClick(FriendsPanel::NEIGHBOURS);
    Panel().GetGameObject().SetActive(true);
    Frame();
    // Stops the test here on an empty list, where front() would be undefined.
    ASSERT_FALSE(Panel().ScrollViewAdvanced->Items().empty());
    ScrollItemViewAdvanced& first = *Panel().ScrollViewAdvanced->Items().front();
    // The item's content is read only after OnVisible; the test calls it directly instead of
    // scrolling the row into view.
    first.OnVisible();
    ASSERT_TRUE(first.Content);
    auto& view = dynamic_cast<FriendItemView&>(*first.Content);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The same view is refilled for every case, so each kind of row must also switch off what
        // the one before it showed. Going from "addSlot" to "invite", for example, keeps the add
        // part but has to take the price away.
        view.SetData(test.Data);
        EXPECT_EQ(Shown(view.userContent), test.User);
        EXPECT_EQ(Shown(view.addContent), test.Add);
        EXPECT_EQ(Shown(view.FBIcon), test.FB);
        EXPECT_EQ(Shown(view.ShareIcon), test.Share);
        // The price parts are compared only for rows that show the add part; for the others their
        // own flags are left open.
        if (test.Add) {
            EXPECT_EQ(Shown(view.addMoneyText), test.Price);
            EXPECT_EQ(Shown(view.addMoneyIcon), test.Price);
        }
    }
    view.SetData(FriendItemView::MarkerRow("addSlot"));
    EXPECT_EQ(view.addMoneyText->GetText(), "16") << "10 + 3 for each of the two slots bought";
    // The "addSlot" row set just before left the add part shown, so it staying shown proves that
    // the unknown marker touched nothing.
    view.SetData(FriendItemView::MarkerRow("something else"));
    EXPECT_TRUE(Shown(view.addContent)) << "an unknown marker changes nothing";
}

TEST_F(FriendsPanelTest, TheBuySlotRowBuysOnTheSecondTap)
{
    // One slot and no neighbours give two rows, "empty" and then "addSlot", so the buy entry is
    // rows[1].
    Friends().NeighboursSlots = 1;
    // Crystals in stock, so that the second tap can pay for the slot.
    Items().Set(*ItemOf(CRYSTALS), 1, 100);
    Panel().OnBookmarkClick(FriendsPanel::NEIGHBOURS);
    Panel().GetGameObject().SetActive(true);
    Frame();
    const auto& rows = Panel().ScrollViewAdvanced->Items();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        row->OnVisible();
    }
    auto& buy = dynamic_cast<FriendItemView&>(*rows[1]->Content);
    buy.button->onClick().OnNext({});
    EXPECT_EQ(Friends().NeighboursSlots, 1) << "the first tap only arms it";
    // Both taps come without a frame between them, and the slot count goes from 1 to 2 within the
    // click itself.
    buy.button->onClick().OnNext({});
    EXPECT_EQ(Friends().NeighboursSlots, 2);
}

TEST_F(FriendsPanelTest, ThePanelSlidesUpHidesTheButtonsAndSlidesBackDown)
{
    // Read before the first Show, as the height that both ends of the slide are measured from.
    const float down = Panel().GetGameObject().GetTransform().LocalPosition().y;
    Panel().Show(nullptr);
    // If this call started a slide of its own, the panel could end higher than one SLIDE_DISTANCE
    // above its start.
    Panel().Show(nullptr);
    // Long enough for the slide to finish, so the checks see the end position and not one on the
    // way.
    Seconds(0.5f);
    EXPECT_FALSE(Panel().IsHided());
    EXPECT_FLOAT_EQ(Panel().GetGameObject().GetTransform().LocalPosition().y, down + FriendsPanel::SLIDE_DISTANCE)
        << "a second show during the slide does nothing";
    EXPECT_FALSE(Hud->Content->canvasButtons->Interactable());
    EXPECT_FALSE(Shown(Panel()._nativeAd)) << "no native advert: the list keeps its edge";

    Panel().Hide();
    Panel().Hide();
    Seconds(0.5f);
    EXPECT_TRUE(Panel().IsHided());
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
    // Back at exactly the starting height, so showing and hiding again does not let the panel
    // drift.
    EXPECT_FLOAT_EQ(Panel().GetGameObject().GetTransform().LocalPosition().y, down);
    EXPECT_TRUE(Hud->Content->canvasButtons->Interactable());
}

TEST_F(FriendsPanelTest, TappingTheSelectedBookmarkKeepsItsList)
{
    Panel().OnBookmarkClick(FriendsPanel::NEIGHBOURS);
    ASSERT_EQ(Panel().ScrollViewAdvanced->Items().size(), 1u);
    // A rebuilt list would now have 3 rows, two empty slots and the buy entry, so a count that
    // stays at 1 shows the old list was kept.
    Friends().NeighboursSlots = 2;
    Panel().OnBookmarkClick(FriendsPanel::NEIGHBOURS);
    EXPECT_EQ(Panel().ScrollViewAdvanced->Items().size(), 1u) << "the list is not built again";
    EXPECT_EQ(Panel().CurrentBookmark(), FriendsPanel::NEIGHBOURS);
}

TEST_F(FriendsPanelTest, AFriendsUpdateRebuildsTheSelectedBookmarkOnTheNextFrame)
{
    Panel().OnBookmarkClick(FriendsPanel::NEIGHBOURS);
    EXPECT_EQ(Panel().ScrollViewAdvanced->Items().size(), 1u) << "the buy-slot entry alone";
    Friends().NeighboursSlots = 2;
    // The event only asks for a rebuild: the count is still 1 right after it and becomes 3 (two
    // empty slots and the buy entry) once a frame has run. Unlike a tap on the selected bookmark,
    // it does refresh the current list.
    Friends().Updated.Invoke();
    EXPECT_EQ(Panel().ScrollViewAdvanced->Items().size(), 1u);
    Frame();
    EXPECT_EQ(Panel().ScrollViewAdvanced->Items().size(), 3u);
    EXPECT_EQ(Panel().CurrentBookmark(), FriendsPanel::NEIGHBOURS);
}

TEST_F(FriendsPanelTest, TheVisitBarFollowsTheMapAndItsOwner)
{
    const std::shared_ptr<UserData> owner = Player("friend", 2);
    // The same area id as the stranger's farm below, so only the owner's uid makes the bar hide.
    const auto ownFarm = UserMap::Of("me", AreaOf(1));
    Bar().OnUpdate(ownFarm.get());
    EXPECT_FALSE(Bar().GetGameObject().ActiveSelf()) << "hidden on the player's own map";

    struct Case {
        const char* Name;
        int Area;
        int Type;
        bool Neighbour;
        bool Home, Zoo, Estate, Subscribe, Unsubscribe;
    };
    // Home is missing on a farm, the zoo button in a zoo and the estate button on an estate, since
    // each would lead to the kind of map already shown. Subscribe and unsubscribe are opposites,
    // decided by whether the owner is among the neighbours.
    const std::vector<Case> cases = {
        {"a stranger's farm", 1, 0, false, false, true, true, true, false},
        {"a neighbour's farm", 1, 0, true, false, true, true, false, true},
        {"a neighbour's zoo", ZOO_AREA, 0, true, true, false, true, false, true},
        {"a stranger's estate", 2000, 2, false, true, false, false, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Friends().Neighbours = test.Neighbour ? UserFriends::Users{owner} : UserFriends::Users{};
        const auto map = UserMap::Of("friend", AreaOf(test.Area, test.Type));
        // The same bar goes through all the cases, so each update must also undo what the previous
        // map left on it.
        Bar().OnUpdate(map.get());
        EXPECT_TRUE(Bar().GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown(Bar().btnHome), test.Home);
        EXPECT_EQ(Shown(Bar().btnZoo), test.Zoo);
        EXPECT_EQ(Shown(Bar().btnToEstate), test.Estate);
        // The estate button may be visible but is expected to be disabled in all four cases.
        EXPECT_FALSE(Bar().btnToEstate->ButtonEnabled());
        EXPECT_EQ(Shown(Bar().btnSubscribe), test.Subscribe);
        EXPECT_EQ(Shown(Bar().btnUnsubscribe), test.Unsubscribe);
        EXPECT_FALSE(Bar().btnSubscribe->Locked);
        EXPECT_FALSE(Bar().btnAddToCommunity->ButtonEnabled()) << "the player is in no community";
    }

    const auto fakeFarm = UserMap::Of(std::string(UserData::FAKE_FRIEND_UID), AreaOf(1));
    // The player must exist before OnUpdate runs, as the map holds only the uid. The last case
    // left the neighbours empty, so the locked button is not due to the friend being listed there.
    Player(std::string(UserData::FAKE_FRIEND_UID), 1);
    Bar().OnUpdate(fakeFarm.get());
    EXPECT_TRUE(Shown(Bar().btnSubscribe)) << "neither button applies: the add button shows locked";
    EXPECT_TRUE(Bar().btnSubscribe->Locked);
}

TEST_F(FriendsPanelTest, TheCommunityInvitationIsRefusedWithAFloatingText)
{
    auto communities = std::make_shared<ScriptedCommunities>();
    communities->Mine = std::make_shared<UserCommunity>();
    communities->Mine->Id = "77";
    // The owner starts at level 1, below this minimum, so the first click is refused by level.
    communities->Mine->MinLevel = 2;
    Game::User->Communities = communities;
    const std::shared_ptr<UserData> owner = Player("friend", 1);
    const auto farm = UserMap::Of("friend", AreaOf(1));
    Bar().OnUpdate(farm.get());

    Bar().OnAddToCommunityClick();
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"neighbour_add_to_community_deny_level"});

    // A level equal to the minimum is enough: with level 2 against 2 the check passes and the next
    // reason, the owner's own community, is reached.
    owner->Level = Game::Static->GameLevels->Get(2);
    auto theirs = std::make_shared<ScriptedCommunities>();
    theirs->Mine = std::make_shared<UserCommunity>();
    owner->Communities = theirs;
    Bar().OnAddToCommunityClick();
    EXPECT_EQ(FloatingTexts().back(), "neighbour_add_to_community_deny_commid");
    EXPECT_TRUE(communities->Invited.empty()) << "refused without a server call";

    // With no Communities object at all the owner counts as free to join, so this time the click
    // reaches the server.
    owner->Communities.reset();
    communities->Answer = std::make_shared<ServerCommunity>();
    communities->Answer->Error = 3;
    Bar().OnAddToCommunityClick();
    EXPECT_EQ(FloatingTexts().back(), "neighbour_add_to_community_deny_sended") << "the server's refusal";

    communities->Answer.reset();
    // The bar is refreshed for the same farm after the refusal, and the button must be usable
    // again before the next try.
    Bar().OnUpdate(farm.get());
    EXPECT_TRUE(Bar().btnAddToCommunity->ButtonEnabled());
    Bar().OnAddToCommunityClick();
    EXPECT_EQ(FloatingTexts().back(), "neighbour_add_to_community_success");
    EXPECT_FALSE(Bar().btnAddToCommunity->ButtonEnabled());
    // Two calls in all: the one the server refused and the one that succeeded. The first two
    // clicks never got that far.
    EXPECT_EQ(communities->Invited, (std::vector<std::string>{"friend", "friend"}));
}

// A panel of its own in a started game, whose advert point 102 the admob
// network serves with a loaded native advert.
class FriendsPanelNativeAdTest : public test::AdvertFixture {
protected:
    // Links the advert point to the network by the name "admob", which must match the key in
    // Partners. The panel is added to a bare object, so of its parts only _nativeAd is set here,
    // and the node starts inactive, as a panel that is down.
    FriendsPanelNativeAdTest()
    {
        UseNetwork();
        auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
        admob.UpdateData(AbstractMobileAdvertising::PartnerSettings{{"ga_nbanner", "native-1"}});
        Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
        AddPartner(AddPoint(FriendsPanel::AD_NATIVE_BANNER_FRIENDS, "nbanner"), "admob");
        engine::GameObject& node = engine::GameObject::Create("Friends");
        Panel = &node.AddComponent<FriendsPanel>();
        Panel->_nativeAd = &engine::GameObject::Create("nativeAd", &node);
        node.SetActive(false);
    }

    // Owned by the "Friends" object, not by the fixture.
    FriendsPanel* Panel = nullptr;
};

TEST_F(FriendsPanelNativeAdTest, TheShownAdvertIsReportedAndAFreshOneLoadedOnceThePanelGoesDown)
{
    // Static and set before Show, so the panel finds an advert already loaded when it comes up.
    AdmobAdvertising::NativeAd = engine::json::Value{{"headline", "Farm"}};
    Panel->Show(nullptr);
    Frames(30);
    ASSERT_FALSE(Panel->IsHided());
    EXPECT_TRUE(Panel->_nativeAd->ActiveSelf());
    EXPECT_EQ(QueuedCount("adprtntr"), 1) << "the network is told that point 102's banner shows";
    // The fixture made the nativeAd object without this component, so finding it shows that it was
    // added while the panel was being shown.
    auto* view = Panel->_nativeAd->GetComponent<NativeAdView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Ad());
    EXPECT_EQ(view->Ad()->GetHeadlineText(), "Farm");

    Panel->Hide();
    Frames(30);
    EXPECT_TRUE(Panel->IsHided());
    EXPECT_FALSE(AdmobAdvertising::NativeAd) << "the advert shown is given up for a new one";
}

} // namespace
