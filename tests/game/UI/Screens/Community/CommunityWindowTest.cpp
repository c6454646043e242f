// The community window as a player meets it: the first view and the
// bookmarks, the unsaved community of the creation form, the form's choices
// and its two-tap create, the emblem editor, the info view's main button and
// member bubble, the search rows and the role choice.

#include "game/Core/Sound/SoundRecorder.h"
#include "game/User/Communities/CommunityFixture.h"

#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/LabelValueView.h"
#include "UI/Screens/Community/CommunityColorSelector.h"
#include "UI/Screens/Community/CommunityEditEmblemView.h"
#include "UI/Screens/Community/CommunityEditParticipantBubbleView.h"
#include "UI/Screens/Community/CommunityEditView.h"
#include "UI/Screens/Community/CommunityEmblemSelector.h"
#include "UI/Screens/Community/CommunityInfoView.h"
#include "UI/Screens/Community/CommunityItemView.h"
#include "UI/Screens/Community/CommunityLanguagesView.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/Screens/Community/CommunityPropertySelector.h"
#include "UI/Screens/Community/CommunityRolesView.h"
#include "UI/Screens/Community/CommunitySearchView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Works the community window through its bookmarks, buttons and views, and checks what is shown,
// which sounds play and which requests reach the fixture's server. Membership comes from Enter()
// followed by Apply(), before Open(), because the window picks its first view from it. Tap()
// raises a click directly, and Actions() lists the requests sent so far, which is how a test
// proves that a tap sent nothing. This level is the lowest the creation form offers, and the tests
// count its entries from it.
constexpr int LEVEL_NEED = 10;

// The player "u42" is co-leader of "c1" with a leader, an elder, a member and one awaiting confirmation.
const char* const OWN_COMMUNITY = R"({"id": "c1", "nm": "Farmers", "dsc": "We farm", "lng": "en", "tp": 1, "lvl": 5,
    "cnt": 5, "prt": 1, "img": "2:1:7:3",
    "users": {"u7": {"info": {"uid": "u7", "fn": "Lea"}}, "u8": {"info": {"uid": "u8", "fn": "Eli"}},
              "u9": {"info": {"uid": "u9", "fn": "Max"}}, "u10": {"info": {"uid": "u10", "fn": "New"}}},
    "prtusers": {"u7": {"p": 1}, "u42": {"p": 2}, "u8": {"p": 3}, "u9": {"p": 4}, "u10": {"p": 0}}})";

// Sets up the globals the window reads (settings, player level, items, checks) and a windows
// controller. The helpers turn views, boxes and requests into plain values that a table of cases
// can compare.
class CommunityWindowTest : public test::CommunityFixture {
protected:
    // With max_users at 2 a community of two is already full, and counts read "5/2" or "3/2".
    CommunityWindowTest()
        : CommunityFixture(R"({"langs": ["en", "ru", "pt"], "max_users": 2, "init_price": {"id": 2, "cnt": 50}})")
    {
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->LEVEL_NEED_COMMUNITY = LEVEL_NEED;
        Game::User->Level = std::make_shared<GameLevel>();
        // Level 20 lies between the levels 5 and 30 asked for in the main button's cases, so one
        // player meets both outcomes.
        Game::User->Level->Id = 20;
        // Item 2 is what init_price asks for, 50 of it, so the price does not stand in the way of
        // the create test.
        Game::User->Items->Set(*Game::Static->Items->Get(2), 1, 500);
        Game::Checks = std::make_shared<GameChecks>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    // Game::Checks is global and would otherwise live on into the next test.
    ~CommunityWindowTest() override { Game::Checks.reset(); }

    // Returns a reference, so a null window can only be reported with EXPECT: the fatal assertions
    // of gtest need a function returning void.
    CommunityWindow& Open(bool needOpenTab = true)
    {
        CommunityWindow* window = CommunityWindow::Of(*Windows, needOpenTab);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }
    // A null view counts as hidden, and so does an active view under an inactive parent.
    static bool Shown(const engine::Component* view) { return view != nullptr && view->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveInHierarchy(); }
    // Sends the click straight into the button's stream, so locked buttons are tapped as well. The
    // assertion ends this helper only; the calling test runs on.
    static void Tap(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& request : _server.Requests()) {
            // A request without an action still adds an empty entry, so the size of the list is
            // the number of requests.
            actions.push_back(SentJson(request).value("action", ""));
        }
        return actions;
    }
    // No open box gives an empty string, so a case can expect "no box" with "".
    std::string OpenBoxText() const
    {
        const InfoScreen* box = Windows->GetOpenWindow<InfoScreen>();
        return box != nullptr ? box->Main() : "";
    }
    void JoinOwnCommunity()
    {
        Enter();
        Apply(OWN_COMMUNITY);
    }
    // Looks the member up in the player's current community, so JoinOwnCommunity() has to come
    // first.
    static std::shared_ptr<CommunityParticipant> Member(const std::string& uid)
    {
        return Communities().Community()->GetParticipantByUid(uid);
    }

    WindowsController* Windows = nullptr;
};

TEST_F(CommunityWindowTest, TheFirstViewIsTheSearchWithoutACommunityAndTheCommunityWithOne)
{
    // The case without a community must run first, since nothing in the loop takes the player out
    // again.
    for (const bool member : {false, true}) {
        SCOPED_TRACE(member ? "in a community" : "in none");
        if (member) {
            JoinOwnCommunity();
        }
        CommunityWindow& window = Open();
        EXPECT_EQ(window.CurrentBookmark, member ? CommunityWindow::BOOKMARK_NEW_OR_INFO : CommunityWindow::BOOKMARK_SEARCH);
        EXPECT_EQ(Shown(window.contentSearch.Get()), !member);
        EXPECT_EQ(Shown(window.contentInfo.Get()), member);
        EXPECT_EQ(Shown(window.IconCommunityExists), member);
        EXPECT_EQ(Shown(window.IconCommunityNotExists), !member);
        EXPECT_EQ(window.bookmarks.at(CommunityWindow::BOOKMARK_RATING)->Locked, !member);
        EXPECT_FALSE(Shown(window.btn_back.Get())) << "the own community has no back button";
        window.Close();
        Frame();
    }
    // The front entry is from the first pass, where the window opened on the search.
    EXPECT_EQ(Actions().front(), "cmmntlist") << "the search list asks for every community at once";
}

TEST_F(CommunityWindowTest, BookmarksSlideAsideAndTheRatingStaysShutWithoutACommunity)
{
    CommunityWindow& window = Open();
    const auto x = [&window](int i) {
        return engine::RectTransform::Ensure(window.bookmarks.at(i)->GetGameObject()).AnchoredPosition().x;
    };
    // bookmarkActivePositions keeps the x from the layout for each button, so the shift is
    // measured from there and not from where the bookmark stands now.
    const float laidOut = window.bookmarkActivePositions.at(window.bookmarks.at(0).Get());
    EXPECT_FLOAT_EQ(x(0), laidOut + CommunityWindow::BOOKMARK_SHIFT);
    EXPECT_FLOAT_EQ(x(2), window.bookmarkActivePositions.at(window.bookmarks.at(2).Get()));

    Tap(window.bookmarks.at(CommunityWindow::BOOKMARK_RATING).Get());
    EXPECT_EQ(window.CurrentBookmark, CommunityWindow::BOOKMARK_SEARCH) << "the locked rating still reacts, and refuses";
    EXPECT_TRUE(Shown(window.contentSearch.Get()));

    // ShowNew() changes the view but leaves CurrentBookmark on the search, so the click that
    // follows is a repeat. Were it treated as a change, the form would give way to the search.
    window.ShowNew();
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_SEARCH);
    EXPECT_TRUE(Shown(window.contentEdit.Get())) << "the selected bookmark again changes nothing";
}

// The page turn belongs to the language list alone.
TEST_F(CommunityWindowTest, BookmarksSoundTheTabAndTheCreateButtonsFirstTapOnlyItsClick)
{
    // The recorder stands before the window opens and is told by name which sounds to count.
    const test::SoundRecorder sounds{"tab_list", "book_page_turning", "click_icons_list"};
    Frame();

    CommunityWindow& window = Open();
    Tap(window.bookmarks.at(CommunityWindow::BOOKMARK_NEW_OR_INFO).Get());
    Frames(30);
    Tap(window.bookmarks.at(CommunityWindow::BOOKMARK_RATING).Get());
    Frames(30);
    // One from the bookmark of the form and one from the refused rating.
    EXPECT_EQ(sounds.Played("tab_list"), 2) << "the refused rating bookmark sounds too";
    EXPECT_EQ(sounds.Played("book_page_turning"), 0);

    // The refused rating left the form in place, so it can be filled in right away.
    CommunityEditView& form = *window.contentEdit;
    form.inputName->SetText("Farm");
    form.inputDesc->SetText("We grow");
    Tap(form.btnCreate.Get());
    Frames(30);
    EXPECT_EQ(sounds.Played("click_icons_list"), 1) << "the first tap of create";
    EXPECT_EQ(sounds.Played("book_page_turning"), 0);
}

TEST_F(CommunityWindowTest, TheUnsavedCommunityOutlivesBookmarksAndTheLanguageList)
{
    CommunityWindow& window = Open();
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_NEW_OR_INFO);
    CommunityEditView& form = *window.contentEdit;
    // Holding the pointer lets the test check later that it is the same object, not just one with
    // equal values.
    const std::shared_ptr<UserCommunity> unsaved = window.NewCommunity;
    ASSERT_NE(unsaved, nullptr);
    EXPECT_EQ(form.type_res->Data(), COMMUNITY_TYPE_EVERYONE);
    EXPECT_EQ(form.protocol_res->Data(), COMMUNITY_PROTOCOL_YES);
    EXPECT_EQ(form.min_level_res->Data(), LEVEL_NEED);
    EXPECT_TRUE(Shown(form.btnCreate.Get()));

    form.inputName->SetText("Farm");
    // Chosen by position, not by value: index 2 is the entry whose data is COMMUNITY_TYPE_INVITE,
    // as the last check shows.
    form.type_res->SetIndex(2);
    // Leaving for the language list writes the fields into NewCommunity. The form is filled from
    // it on return, so a value not written here would be lost.
    Tap(form.btnChangeLang.Get());
    ASSERT_TRUE(Shown(window.contentLanguages.Get()));
    Tap(window.btn_back.Get());
    EXPECT_EQ(window.CurrentBookmark, CommunityWindow::BOOKMARK_NEW_OR_INFO) << "the back of the list enters the form afresh";
    EXPECT_TRUE(Shown(window.contentEdit.Get()));

    // A second way out and back, this time through the bookmarks, must find the same unsaved
    // community.
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_SEARCH);
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_NEW_OR_INFO);
    EXPECT_EQ(window.NewCommunity, unsaved);
    EXPECT_EQ(form.inputName->GetText(), "Farm") << "written into the unsaved community before the list opened";
    EXPECT_EQ(form.type_res->Data(), COMMUNITY_TYPE_INVITE);
}

TEST_F(CommunityWindowTest, TheMinimumLevelRunsFromTheNeededLevelTo200AndArrowsStopAtTheEnds)
{
    CommunityWindow& window = Open();
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_NEW_OR_INFO);
    CommunityPropertySelector& levels = *window.contentEdit->min_level_res;
    // Both ends are included: 200 - 10 + 1 = 191 entries.
    ASSERT_EQ(levels.Fields.size(), static_cast<std::size_t>(200 - LEVEL_NEED + 1));
    EXPECT_EQ(levels.Fields.back().Value, 200);
    struct Case {
        int Data;
        int Shown;
        bool Left;
        bool Right;
    };
    // A value outside the list falls back to the first entry, not to the nearest: 9 and 201 both
    // show 10, with the left arrow hidden.
    for (const Case& c : {Case{LEVEL_NEED, LEVEL_NEED, false, true}, Case{200, 200, true, false}, Case{57, 57, true, true},
             Case{LEVEL_NEED - 1, LEVEL_NEED, false, true}, Case{201, LEVEL_NEED, false, true}}) {
        SCOPED_TRACE(c.Data);
        levels.SetData(c.Data);
        EXPECT_EQ(levels.Data(), c.Shown);
        EXPECT_EQ(levels.text->GetText(), std::to_string(c.Shown));
        EXPECT_EQ(levels.btnLeft->GetGameObject().ActiveSelf(), c.Left);
        EXPECT_EQ(levels.btnRight->GetGameObject().ActiveSelf(), c.Right);
    }
    CommunityPropertySelector& single = *window.contentEdit->type_res;
    // Replaces the entries of the type selector. A single entry is both the first and the last, so
    // each arrow has its reason to hide.
    single.Init({{7, "seven", false}}, 0);
    EXPECT_FALSE(single.btnLeft->GetGameObject().ActiveSelf());
    EXPECT_FALSE(single.btnRight->GetGameObject().ActiveSelf()) << "one entry, no arrows";
}

TEST_F(CommunityWindowTest, CreatingTakesTwoTapsAndAFilledForm)
{
    CommunityWindow& window = Open();
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_NEW_OR_INFO);
    CommunityEditView& form = *window.contentEdit;
    form.inputName->SetText("Farm");
    EXPECT_TRUE(form.btnCreate->Locked) << "greyed while the description is empty";
    // Tapped twice, because a single tap would send nothing even with a filled form.
    Tap(form.btnCreate.Get());
    Tap(form.btnCreate.Get());
    Settle();
    // The one request is the search list asked for when the window opened.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"cmmntlist"})) << "an empty field sends nothing";

    form.inputDesc->SetText("We grow");
    // The lock follows the text at once; no frame has run since SetText().
    EXPECT_FALSE(form.btnCreate->Locked);
    Tap(form.btnCreate.Get());
    // Gives a request sent by mistake the time to arrive before the count is read.
    Settle();
    EXPECT_EQ(Actions().size(), 1u) << "the first tap only asks for the second";
    Tap(form.btnCreate.Get());
    // The command arrives some frames after the tap. Asserting on the count makes sure that back()
    // below is the new request and not the search list.
    ASSERT_TRUE(RunUntil([&] { return Actions().size() == 2; }, "the create command"));
    const engine::json::Value sent = SentJson(_server.Requests().back());
    EXPECT_EQ(sent["action"], "cmmntinit");
    EXPECT_EQ(sent["name"], "Farm");
    EXPECT_EQ(sent["type"], COMMUNITY_TYPE_EVERYONE);
}

TEST_F(CommunityWindowTest, TheEmblemEditorsBackUndoesEveryChangeAndARandomEmblemPagesBothRows)
{
    CommunityWindow& window = Open();
    window.OnBookmarkClick(CommunityWindow::BOOKMARK_NEW_OR_INFO);
    // The four numbers are back image, back colour, icon and icon colour, so this is back 3 in
    // colour 2 with icon 5 in colour 4. It has to be set before the editor opens, as that is the
    // state its back button returns to.
    window.NewCommunity->Emblem = CommunitiesEmblem("3:2:5:4");
    Tap(window.contentEdit->btnChangeEmblem.Get());
    CommunityEditEmblemView& editor = *window.contentEditEmblem;
    ASSERT_TRUE(Shown(&editor));
    EXPECT_EQ(editor.backSelector->CurrentIndex(), 3);
    EXPECT_EQ(editor.iconSelector->CurrentIndex(), 5);
    // The four calls touch each part once: back colour 6, icon colour 0, back image 11, icon 1.
    // Put in the order of the server's string, that gives "11:6:1:0".
    editor.OnMainColorChoose(6);
    editor.OnIconColorChoose(0);
    editor.OnMainImageSelect(11);
    editor.OnIconImageSelect(1);
    EXPECT_EQ(window.NewCommunity->Emblem.GetServerData(), "11:6:1:0") << "edited in place";
    EXPECT_TRUE(editor.mainColors.at(6)->IsSelected());
    EXPECT_FALSE(editor.mainColors.at(2)->IsSelected());
    Tap(editor.btnBack.Get());
    // All four parts are back, although the edits went straight into the unsaved community.
    EXPECT_EQ(window.NewCommunity->Emblem.GetServerData(), "3:2:5:4");
    EXPECT_TRUE(Shown(window.contentEdit.Get()));

    Tap(window.contentEdit->btnChangeEmblem.Get());
    Tap(editor.btnRandom.Get());
    // The draw is random, so the selectors and colours are compared with what the community now
    // holds instead of fixed numbers.
    const CommunitiesEmblem& drawn = window.NewCommunity->Emblem;
    EXPECT_EQ(editor.backSelector->CurrentIndex(), drawn.BackId);
    EXPECT_EQ(editor.iconSelector->CurrentIndex(), drawn.IconId);
    EXPECT_TRUE(editor.mainColors.at(drawn.BackColor)->IsSelected());
    EXPECT_TRUE(editor.iconColors.at(drawn.IconColor)->IsSelected());
}

TEST_F(CommunityWindowTest, TheMainButtonFollowsTheCommunityAndThePlayer)
{
    // Enabled is how the button looks and Box is what a tap answers. They are apart on purpose: by
    // invitation the button looks enabled, yet the tap only opens a box.
    struct Case {
        const char* Name;
        std::string Record;
        const char* Text;
        bool Enabled;
        const char* Box;
    };
    // The player has level 20, so "lvl" 5 lets them in and 30 does not. The full community has two
    // participants against a max_users of 2.
    const Case cases[] = {
        {"open to everyone", R"({"id": "c5", "tp": 1, "lvl": 5, "prtusers": {}})", "community_enter", true, ""},
        {"full", R"({"id": "c5", "tp": 1, "lvl": 5, "users": {"u7": {"info": {"uid": "u7"}}, "u8": {"info": {"uid": "u8"}}},
            "prtusers": {"u7": {"p": 1}, "u8": {"p": 4}}})", "community_enter", false, "community_attention_full"},
        {"by invitation", R"({"id": "c5", "tp": 3, "lvl": 5, "prtusers": {}})", "community_enter", true, "community_invite_attention"},
        {"level too high", R"({"id": "c5", "tp": 2, "lvl": 30, "prtusers": {}})", "community_request", false, "community_level_low"},
    };
    CommunityWindow& window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Handed to the window directly and not through Apply(), so the player stays without a
        // community and sees each one as a stranger.
        auto shown = std::make_shared<UserCommunity>("c5");
        const auto record = engine::json::FromText<ServerCommunity>(c.Record);
        ASSERT_TRUE(record.has_value());
        shown->Update(*record);
        window.ShowCommunityInfo(shown);
        CommunityInfoView& info = *window.contentInfo;
        EXPECT_EQ(info.btn_enter->Text(), c.Text);
        const engine::Image& button = *info.btn_enter->GetGameObject().GetComponent<engine::Image>();
        EXPECT_EQ(button.GetColor(), button.ArtColor()) << "entering keeps the layout's colour";
        EXPECT_EQ(info.IsEnterShownEnabled(), c.Enabled);
        EXPECT_FALSE(Shown(info.btn_edit.Get()));
        EXPECT_TRUE(Shown(window.btn_back.Get())) << "another community can be left for the search";
        // Tapped even when it looks disabled: the button must then explain itself with a box.
        Tap(info.btn_enter.Get());
        Frame();
        EXPECT_EQ(OpenBoxText(), c.Box);
        // A box left open would be read as the answer of the next case.
        if (InfoScreen* box = Windows->GetOpenWindow<InfoScreen>()) {
            box->Close();
            Frame();
        }
        shown->Participants.clear();
        shown->Users.clear();
    }
}

TEST_F(CommunityWindowTest, TheOwnCommunityListsItsMembersAndTheBubbleFollowsTheRoles)
{
    JoinOwnCommunity();
    CommunityWindow& window = Open();
    CommunityInfoView& info = *window.contentInfo;
    // The 5 is "cnt" from the record and the 2 is max_users; the rows below number only four.
    EXPECT_EQ(info.participants->textValue->GetText(), "5/2") << "the count as the server sent it";
    EXPECT_EQ(info.btn_enter->Text(), "community_exit");
    const engine::Image& button = *info.btn_enter->GetGameObject().GetComponent<engine::Image>();
    EXPECT_NE(button.GetColor(), button.ArtColor()) << "leaving is not drawn as entering";
    EXPECT_GT(button.GetColor().r, button.GetColor().g) << "leaving warns in red";
    EXPECT_TRUE(Shown(info.btn_edit.Get())) << "a co-leader edits";
    std::vector<std::string> listed;
    for (const CommunityParticipantContent* row : info.Rows()) {
        listed.push_back(row->Participant->Uid());
    }
    // The rows run by role, from 1 to 4. "u10" has role 0, which stands for awaiting confirmation,
    // and gets no row.
    EXPECT_EQ(listed, (std::vector<std::string>{"u7", "u42", "u8", "u9"})) << "no member awaiting confirmation";

    CommunityEditParticipantBubbleView& bubble = *window.editParticipantBubble;
    // Row 1 is "u42", the player, as the list above shows.
    info.Rows().at(1)->ShowBubble();
    EXPECT_FALSE(Shown(&bubble)) << "the player's own row opens no bubble";
    struct Case {
        const char* Uid;
        bool Edit;
        bool Kick;
    };
    // The player has role 2, so the leader with role 1 can be neither edited nor kicked, while
    // roles 3 and 4 can be both. Visiting is open for all three.
    for (const Case& c : {Case{"u7", false, false}, Case{"u8", true, true}, Case{"u9", true, true}}) {
        SCOPED_TRACE(c.Uid);
        for (CommunityParticipantContent* row : info.Rows()) {
            if (row->Participant->Uid() == c.Uid) {
                row->ShowBubble();
            }
        }
        ASSERT_TRUE(Shown(&bubble));
        EXPECT_EQ(bubble.btnEdit->ButtonEnabled(), c.Edit);
        EXPECT_EQ(bubble.btnKick->ButtonEnabled(), c.Kick);
        EXPECT_TRUE(bubble.btnVisit->ButtonEnabled());
        // Hidden after each case, so that the next Shown() check proves a new opening.
        bubble.Hide();
    }
    // The limit of 300 seconds is itself still online; one second more is not.
    for (const auto& [ago, online] : std::vector<std::pair<std::int64_t, bool>>{{300, true}, {301, false}}) {
        const std::shared_ptr<UserData> member = Game::AllUsers->CreateUser(std::string("u77"), false);
        member->LastWasOnline = NOW - ago;
        bubble.UpdateOnline(member.get());
        EXPECT_EQ(bubble.IsOnlineShown(), online) << ago << " s ago";
    }
}

TEST_F(CommunityWindowTest, ASearchRowShowsItsNameOnOneLine)
{
    UserCommunities::SearchRecord results;
    // The raw string leaves \r\n to the JSON parser, which turns it into a real line break. The
    // row must show the pair as one space, not two.
    results.try_emplace("c3", engine::json::Value::parse(R"({"nm": "a\r\nb", "ind": 1, "tp": 2, "cnt": 3, "img": "1:2:3:4"})"));
    CommunityWindow& window = Open();
    // Sent after the window opened, so the open search view has to pick the results up by itself.
    Communities().UpdateSearch(&results);
    const std::vector<CommunityItemView*> rows = window.contentSearch->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->name->GetText(), "a b");
    EXPECT_EQ(rows[0]->count->GetText(), "3/2");
    EXPECT_FALSE(Shown(window.contentSearch->empty.Get()));
}

// Whether the row lies wholly inside the viewport's frame, in world space.
bool InsideFrame(const engine::Component& row, const engine::GameObject& viewport)
{
    // Corner 0 is at the bottom and corner 2 at the top, so only the vertical extent is compared.
    // The casts are there because Ensure() takes a mutable object.
    const auto rowCorners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(row.GetGameObject())).WorldCorners();
    const auto frame = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(viewport)).WorldCorners();
    // Half a unit absorbs the rounding of the layout, so a row flush with the edge counts as
    // inside.
    constexpr float SLACK = 0.5f;
    return rowCorners[0].y >= frame[0].y - SLACK && rowCorners[2].y <= frame[2].y + SLACK;
}

TEST_F(CommunityWindowTest, LongListsScrollInsideTheirFrame)
{
    // Enough rows to run past the frame in both lists, which the loop checks before it scrolls.
    constexpr int MANY = 24;
    struct Case {
        const char* list;
        // Fills the list with MANY rows and returns its viewport and rows, top first.
        std::function<std::pair<engine::GameObject*, std::vector<engine::Component*>>()> fill;
    };
    // Each fill runs inside the loop, after the window of the case before has closed. The search
    // has to come first: the members case puts the player into a community, and the window would
    // then open on the info view.
    const std::vector<Case> cases = {
        {"search results",
            [this] {
                UserCommunities::SearchRecord results;
                for (int i = 0; i < MANY; ++i) {
                    // The ids must differ, since try_emplace skips a key that is already there and
                    // the list would fall short of MANY.
                    results.try_emplace("c" + std::to_string(i),
                        engine::json::Value::parse(R"({"nm": "Farm", "ind": 1, "tp": 2, "cnt": 3, "img": "1:2:3:4"})"));
                }
                CommunityWindow& window = Open();
                Communities().UpdateSearch(&results);
                const std::vector<CommunityItemView*> rows = window.contentSearch->Rows();
                // A vector of row pointers does not convert to a vector of component pointers, so
                // a new one is built from the range.
                return std::make_pair(window.contentSearch->searchScroll.Get(), std::vector<engine::Component*>(rows.begin(), rows.end()));
            }},
        {"members",
            [this] {
                std::string users;
                std::string roles = R"("u42": {"p": 1})";
                // The player is already in the roles, so 23 more members make the 24 rows.
                for (int i = 0; i < MANY - 1; ++i) {
                    const std::string uid = "m" + std::to_string(i);
                    // The first user goes without a comma: i = 0 gives "m0": {...} and i = 1 gives
                    // , "m1": {...}. The roles begin with the player, so each entry added there
                    // starts with one.
                    users += (i > 0 ? ", \"" : "\"") + uid + R"(": {"info": {"uid": ")" + uid + R"(", "fn": "Ann"}})";
                    roles += ", \"" + uid + R"(": {"p": 4})";
                }
                Enter();
                Apply(R"({"id": "c1", "nm": "Farmers", "lng": "en", "tp": 1, "cnt": 24, "img": "2:1:7:3", "users": {)" + users
                    + R"(}, "prtusers": {)" + roles + "}}");
                CommunityWindow& window = Open();
                const std::vector<CommunityParticipantContent*> rows = window.contentInfo->Rows();
                return std::make_pair(window.contentInfo->searchScroll.Get(), std::vector<engine::Component*>(rows.begin(), rows.end()));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const auto [viewport, rows] = c.fill();
        ASSERT_NE(viewport, nullptr);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(MANY));
        auto* scroll = viewport->GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(InsideFrame(*rows.front(), *viewport)) << "the list opens at its top";
        EXPECT_FALSE(InsideFrame(*rows.back(), *viewport)) << "the rows run past the frame";
        // The top edge of a row (corner 1) may not rise above the bottom edge (corner 0) of the
        // row before it. This also proves that the rows come top first.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto above = engine::RectTransform::Ensure(rows[i - 1]->GetGameObject()).WorldCorners();
            const auto below = engine::RectTransform::Ensure(rows[i]->GetGameObject()).WorldCorners();
            ASSERT_LE(below[1].y, above[0].y + 0.5f) << "row " << i << " overlaps the one above";
        }
        // Position 0 is the bottom of the content and 1 the top.
        scroll->SetVerticalNormalizedPosition(0);
        EXPECT_TRUE(InsideFrame(*rows.back(), *viewport)) << "scrolled down, the last row shows";
        EXPECT_FALSE(InsideFrame(*rows.front(), *viewport));
        Windows->CloseAllScreens();
        Frame();
    }
}

TEST_F(CommunityWindowTest, GivingTheLeadersRoleAsksFirstAndTheSameRoleSendsNothing)
{
    JoinOwnCommunity();
    CommunityWindow& window = Open();
    window.ShowRoles(Member("u9"));
    CommunityRolesView& roles = *window.contentRoles;
    // The view opens with the member's present role chosen, so saving straight away is a save
    // without a change.
    EXPECT_EQ(roles.selectedRole, 4);
    // Joining and opening may already have sent requests, so the check compares with this count
    // instead of zero.
    const std::size_t before = _server.Requests().size();
    Tap(roles.btnSave.Get());
    Settle();
    EXPECT_EQ(_server.Requests().size(), before) << "the member's own role is no change";
    EXPECT_TRUE(Shown(window.contentInfo.Get()));

    // Saving led back to the info view, so the roles have to be opened again.
    window.ShowRoles(Member("u9"));
    // Role 1 is the leader's, the one that needs a confirmation before it is handed over.
    roles.OnSelectRole(1);
    Tap(roles.btnSave.Get());
    Frame();
    EXPECT_EQ(OpenBoxText(), "set_main_role_attention");
    EXPECT_TRUE(Shown(window.contentRoles.Get())) << "nothing happens before the answer";
}

} // namespace
