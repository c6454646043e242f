// The requests tab's views: help buttons only for other members' wishes whose
// player is known, tree help sent once with its view gone, and elapsed times
// without the trailing word of the message views.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "UI/Screens/Chat/MessageComponentTrainHelp.h"
#include "UI/Screens/Chat/MessageComponentTreeHelp.h"
#include "UI/Screens/Chat/RequestViewFactory.h"
#include "User/Chat/CommunityWish.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishAlarm.h"
#include "User/Wishes/UserWishes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds the factory with two templates, tree and train, that differ only in the name of their
// help button's node.
class RequestViewFactoryTest : public test::ChatViewsFixture {
protected:
    RequestViewFactoryTest()
    {
        Members(4);
        engine::GameObject& holder = engine::GameObject::Create("RequestViewFactory", Canvas);
        Factory = &holder.AddComponent<RequestViewFactory>();
        // "HELP" is a placeholder for the node's name, which WithNode fills in. The quotes around
        // it stay, so the result is still a JSON string.
        const std::string help = R"(, {"name": "HELP", "image": {"color": [1, 1, 1, 1]}, "button": true,
            "children": [{"name": "text", "text": {"value": "", "size": 16}}]})";
        Factory->treeRequestTemplate = ViewTemplate("Chat/TreeRequest", WithNode(help, "treeHelp"), ChatMessageViewType::None);
        Factory->trainRequestTemplate = ViewTemplate("Chat/TrainRequest", WithNode(help, "trainHelp"), ChatMessageViewType::None);
        // Init comes after both templates are assigned.
        Factory->Init();
    }
    // Works on its own copy, so `help` keeps its placeholder for the second template. It replaces
    // the first "HELP", matching case; a text without one makes std::string::replace throw
    // std::out_of_range.
    static std::string WithNode(std::string text, const std::string& name) { return text.replace(text.find("HELP"), 4, name); }
    // The wish's age is set through the alarm's creation time. The default of 3600 seconds is the
    // one hour that the time label is checked for.
    static std::shared_ptr<CommunityWish> Wish(UserWishType type, const std::string& uid, std::int64_t ago = 3600)
    {
        auto alarm = std::make_shared<UserWishAlarm>(type, *Game::User->Wishes);
        alarm->CreateTime = NOW - ago;
        return std::make_shared<CommunityWish>(alarm, uid);
    }
    // A missing view, a missing component, an unset button and an inactive one all count as "not
    // shown". A false therefore doesn't tell which of them it was.
    template <class Help>
    static bool HelpShown(ChatBaseMessageView* view)
    {
        auto* help = view != nullptr ? view->GetComponent<Help>() : nullptr;
        return help != nullptr && help->button && help->button->GetGameObject().ActiveSelf();
    }

    RequestViewFactory* Factory = nullptr;
};

TEST_F(RequestViewFactoryTest, HelpIsOfferedOnlyForAnotherKnownMembersWish)
{
    struct Case {
        const char* name;
        UserWishType type;
        const char* uid;
        bool help;
    };
    // "u7" is in the community that Members sets up, "u42" is the player and "u500" appears in no
    // record. The two refusals thus have different causes: one's own wish and an unknown player.
    for (const Case& c : {Case{"a member's tree", UserWishType::FruitTrees, "u7", true},
             Case{"the player's own tree", UserWishType::FruitTrees, "u42", false},
             Case{"a member's train", UserWishType::Train, "u7", true},
             Case{"the train of a player no record knows", UserWishType::Train, "u500", false}}) {
        SCOPED_TRACE(c.name);
        const auto wish = Wish(c.type, c.uid);
        ChatBaseMessageView* view = c.type == UserWishType::Train
            ? Factory->CreateTrainRequestView(wish, Canvas, nullptr)
            : Factory->CreateTreeRequestView(wish, Canvas, nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(c.type == UserWishType::Train ? HelpShown<MessageComponentTrainHelp>(view)
                                                : HelpShown<MessageComponentTreeHelp>(view),
            c.help);
        // 3600 seconds with the fixture's "h" text give "1h". The message views' "ago" must not
        // follow it.
        EXPECT_EQ(view->timeText->GetText(), "1h") << "no trailing word";
    }
}

TEST_F(RequestViewFactoryTest, TreeHelpIsSentOnceAndTakesItsViewAway)
{
    ChatBaseMessageView* view = Factory->CreateTreeRequestView(Wish(UserWishType::FruitTrees, "u7"), Canvas, nullptr);
    // The handle is taken before the click. Once the view is destroyed it turns false, whereas the
    // raw `view` pointer could no longer be used to ask.
    engine::Handle<engine::GameObject> node(&view->GetGameObject());
    auto* help = view->GetComponent<MessageComponentTreeHelp>();
    // Fires the button's click stream directly, so the test doesn't depend on where the button
    // lies or on a pointer.
    help->button->onClick().OnNext(engine::Unit{});
    // Lets the sending and the view's removal finish before either is checked.
    Settle();
    EXPECT_FALSE(node) << "the view goes with the help";
    EXPECT_EQ(SentCount("frndobjhelp"), 1);
}

} // namespace
