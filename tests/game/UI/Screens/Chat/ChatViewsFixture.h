/*
 * Builds the world the chat screen tests share: a canvas, texts, a scripted pointer, and message
 * views made from JSON text instead of shipped templates. The constructor installs global state
 * (screen size, resources, localization, text formatter, pointer input) and the destructor takes
 * it back, so a test class only derives from the fixture. From there a test feeds community and
 * chat records in through the helpers, builds the factory, bubble or list it needs on the canvas,
 * and lets frames pass. The factory makers assign their templates first and call Init last, and
 * the templates run their description again for each view they build.
 */
#pragma once
// A small test canvas over recorded chat models: the player "u42" in
// community "c1" with members "u7" and "u8", the chat's view templates made
// from descriptions (140 high; the list's spacing 8, so 148 a message), a
// 600-high scrolling list, the view factory and the go-to bubble, and texts
// that show which key a label came from.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/WidgetFixture.h"
#include "game/User/Communities/CommunityFixture.h"

#include "engine/ui/UiTestSupport.h"

#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollViewDynamic.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatUserGotoBubble.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "UI/Screens/Chat/MessageViewLayout.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/UserChat.h"
#include "User/Chat/UserMessage.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDescription.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test {

// Derived fixtures can use the canvas, texts and pointer in their own constructors, since this
// constructor has finished by then. Their destructors run before this one, so the globals set here
// are still in place while they clean up.
class ChatViewsFixture : public CommunityFixture {
protected:
    // The same 140 is written out in the JSON text of ViewTemplate, so the two have to change
    // together. SPACING and VIEWPORT_HEIGHT are passed on by MakeScroll.
    static constexpr float VIEW_HEIGHT = 140;
    static constexpr float SPACING = 8;
    static constexpr float VIEWPORT_HEIGHT = 600;

    // The screen gets its size before the canvas is made, and the canvas exists before any helper
    // hangs nodes on it. Localization is loaded before Enter() runs.
    ChatViewsFixture()
    {
        engine::Screen::SetSize(800, 600);
        engine::Resources::Clear();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        Canvas = &uitest::MakeCanvas("Canvas");
        Game::Localization = std::make_shared<GameLocalization>(_services);
        // Load takes a pointer. The table is a function-local static, so the address stays valid
        // after this constructor returns.
        Game::Localization->Load(&Texts());
        TextFormatting::SetLocalizer([](std::string_view key, const std::vector<std::string>& parameters) {
            return Utils::Localize(key, parameters);
        });
        // The input source is the address of a member, which is why the destructor has to clear it
        // before the fixture's storage goes.
        Util::SetInput(&Pointer);
        Enter();
    }

    // Undoes the global state while the members are still alive, because a destructor's body runs
    // before its members are destroyed. The input pointer is dropped before Pointer dies, and
    // Game::Localization is reset before the _services it was built with.
    ~ChatViewsFixture() override
    {
        Util::SetInput(nullptr);
        TextFormatting::SetLocalizer({});
        Game::Localization.reset();
        engine::Resources::Clear();
        engine::Screen::SetSize(0, 0);
    }

    // "@1" and "@2" mark where parameters go: "h" with "1" reads "1h", and "chat_notification_8"
    // with two names reads "Ann gave Bob". Tests compare against these exact strings, so a changed
    // entry changes expected results elsewhere.
    static const GameLocalization::Texts& Texts()
    {
        static const GameLocalization::Texts texts{{"chat_just_one", "just now"}, {"chat_ago", "ago"},
            {"absent_ago", "away @1"}, {"d", "@1d"}, {"h", "@1h"}, {"m", "@1m"}, {"s", "@1s"},
            {"new_messages_count", "@1 new"}, {"to_last_message", "to the last"},
            {"chat_room_first_message", "Welcome"}, {"chat_sender_system", "Community"},
            {"system_to_community", "To the community"}, {"go_to", "Visit"}, {"copied_to_clipboard", "Copied"},
            {"take_it", "Take"}, {"to_help", "Help"}, {"collected", "Collected"}, {"you_have", "You have @1"},
            {"item_request_full", "Full"}, {"chat_notification_6", "@1 helped the tree"},
            {"chat_notification_7", "@1 helped the train"}, {"chat_notification_8", "@1 gave @2"},
            {"chat_notification_1", "@1 did a task"}, {"chat_notice_6", "tree help"},
            {"chat_notifications_disabled", "Off"}, {"chat_notifications_title", "News"},
            {"chat_notifications_empty", "Nothing yet"}};
        return texts;
    }

    // The community with the player in `playerRole`, "u7" an ordinary member seen `u7SeenAgo` seconds ago and "u8" its elder.
    void Members(int playerRole, std::int64_t u7SeenAgo = 0)
    {
        // The fragment brings its own leading comma, so the JSON is valid with or without it. With
        // 60 it adds an "rt" of NOW - 60 after the name; with zero or a negative value the field
        // is left out altogether.
        const std::string seen = u7SeenAgo > 0 ? R"(, "rt": )" + std::to_string(NOW - u7SeenAgo) : "";
        // Names are given for "u7" and "u8", while the roles also cover the player "u42". A
        // playerRole of 4 gives the player the same role number as "u7", and 3 the same as "u8".
        Apply(R"({"id": "c1", "users": {"u7": {"info": {"uid": "u7", "fn": "Ann")" + seen
            + R"(}}, "u8": {"info": {"uid": "u8", "fn": "Bob"}}},
            "prtusers": {"u42": {"p": )" + std::to_string(playerRole) + R"(}, "u7": {"p": 4}, "u8": {"p": 3}}})");
    }

    // `count` messages of "u7", one a minute from `firstTime`, texts "m0", "m1" and so on.
    static void Messages(int count, std::int64_t firstTime = NOW - 900, int firstNumber = 0)
    {
        // Times rise by one per message, so three messages from the default start carry NOW - 900,
        // NOW - 899 and NOW - 898. A later call can continue the numbering through firstNumber:
        // two messages from 5 are "m5" and "m6".
        std::vector<ChatMessageServer> records;
        for (int i = 0; i < count; ++i) {
            ChatMessageServer record;
            record.Time = static_cast<int>(firstTime + i);
            record.SenderId = "u7";
            record.Text = "m" + std::to_string(firstNumber + i);
            records.push_back(record);
        }
        // The records go in as one list through Update, unlike NewMessage, which hands over a
        // single record through OnNewMessage. The vector is local, so the pointer is good only
        // during this call.
        Chat().Update(&records);
    }

    // Takes any sender and time, so a test can add the player's own message, a member's or one out
    // of order. The record lives only until the call returns.
    static void NewMessage(const std::string& sender, const std::string& text, std::int64_t time)
    {
        ChatMessageServer record;
        record.Time = static_cast<int>(time);
        record.SenderId = sender;
        record.Text = text;
        Chat().OnNewMessage(&record);
    }

    // Parses the description once and returns a template that replays it on each new root. The
    // caller's `children` are spliced in behind the pin button, so a non-empty string must start
    // with a comma.
    static engine::Template ViewTemplate(const std::string& path, const std::string& children, ChatMessageViewType type)
    {
        const std::string text = R"({"rect": {"size": [560, 140]}, "image": {"color": [1, 1, 1, 1]}, "children": [
            {"name": "userName", "text": {"value": "", "size": 20}},
            {"name": "text", "rect": {"size": [400, 40]}, "text": {"value": "", "size": 20}},
            {"name": "timeText", "text": {"value": "", "size": 16}},
            {"name": "pinButton", "rect": {"size": [30, 30]}, "image": {"color": [1, 0, 0, 1]}, "button": true})"
            + children + "]}";
        const auto builder = engine::UiDescription::FromText(path, text);
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. The
        // message prints the whole text, which shows where a badly joined fragment broke it.
        EXPECT_TRUE(builder.has_value()) << text;
        // Both values are captured by copy, since the template is used after this function has
        // returned and its locals are gone.
        return engine::Template(path, [builder, type](engine::GameObject& root) {
            if (builder) {
                (*builder)(root);
            }
            // Attach runs after the builder, when the named nodes of the description already exist
            // on the root.
            MessageViewLayout::Attach(root, type);
        });
    }

    // A friend's view: avatar, role with the online mark, the go-to hint and the long press copy.
    static std::string FriendParts()
    {
        // Starts with a comma so it can follow the common nodes, and ends without one so that
        // callers can append further fragments of the same form.
        return R"(, {"name": "avatar", "image": {"color": [1, 1, 1, 1]}},
            {"name": "onlineImage", "image": {"color": [0, 1, 0, 1]}},
            {"name": "roleLabel", "text": {"value": "", "size": 16}},
            {"name": "hintButton", "rect": {"size": [60, 60]}, "image": {"color": [1, 1, 1, 1]}, "button": true},
            {"name": "hintPosition", "rect": {"size": [10, 10]}},
            {"name": "tintCanvas", "canvasGroup": true})";
    }

    // On its own node, or on `holder` (a screen carries its factories itself).
    MessageViewFactory& MakeFactory(engine::GameObject* holderNode = nullptr)
    {
        engine::GameObject& holder = holderNode != nullptr ? *holderNode : engine::GameObject::Create("MessageViewFactory", Canvas);
        auto& factory = holder.AddComponent<MessageViewFactory>();
        // The templates and the cache parent are all assigned before Init is called below. A new
        // template belongs above that call as well.
        factory.friendMessageTemplate = ViewTemplate("Chat/FriendMessage", FriendParts(), ChatMessageViewType::FriendMessage);
        factory.pinnedFriendMessageTemplate = ViewTemplate("Chat/FriendMessagePinned",
            FriendParts() + R"(, {"name": "btnContainer", "children": [
                {"name": "minBtn", "image": {"color": [1, 1, 1, 1]}, "button": true},
                {"name": "maxBtn", "image": {"color": [1, 1, 1, 1]}, "button": true}]})",
            ChatMessageViewType::FriendMessagePinned);
        factory.myMessageTemplate = ViewTemplate("Chat/MyMessage",
            R"(, {"name": "avatar", "image": {"color": [1, 1, 1, 1]}}, {"name": "roleText", "text": {"value": "", "size": 16}})",
            ChatMessageViewType::MyMessage);
        factory.pinnedMyMessageTemplate = ViewTemplate("Chat/MyMessagePinned", "", ChatMessageViewType::MyMessagePinned);
        // The button has a child named "text" too, one level deeper than the view's own "text"
        // node. A lookup for either has to go by its path, not by the bare name.
        const std::string system = R"(, {"name": "toCommunityContainer", "children": [{"name": "toCommunityButton",
            "image": {"color": [1, 1, 1, 1]}, "button": true, "children": [{"name": "text", "text": {"value": "", "size": 16}}]}]})";
        factory.systemMessageTemplate = ViewTemplate("Chat/SystemMessage", system, ChatMessageViewType::SystemMessage);
        factory.pinnedSystemMessageTemplate
            = ViewTemplate("Chat/SystemMessagePinned", "", ChatMessageViewType::SystemMessagePinned);
        engine::GameObject& cache = engine::GameObject::Create("cache", Canvas);
        // The cache node is switched off before the factory receives it, so nothing placed under
        // it is active in the scene.
        cache.SetActive(false);
        factory.cacheParent = &cache;
        factory.Init();
        return factory;
    }

    // Notification views with a count label: a friend's, the player's own and a notice.
    NotificationViewFactory& MakeNotificationFactory()
    {
        engine::GameObject& holder = engine::GameObject::Create("NotificationViewFactory", Canvas);
        auto& factory = holder.AddComponent<NotificationViewFactory>();
        // The count label is added to the friend's and the player's templates, while the notice
        // gets none. All three views pass ChatMessageViewType::None to the layout.
        const std::string parts = R"(, {"name": "count", "text": {"value": "", "size": 16}})";
        factory.friendTemplate = ViewTemplate("Chat/FriendNotification", FriendParts() + parts, ChatMessageViewType::None);
        factory.myTemplate = ViewTemplate("Chat/MyNotification", parts, ChatMessageViewType::None);
        factory.systemTemplate = ViewTemplate("Chat/Notice", "", ChatMessageViewType::None);
        factory.Init();
        return factory;
    }

    // The button is looked up while the node is still active, and the bubble is returned switched
    // off, so a test sees it appear only when something shows it.
    ChatUserGotoBubble& MakeBubble()
    {
        engine::GameObject& node = uitest::MakeImage("ChatUserGotoBubble", *Canvas, {700, 500}, {120, 60});
        engine::GameObject& go = uitest::MakeImage("button", node, {60, 30}, {100, 40});
        engine::GameObject::Create("text", &go).AddComponent<engine::Text>();
        auto& bubble = node.AddComponent<ChatUserGotoBubble>();
        bubble.button = WindowLayout::ButtonAt(node, "button");
        node.SetActive(false);
        return bubble;
    }

    // The list: a 600 x 600 view from the screen's bottom with its content at the top, laid out downwards.
    engine::GameObject& MakeScroll()
    {
        // The position is the centre: 600 by 600 around {400, 300} covers x 100 to 700 and y 0 to
        // 600 of the 800 by 600 screen.
        engine::GameObject& view = uitest::MakeImage("scroll", *Canvas, {400, 300}, {600, VIEWPORT_HEIGHT});
        auto& scroll = view.AddComponent<ScrollViewDynamic>();
        scroll.SetHorizontal(false);
        // Clamped movement without inertia keeps the content where a test put it: it cannot be
        // dragged past its ends or glide on in later frames.
        scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
        scroll.SetInertia(false);
        engine::GameObject& content = engine::GameObject::Create("content", &view);
        engine::RectTransform& rect = engine::RectTransform::Ensure(content);
        // Anchored along the view's top edge with its pivot there, the content takes the view's
        // width and grows downwards. Its height comes from the size fitter below.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
        layout.SetSpacing(SPACING);
        // The group leaves the children's heights alone, so views keep their 140. Four messages
        // need 4 * 140 + 3 * 8 = 584 and fit the 600 viewport; five need 732 and make the list
        // scroll.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&rect);
        return view;
    }

    // A destroyed view or one without a text node yields "?" instead of being skipped, so
    // positions in the result match positions in `views`.
    static std::vector<std::string> ShownTexts(const std::vector<engine::Handle<ChatBaseMessageView>>& views)
    {
        std::vector<std::string> texts;
        for (const auto& view : views) {
            texts.push_back(view && view->text ? view->text->GetText() : "?");
        }
        return texts;
    }

    // Commands of that action in the requests sent so far (a batch may carry several).
    int SentCount(const std::string& action) const
    {
        int count = 0;
        // With the quotes included, an action is not counted inside a longer name that contains
        // it. Each search resumes one character after the last hit, so several commands in one
        // body add up.
        const std::string quoted = "\"" + action + "\"";
        for (const auto& request : _server.Requests()) {
            for (std::size_t at = request.Body.find(quoted); at != std::string::npos; at = request.Body.find(quoted, at + 1)) {
                ++count;
            }
        }
        return count;
    }

    // Dereferences the current event system without a check, relying on the one the constructor
    // creates.
    static engine::EventSystem& Events() { return *engine::EventSystem::Current(); }
    // The quotient is rounded because a float division can land just below a whole number, and
    // plain truncation would then run one frame too few.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // A press of the scripted pointer at a UI point, for the watches that read the pointer directly.
    void PressAt(engine::Vector2 uiPoint)
    {
        // The press spans two frames: one with the pointer down and one after its release, so code
        // that compares the pointer between frames sees both changes.
        Pointer.At(uiPoint);
        Pointer.Down = true;
        Frame();
        Pointer.Down = false;
        Frame();
    }

    engine::GameObject* Canvas = nullptr;
    ScriptedPointer Pointer;

private:
    // As a member it lasts until the destructor's body has ended, and so longer than the
    // Game::Localization built with it.
    FakeLocalizationServices _services;
};

} // namespace test
