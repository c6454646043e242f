// The chat's notices and notifications against the development server, for a
// member of the sample community with a join request to answer, an invitation
// from another community and help given by the members ("chat-community-notices"):
// the notices tab lists the invitation with its notice, the request and the help
// given to the player, like help grouped on one card, and a declined request
// reaches the server ("cmmntrqst") and leaves the list; the notifications tab
// shows each kind's picture and the group's count; the requests tab lists the
// members' wishes, a tree help reaches the server ("frndobjhelp") and a train
// help opens the member's train ("frndtraininfo"). Headless screenshots.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/ChatMyNoticeContent.h"
#include "UI/Screens/Chat/ChatNotificationsContent.h"
#include "UI/Screens/Chat/ChatRequestsContent.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "UI/Screens/Chat/MessageComponentAvatar.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/MessageComponentImage.h"
#include "UI/Screens/Chat/MessageComponentItemHint.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRequest.h"
#include "User/Chat/CommunityWish.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cards = std::vector<engine::Handle<ChatBaseMessageView>>;

class ChatNoticesScriptTest : public ScreenScriptFixture {
protected:
    ChatNoticesScriptTest() : ScreenScriptFixture("chat-notices", "chat-community-notices") {}

    template <typename Kind>
    static int CardsOf(const Cards& cards)
    {
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
            [](const auto& card) { return card && std::dynamic_pointer_cast<Kind>(card->Message) != nullptr; }));
    }
    static const ChatBaseMessageView* HelpCard(const Cards& cards, std::int32_t type)
    {
        for (const auto& card : cards) {
            const auto notification = card ? std::dynamic_pointer_cast<CommunityNotification>(card->Message) : nullptr;
            if (notification != nullptr && notification->type == type) {
                return card.Get();
            }
        }
        return nullptr;
    }
    // A card's parts a player sees that are named so: none may be an empty button.
    static int ShownNodes(const Cards& cards, const std::string& name)
    {
        int shown = 0;
        for (const auto& card : cards) {
            const engine::GameObject* node = card ? card->GetGameObject().Find(name) : nullptr;
            shown += node != nullptr && node->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    // The cards of the messages, the notices, the item requests or the notifications tab, the chat opened from the HUD on it on a screen of
    // that size, with a screenshot named after it; none when the chat did not open.
    const Cards& OpenTab(ScreenSize size, int tab, const std::string& shot)
    {
        static const Cards none;
        _screen = LoadAt(size);
        const std::string shotFile = (std::filesystem::temp_directory_path() / ("a7_chat_" + shot + ".png")).string();
        const bool played = ScreenScriptFixture::Play(*_screen.Host, _view,
            "wait 1\ntap-ui chatButton\nwait 2\ntap-ui inactiveTabPanel/tab" + std::to_string(tab) + "\nwait 1\nscreenshot " + shotFile + "\n");
        const ChatScreen* chat = played ? Open<ChatScreen>() : nullptr;
        if (chat == nullptr || !chat->chatMessagesContent || !chat->chatMyNoticesContent || !chat->chatRequestsContent
            || !chat->chatNotificationsContent) {
            ADD_FAILURE() << "the HUD's chat button opens the chat with its tabs";
            return none;
        }
        switch (tab) {
        case ChatScreen::BM_MY_NOTICES: return chat->chatMyNoticesContent->Items();
        case ChatScreen::BM_ITEM_REQUESTS: return chat->chatRequestsContent->Items();
        case ChatScreen::BM_MESSAGES: return chat->chatMessagesContent->Items();
        default: return chat->chatNotificationsContent->Items();
        }
    }
    // The one command of that name a tap sent, once the server has it; null when none or more came.
    engine::json::Value TheOneSent(const std::string& action)
    {
        if (!UntilAnswered([this, &action] { return !Sent(action).empty(); })) {
            return nullptr;
        }
        const std::vector<engine::json::Value> sent = Sent(action);
        return sent.size() == 1 ? sent.front() : nullptr;
    }
    ::testing::AssertionResult Play(const std::string& script) { return ScreenScriptFixture::Play(*_screen.Host, _view, script); }

    Screen _screen;
    GameInputScriptView _view;
};

TEST_F(ChatNoticesScriptTest, TheNoticesTabListsWhatWaitsForThePlayerAndADeclinedRequestLeavesIt)
{
    const Cards& cards = OpenTab({1280, 720}, ChatScreen::BM_MY_NOTICES, "notices");
    EXPECT_EQ(CardsOf<CommunityInvite>(cards), 1) << "the invitation, with its community's notice";
    EXPECT_EQ(CardsOf<CommunityNotice>(cards), 1);
    EXPECT_EQ(CardsOf<CommunityRequest>(cards), 1) << "an elder answers join requests";
    EXPECT_EQ(CardsOf<CommunityNotification>(cards), 3) << "the tree help twice on one card, the train help, the item";
    const ChatBaseMessageView* tree = HelpCard(cards, CommunityNotification::TYPE_TREE_HELP);
    ASSERT_NE(tree, nullptr);
    const auto* count = tree->GetComponent<MessageComponentCount>();
    ASSERT_NE(count, nullptr) << "a notice of help shows how often it came";
    EXPECT_EQ(count->Count, 2);
    ASSERT_TRUE(count->label);
    EXPECT_EQ(count->label->GetText(), "x2");
    for (const auto& card : cards) {
        if (card && std::dynamic_pointer_cast<CommunityRequest>(card->Message) != nullptr) {
            const auto* face = card->GetComponent<MessageComponentAvatar>();
            ASSERT_NE(face, nullptr) << "a join request shows who asks";
            EXPECT_TRUE(face->avatar && face->avatar->GetSprite().has_value());
        }
    }
    EXPECT_EQ(ShownNodes(cards, "pinButton"), 0) << "notices are not pinned";
    EXPECT_EQ(ShownNodes(cards, "toCommunityContainer"), 0);
    ASSERT_TRUE(Play("check-window ChatScreen\n"));

    ASSERT_TRUE(Play("tap-ui NoticeRequest/btnDeny\nwait 2\n"));
    const engine::json::Value answered = TheOneSent("cmmntrqst");
    ASSERT_TRUE(answered.is_object()) << "one answer to the request";
    EXPECT_EQ(answered.value("ruid", ""), "9003") << answered.dump();
    EXPECT_EQ(answered.value("r", 0), 2) << answered.dump();
    ASSERT_TRUE(UntilAnswered([&cards] { return CardsOf<CommunityRequest>(cards) == 0; })) << "the answered request leaves the list";
    EXPECT_EQ(CardsOf<CommunityInvite>(cards), 1);

    // A member cannot join another community: the box says so, and its one button closes it.
    ASSERT_TRUE(Play("tap-ui NoticeInvite/btnAccept\nwait 1\ncheck-window InfoScreen\n"));
    ASSERT_NE(Open<InfoScreen>(), nullptr);
    ASSERT_TRUE(Play("tap-ui btn0\nwait 1\n"));
    EXPECT_EQ(Open<InfoScreen>(), nullptr) << "the box's ok closes it";
    EXPECT_EQ(CardsOf<CommunityInvite>(cards), 0) << "an answered invitation leaves the list";
    EXPECT_TRUE(Sent("cmmntinvt").empty());
}

TEST_F(ChatNoticesScriptTest, TheNotificationsTabShowsEachKindsPictureAndGroupsLikeHelp)
{
    const Cards& cards = OpenTab({1024, 768}, ChatScreen::BM_NOTIFICATIONS, "notifications");
    ASSERT_EQ(cards.size(), 5u) << "a task, a first completion, the tree help on one card, the train help, an item";
    for (const auto& card : cards) {
        SCOPED_TRACE(card->Message->Text());
        const auto* corner = card->GetComponent<MessageComponentImage>();
        ASSERT_NE(corner, nullptr) << "each notification shows its kind's picture";
        ASSERT_TRUE(corner->image);
        EXPECT_TRUE(corner->image->GetSprite().has_value());
    }
    const ChatBaseMessageView* tree = HelpCard(cards, CommunityNotification::TYPE_TREE_HELP);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->GetComponent<MessageComponentCount>(), nullptr);
    EXPECT_EQ(tree->GetComponent<MessageComponentCount>()->Count, 2);
    const ChatBaseMessageView* item = HelpCard(cards, CommunityNotification::TYPE_ITEM);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->GetComponent<MessageComponentItemHint>(), nullptr) << "a press on the given item tells of it";
    EXPECT_EQ(ShownNodes(cards, "pinButton"), 0);
    ASSERT_TRUE(Play("check-window ChatScreen\n"));
}

TEST_F(ChatNoticesScriptTest, TheRequestsTabListsTheMembersWishesWhoseHelpButtonsReachTheServer)
{
    const Cards& cards = OpenTab({1280, 720}, ChatScreen::BM_ITEM_REQUESTS, "requests");
    EXPECT_EQ(CardsOf<CommunityItemRequest>(cards), 1) << "the sample's open item request";
    EXPECT_EQ(CardsOf<CommunityWish>(cards), 2) << "Mira's wish tree and Oleg's train";
    ASSERT_TRUE(Play("check-window ChatScreen\n"));

    ASSERT_TRUE(Play("tap-ui TreeRequest/treeHelp\nwait 2\n"));
    const engine::json::Value helped = TheOneSent("frndobjhelp");
    ASSERT_TRUE(helped.is_object()) << "one help for the tree";
    EXPECT_EQ(helped.value("fid", ""), "9001") << helped.dump();
    EXPECT_EQ(helped.value("areaid", 0), 1) << helped.dump();
    EXPECT_FALSE(_view.UiElementScreenRect("TreeRequest").has_value()) << "the helped wish leaves the list";

    ASSERT_TRUE(Play("tap-ui TrainRequest/trainHelp\nwait 3\n"));
    const engine::json::Value train = TheOneSent("frndtraininfo");
    ASSERT_TRUE(train.is_object()) << "one look at the member's train";
    EXPECT_EQ(train.value("fid", ""), "9002") << train.dump();
    EXPECT_NE(Open<TrainOrdersScreen>(), nullptr) << "Oleg's train opens to be helped";
}

TEST_F(ChatNoticesScriptTest, ThePinnedMessageStandsAboveTheMessagesUnderTheHeader)
{
    _screen = LoadAt({1280, 720});
    ASSERT_TRUE(Play("wait 1\ntap-ui chatButton\nwait 2\n")) << "the chat opens on the messages";
    const ChatScreen* chat = Open<ChatScreen>();
    ASSERT_TRUE(chat != nullptr && chat->chatMessagesContent);
    const ChatBaseMessageView* pinned = chat->chatMessagesContent->PinnedMessageView();
    ASSERT_NE(pinned, nullptr) << "the community's pinned message";
    const std::optional<engine::Rect> header = _view.UiElementScreenRect("communityContent");
    const std::optional<engine::Rect> shown = _view.UiElementScreenRect("pinned/FriendMessagePinned");
    ASSERT_TRUE(header && shown);
    const float overlap = std::min(shown->YMax(), header->YMax()) - std::max(shown->y, header->y);
    EXPECT_LE(overlap, 1.0f) << "the pinned message lies clear of the header";
    ASSERT_TRUE(Play("check-window ChatScreen\n"));
}

} // namespace
