// The chat tab over a community chat of 5,000 messages in a headless 600-high
// list: opening it, then rolling the wheel a step a frame from the first
// message to the last. The counters give the frames, the update time per
// frame, the views made from templates and the most views shown at once,
// which the pool keeps bounded whatever the chat's length.

#include "DeviceStore.h"
#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Static/StaticData.h"
#include "UI/General/ScrollViewDynamic.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "UI/Screens/Chat/MessageViewLayout.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Screen.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDescription.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

// Builds a chat record as JSON, applies it to the player's community through the game's own
// models, and drives the chat tab over the result frame by frame. ChatTab holds the setup: its
// constructor fills the global Game state and the scene, Open binds the chat to the view, and
// StepDown is repeated until AtEnd holds. Game and SceneManager are shared by the whole process,
// so only one ChatTab may live at a time.
constexpr int MESSAGES = 5000;
constexpr int MEMBERS = 20;
constexpr int ENTER_TIME = 1'700'000'000;

// The JSON quotes are part of the result, so the same text serves as an object key and as a string
// value.
std::string Member(int member) { return "\"m" + std::to_string(member) + "\""; }

// Message i comes from member i % 20, so the player "m0" is the sender of messages 0, 20, 40 and
// so on, 250 of the 5,000. A text the mapper rejects gives an empty record here, not an error.
ServerCommunity ChatRecord()
{
    std::string users;
    std::string roles;
    for (int member = 0; member < MEMBERS; ++member) {
        const std::string comma = member == 0 ? "" : ", ";
        users += comma + Member(member) + ": {\"info\": {\"uid\": " + Member(member) + ", \"fn\": \"Member "
            + std::to_string(member) + "\"}}";
        roles += comma + Member(member) + ": {\"p\": " + std::to_string(member == 0 ? 1 : 4) + "}";
    }
    std::string chat;
    for (int i = 0; i < MESSAGES; ++i) {
        // Times rise by a second a message from ENTER_TIME, which is also the membership's time,
        // so the history is in order and no message predates the player's joining.
        chat += std::string(i == 0 ? "" : ", ") + "{\"tm\": " + std::to_string(ENTER_TIME + i) + ", \"src\": "
            + Member(i % MEMBERS) + ", \"txt\": \"message " + std::to_string(i) + "\"}";
    }
    return engine::json::FromText<ServerCommunity>("{\"id\": \"1\", \"nm\": \"Bench\", \"users\": {" + users
        + "}, \"prtusers\": {" + roles + "}, \"chat\": [" + chat + "]}")
        .value_or(ServerCommunity{});
}

engine::Template MessageTemplate(const std::string& path, ChatMessageViewType type)
{
    // The description is parsed once per template; the function below then runs the parsed builder
    // for each view made from it.
    const auto builder = engine::UiDescription::FromText(path, R"({"rect": {"size": [560, 140]},
        "image": {"color": [1, 1, 1, 1]}, "children": [
        {"name": "userName", "text": {"value": "", "size": 20}}, {"name": "text", "text": {"value": "", "size": 20}},
        {"name": "timeText", "text": {"value": "", "size": 16}}, {"name": "avatar", "image": {"color": [1, 1, 1, 1]}},
        {"name": "onlineImage", "image": {"color": [0, 1, 0, 1]}}, {"name": "roleLabel", "text": {"value": "", "size": 16}},
        {"name": "pinButton", "image": {"color": [1, 0, 0, 1]}, "button": true}]})");
    // Builder and type are captured by value because the template is used long after this call has
    // returned.
    return engine::Template(path, [builder, type](engine::GameObject& root) {
        if (builder) {
            (*builder)(root);
        }
        // Attached after the builder has run, so the named children already exist under the root.
        MessageViewLayout::Attach(root, type);
    });
}

// The player "m0", leader of community "1", and the chat tab on a headless canvas.
class ChatTab {
public:
    ChatTab()
    {
        bench::UseDeviceStore();
        engine::Screen::SetSize(800, 600);
        engine::SceneManager::Reset();
        // Step only runs what is hooked to its phases: without these three hooks a frame would
        // leave the scene untouched.
        _hooks.Add(_application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::LateUpdate, [] { engine::SceneManager::LateUpdate(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); }));
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::AllUsers = std::make_shared<AllUsers>();
        // The user must be in Game::User before its parts are made, since they are given its raw
        // pointer.
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "m0");
        // The collection is static and outlives a tab, so what an earlier iteration left there is
        // dropped before new communities are made.
        UserCommunities::All().clear();
        Game::User->Communities = std::make_shared<UserCommunities>(Game::User.get(), false);
        ServerUserCommunity membership;
        membership.Id = "1";
        membership.Time = ENTER_TIME;
        // The membership comes first, so that the player already belongs to community "1" when the
        // record with that id is applied.
        Game::User->Communities->UpdateUserCommunity(&membership);
        const ServerCommunity record = ChatRecord();
        Game::User->Communities->Update(&record);
        MakeCanvas();
    }
    ~ChatTab()
    {
        // The scene goes first, while the chat and users its components were given still exist.
        // Factory and Content dangle from here on.
        engine::SceneManager::Reset();
        _hooks.Dispose();
        Game::User->Communities->Dispose();
        Game::User.reset();
        Game::AllUsers.reset();
        engine::Screen::SetSize(0, 0);
    }
    ChatTab(const ChatTab&) = delete;
    ChatTab& operator=(const ChatTab&) = delete;

    void Open()
    {
        // Binding the chat is left to Open, not done in the constructor, so that the benchmark can
        // time it. The frame after it lets the scene answer.
        Content->Init(Game::User->Communities->Chat, Factory, nullptr);
        Frame();
    }
    // One wheel step towards the end and the frame that answers it.
    void StepDown()
    {
        _scroll->OnScroll({0, -1});
        Frame();
    }
    // Both conditions are needed: the last message may already have a view while part of it is
    // still below the visible area. Position 0 is the bottom, and the small tolerance absorbs
    // float rounding.
    bool AtEnd() const { return Content->IsShowedLastMessage() && _scroll->VerticalNormalizedPosition() < 0.001f; }
    // A fixed sixtieth of a second, so the scene sees the same time steps however fast the machine
    // is.
    void Frame() { _application.Step(1.0f / 60.0f); }

    // Both point to components owned by the scene, set by MakeCanvas and valid until the scene is
    // reset.
    MessageViewFactory* Factory = nullptr;
    ChatMessagesContent* Content = nullptr;

private:
    void MakeCanvas()
    {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& view = engine::GameObject::Create("scroll", &canvas);
        engine::RectTransform& viewRect = engine::RectTransform::Ensure(view);
        viewRect.SetAnchors({0, 0}, {0, 0});
        viewRect.SetSizeDelta({600, 600});
        viewRect.SetAnchoredPosition({400, 300});
        _scroll = &view.AddComponent<ScrollViewDynamic>();
        _scroll->SetHorizontal(false);
        _scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        // Nothing glides on between wheel steps, so each frame answers one step; clamping keeps
        // the list from running past its ends.
        _scroll->SetInertia(false);
        engine::GameObject& content = engine::GameObject::Create("content", &view);
        engine::RectTransform& rect = engine::RectTransform::Ensure(content);
        // Anchored across the top edge with the pivot at the top, the content takes the view's
        // width and grows downwards as rows are added.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
        layout.SetSpacing(8);
        // Rows keep their own height. At the template's 140 plus the spacing of 8, a row takes
        // 148, so at most five rows touch the 600-high view at once.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        _scroll->SetContent(&rect);

        engine::GameObject& holder = engine::GameObject::Create("MessageViewFactory", &canvas);
        Factory = &holder.AddComponent<MessageViewFactory>();
        Factory->friendMessageTemplate = MessageTemplate("Chat/FriendMessage", ChatMessageViewType::FriendMessage);
        Factory->myMessageTemplate = MessageTemplate("Chat/MyMessage", ChatMessageViewType::MyMessage);
        Factory->systemMessageTemplate = MessageTemplate("Chat/SystemMessage", ChatMessageViewType::SystemMessage);
        engine::GameObject& cache = engine::GameObject::Create("cache", &canvas);
        // Views parked under an inactive parent are inactive too, whatever their own state.
        cache.SetActive(false);
        Factory->cacheParent = &cache;
        // Called once the templates and the cache parent are set.
        Factory->Init();

        engine::GameObject& tab = engine::GameObject::Create("ChatMessagesContent", &canvas);
        Content = &tab.AddComponent<ChatMessagesContent>();
        Content->scroll = _scroll;
        Content->chatContent = &rect;
    }

    engine::Application _application;
    // Declared after the application, so the hooks are destroyed before what they are hooked to.
    engine::CompositeDisposable _hooks;
    ScrollViewDynamic* _scroll = nullptr;
};

void OpenAndScrollFiveThousandMessages(benchmark::State& state)
{
    bench::QuietApplication();
    std::size_t mostShown = 0;
    int views = 0;
    double frameSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new tab for each iteration, built off the clock, so every run starts from the first
        // message with an empty pool.
        ChatTab tab;
        state.ResumeTiming();
        tab.Open();
        // A healthy run ends through AtEnd; the limit of 10,000 steps only stops a list that no
        // longer advances from looping for ever.
        for (int step = 0; step < 2 * MESSAGES && !tab.AtEnd(); ++step) {
            const auto start = std::chrono::steady_clock::now();
            tab.StepDown();
            // Timed by hand, apart from the benchmark's own clock, so that the per-frame figure
            // leaves out Open and its first frame.
            frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
            mostShown = std::max(mostShown, tab.Content->Items().size());
        }
        state.PauseTiming();
        if (!tab.AtEnd()) {
            state.SkipWithError("the wheel did not reach the last message");
            // SkipWithError only marks the run as failed; leaving the loop takes the break.
            break;
        }
        views = tab.Factory->CreatedViews();
        state.ResumeTiming();
    }
    // Frames are summed over the iterations and averaged by the library, while the frame time
    // below is already a mean over all frames. Views made is the last iteration's count, and most
    // shown the highest of any.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] = frames > 0 ? frameSeconds * 1e6 / frames : 0;
    state.counters["views_made"] = views;
    state.counters["most_shown"] = static_cast<double>(mostShown);
}

} // namespace

BENCHMARK(OpenAndScrollFiveThousandMessages)->Unit(benchmark::kMillisecond);
