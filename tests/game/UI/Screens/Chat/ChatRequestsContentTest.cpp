// The item-requests tab: the free button's wait and the one refresh when a
// wait the player started runs out, the ticket button with the player's count
// (and without a ticket item in the catalogue), and which requests get a card.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "Core/GameTime.h"

#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Chat/ChatRequestsContent.h"
#include "UI/Screens/Chat/RequestViewFactory.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds the requests tab from hand-made nodes, feeds it community records and a small catalogue,
// and reads back its buttons, cards and log lines. The data has to be in place before Tab is
// called, because Tab wires the fields, runs Init and Refresh and lets one frame pass. Time is
// counted from the fixture's NOW, which the tests move by swapping the device clock. The tab also
// keeps static state that outlives one test, so the fixture resets it.
constexpr int TICKET = 1750;

// Each test gets its own card factory and its own list of log lines, while the tab itself is made
// on demand by Tab, so that a test can set up its catalogue and requests first.
class ChatRequestsContentTest : public test::ChatViewsFixture {
protected:
    ChatRequestsContentTest()
    {
        Members(4);
        // These two are static members and would carry the first-draw mark and scroll position of
        // an earlier test into this one.
        ChatRequestsContent::_isFirstDraw = true;
        ChatRequestsContent::_lastVerticalPosFromTop = 0;
        // The sink captures this fixture, so it must not stay registered longer than the fixture
        // lives; the id is kept for the destructor.
        _log = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { Logged.emplace_back(text); });
        engine::GameObject& holder = engine::GameObject::Create("RequestViewFactory", Canvas);
        Factory = &holder.AddComponent<RequestViewFactory>();
        // The template is assigned before Init, so the factory is complete when it is initialised.
        Factory->itemRequestTemplate = ViewTemplate("Chat/ItemRequest", "", ChatMessageViewType::None);
        Factory->Init();
    }
    ~ChatRequestsContentTest() override
    {
        // Without this, a later log line would be written into the Logged list of a destroyed
        // fixture.
        engine::Log::RemoveSink(_log);
        ChatRequestsContent::_isFirstDraw = true;
    }

    // The catalogue with the request ticket, or without one.
    static void Catalogue(bool withTicket)
    {
        // The ticket item 1750 is in items.json in both cases. What changes is request_token, the
        // setting that names it as the ticket.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "20": {"id": 20, "#id": "Apple"}, "1750": {"id": 1750, "#id": "request_ticket"}}})"},
            {"cmmnt.json", withTicket ? R"({"max_users": 5, "request_token": 1750})" : R"({"max_users": 5})"}}));
    }
    // The ticket is looked up in the catalogue, so Catalogue has to run before this.
    static void Tickets(int count) { Game::User->Items->Set(*Game::Static->Items->Get(TICKET), Areas::FARM, count); }
    // The "requests" part of a community record.
    static void Requests(const std::string& requests) { Apply(R"({"id": "c1", "requests": )" + requests + "}"); }

    // The image and its text child are made first, since ButtonAt then finds the button under the
    // node by its name.
    ButtonText& Button(engine::GameObject& node, const char* name)
    {
        engine::GameObject& button = uitest::MakeImage(name, node, {100, 20}, {160, 40});
        engine::GameObject::Create("text", &button).AddComponent<engine::Text>();
        return *WindowLayout::ButtonAt(node, name);
    }
    ChatRequestsContent& Tab()
    {
        engine::GameObject& node = uitest::MakeImage("chatRequestsContent", *Canvas, {400, 300}, {600, 600});
        engine::GameObject& scroll = MakeScroll();
        scroll.SetParent(&node, false);
        auto& tab = node.AddComponent<ChatRequestsContent>();
        tab.scroll = scroll.GetComponent<engine::ScrollRect>();
        tab.isEmptyLabel = &engine::GameObject::Create("isEmptyLabel", &node).AddComponent<engine::Text>();
        tab.btnFreeRequest = &Button(node, "btnFreeRequest");
        tab.btnTicketRequest = &Button(node, "btnTicketRequest");
        tab.btnAdvertisementRequest = &Button(node, "btnAdvertisementRequest");
        // The scroll, the label and the three buttons are assigned above, before Init and Refresh
        // work on the tab.
        tab.Init(Communities().Chat, Factory, nullptr);
        tab.Refresh();
        Frame();
        return tab;
    }
    static bool Shown(const ButtonText* button) { return button != nullptr && button->GetGameObject().ActiveSelf(); }

    RequestViewFactory* Factory = nullptr;
    std::vector<std::string> Logged;

private:
    int _log = 0;
};

TEST_F(ChatRequestsContentTest, TheFreeButtonShowsTheWaitUntilItIsOver)
{
    Catalogue(true);
    struct Case {
        const char* name;
        const char* requests;
        std::string text;
        bool enabled;
    };
    // The wait is etm less NOW: 1700003725 - 1700000000 = 3725 seconds, which is 3600 + 120 + 5
    // and reads as 1h 2m 5s. The record stands under u42, the player's own id.
    for (const Case& c : {
             Case{"waiting", R"({"u42": {"0": {"stm": 1699999000, "etm": 1700003725, "item": 20, "cnt": 3}}})",
                 Utils::Localize("chat_request") + "\n1h 2m 5s", false},
             Case{"no free request running", "{}", Utils::Localize("chat_request"), true}}) {
        SCOPED_TRACE(c.name);
        // The request of the case before would otherwise still be held and could keep the button
        // waiting.
        Chat().ItemRequests.clear();
        Requests(c.requests);
        ChatRequestsContent& tab = Tab();
        EXPECT_EQ(tab.btnFreeRequest->Text(), c.text);
        EXPECT_EQ(tab.btnFreeRequest->ButtonEnabled(), c.enabled);
        EXPECT_EQ(tab.CanSendRequestByTime(), c.enabled);
        EXPECT_FALSE(Shown(tab.btnAdvertisementRequest.Get())) << "no advert can show here";
        // The tab is destroyed at once so that the next case does not run beside it.
        engine::Object::DestroyImmediate(&tab.GetGameObject());
    }
}

TEST_F(ChatRequestsContentTest, TheTicketButtonShowsOnlyWithTicketsAndReadsTheirCount)
{
    struct Case {
        const char* name;
        bool catalogued;
        int tickets;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{"three tickets", true, 3, true, "3/1"}, Case{"none held", true, 0, false, nullptr},
             Case{"no ticket item in the catalogue", false, 3, false, nullptr}}) {
        SCOPED_TRACE(c.name);
        // The ticket must be known while the player's count is set, so the catalogue is loaded
        // with it first and then loaded again as the case wants it. The last case thus holds 3
        // tickets that no setting names, and the button must stay hidden.
        Catalogue(true);
        Tickets(c.tickets);
        Catalogue(c.catalogued);
        // Lines logged while loading are dropped, so the check below sees what making the tab
        // logged.
        Logged.clear();
        ChatRequestsContent& tab = Tab();
        EXPECT_EQ(tab.HaveTickets(), c.shown);
        EXPECT_EQ(Shown(tab.btnTicketRequest.Get()), c.shown);
        if (c.text != nullptr) {
            EXPECT_EQ(tab.btnTicketRequest->Text(), c.text);
        }
        // The whole line is compared, so a change to the wording of this message breaks the test.
        const bool logged = std::find(Logged.begin(), Logged.end(), "Не задан купон для ChatRequestItem") != Logged.end();
        EXPECT_EQ(logged, !c.catalogued);
        engine::Object::DestroyImmediate(&tab.GetGameObject());
    }
}

TEST_F(ChatRequestsContentTest, AnOpenRequestGetsACardAndATakenOneNone)
{
    Catalogue(true);
    // The two records differ in their answer: u7's is still open, while u8's has all 3 items given
    // by u7 and an end time before NOW.
    Requests(R"({"u7": {"0": {"stm": 1699999000, "etm": 1700003600, "item": 20, "cnt": 3, "data": ""}},
        "u8": {"0": {"stm": 1699999100, "etm": 1700003600, "item": 20, "cnt": 3, "data": "u7:3", "end": 1699999900}}})");
    ChatRequestsContent& tab = Tab();
    // Both requests are held by the chat, so the single card below shows that the tab did the
    // filtering.
    ASSERT_EQ(Chat().ItemRequests.size(), 2u);
    for (const auto& request : Chat().ItemRequests) {
        tab.AddMessageView(request);
    }
    ASSERT_EQ(tab.Items().size(), 1u);
    EXPECT_EQ(tab.Items().front()->Message->SenderId(), "u7");
    EXPECT_FALSE(tab.isEmptyLabel->GetGameObject().ActiveSelf());

    tab.Clear();
    // The label comes back although the test takes no request out of the chat: it follows the
    // cards in the tab, not the records held.
    tab.CheckThereIsNoRequests();
    EXPECT_TRUE(tab.isEmptyLabel->GetGameObject().ActiveSelf());
}

TEST_F(ChatRequestsContentTest, TheListRefreshesOnceWhenTheWaitThePlayerStartedRunsOut)
{
    Catalogue(true);
    // The wait ends 5 seconds after NOW, so the first UpdateButton below falls inside it and the
    // one at NOW + 10 falls after it.
    Requests(R"({"u42": {"0": {"stm": 1699999000, "etm": 1700000005, "item": 20, "cnt": 3}}})");
    ChatRequestsContent& tab = Tab();
    const std::size_t shown = tab.Items().size();
    tab.btnFreeRequest->onClick().OnNext(engine::Unit{});
    // Requests held without the news of a new one: only a refresh shows them.
    const auto arrive = [](const char* uid, int stm) {
        ChatMessageRequestServer record;
        record.stm = stm;
        // The end lies far beyond NOW + 10, so the request is still open when the refresh comes
        // and can get a card.
        record.etm = 1700009000;
        record.item = 20;
        record.cnt = 3;
        Chat().ItemRequests.push_back(std::make_shared<CommunityItemRequest>(uid, 0, record));
    };
    arrive("u7", 1699999100);
    tab.UpdateButton();
    EXPECT_EQ(tab.Items().size(), shown) << "still waiting";

    GameTime::SetDeviceClock([] { return NOW + 10; });
    // The time has to be marked dirty after the clock is swapped, so that the new clock is read.
    GameTime::SetDirty();
    tab.UpdateButton();
    EXPECT_EQ(tab.Items().size(), shown + 1) << "the wait ran out: the list is refreshed";
    // A second request makes a repeated refresh visible: another one would bring the list to shown
    // + 2.
    arrive("u8", 1699999200);
    tab.UpdateButton();
    EXPECT_EQ(tab.Items().size(), shown + 1) << "once only";
}

} // namespace
