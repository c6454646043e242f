/*
 * Shows one racing community's ranking as animated lanes and keeps two horizontally scrolled lists
 * in step. OnAwake binds the nodes that Init then fills: Init picks the layout, has CreateItem
 * make a lane per participant and collects the lanes in a shared list. Refresh walks that list,
 * starts each live lane from its stored position and saves where it will end, so it has to come
 * after the lanes are made. Scroll events end in OnScrolled, which copies the position to the
 * other list, while Update decides when the leading list gives up its lead.
 */
#include "UI/Screens/Rating/InternalRatingWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Rating/RacingInternalRatingItemView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// Adds just the components the node lacks, so a second call finds the same ones again. The content
// child is wired up only for a ScrollRect created here; one that was already on the node keeps its
// own content. Null means the layout has no such node.
engine::ScrollRect* LaneScrollOf(engine::GameObject& root, const char* name)
{
    engine::GameObject* view = WindowLayout::Node(root, name);
    if (view == nullptr) {
        return nullptr;
    }
    // A lane is far longer than the view that scrolls it: the view clips it to the window.
    if (view->GetComponent<engine::RectMask2D>() == nullptr) {
        view->AddComponent<engine::RectMask2D>();
    }
    engine::ScrollRect* scroll = view->GetComponent<engine::ScrollRect>();
    if (scroll == nullptr) {
        scroll = &view->AddComponent<engine::ScrollRect>();
        if (engine::GameObject* content = WindowLayout::Node(*view, "content")) {
            scroll->SetContent(&engine::RectTransform::Ensure(*content));
        }
    }
    return scroll;
}

// Asks the scroll for its content first and falls back to the child node named "content". A null
// result may be handed straight to CreateItem, which then makes no lane.
engine::GameObject* LaneContentOf(const engine::Handle<engine::ScrollRect>& scroll)
{
    if (!scroll) {
        return nullptr;
    }
    if (engine::RectTransform* content = scroll->Content()) {
        return &content->GetGameObject();
    }
    return WindowLayout::Node(scroll->GetGameObject(), "content");
}

// Axis 0 is the horizontal one. The width has to hold a whole lane, whose track ends at x 3330,
// inside the 3600 set here.
void SetLaneContentWidth(const engine::Handle<engine::ScrollRect>& scroll)
{
    if (engine::GameObject* content = LaneContentOf(scroll)) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*content);
        rect.SetSizeWithCurrentAnchors(0, RacingInternalRatingItemView::CONTENT_WIDTH);
    }
}

// Accepts a number only if it takes up the whole text: "1740" gives 1740, while an empty text,
// "1740px", "17.4" or a value too big for int gives nullopt.
std::optional<int> ReadLaneX(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Without a user the result is empty, which Init takes as a reason to show no own strip.
std::string InternalRatingPlayerUid() { return Game::User != nullptr ? Game::User->Uid() : std::string(); }

} // namespace

void InternalRatingWindow::Of(const RacingCommunity& community)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[InternalRatingWindow] The window did not open");
        return;
    }
    Of(*windows, community);
}

// Init runs on the window that ScreenChange returned, so a caller that gets a non-null pointer has
// a window already filled and running.
InternalRatingWindow* InternalRatingWindow::Of(WindowsController& windows, const RacingCommunity& community)
{
    InternalRatingWindow* window = windows.ScreenChange<InternalRatingWindow>();
    if (window == nullptr) {
        GameLogger::warning("[InternalRatingWindow] The window did not open");
        return nullptr;
    }
    window->Init(community);
    return window;
}

// Ends both scroll subscriptions together with the window. The handlers also hold a Handle, so one
// that still runs late finds no window and does nothing.
InternalRatingWindow::~InternalRatingWindow()
{
    _otherScrolled.Dispose();
    _myScrolled.Dispose();
}

void InternalRatingWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    cname = WindowLayout::TextAt(root, "cname");
    emblem = CommunityEmblemView::On(WindowLayout::Node(root, "emblem"));
    otherPlayerScroll = LaneScrollOf(root, "otherPlayerScroll");
    myScroll = LaneScrollOf(root, "myScroll");
    WindowLayout::AddCloser(*this);
}

// Expects a fresh window: lanes are appended to the collected list and the member list's height is
// raised relative to its current size, with nothing reset first.
void InternalRatingWindow::Init(const RacingCommunity& community)
{
    // The lanes keep shared ownership of the community, so a plain reference is not enough. If the
    // caller's object is already held by a shared_ptr, that very object is shared; otherwise
    // weak_from_this yields nothing and a copy is made to own.
    Community = community.weak_from_this().lock();
    if (Community == nullptr) {
        Community = std::make_shared<RacingCommunity>(community);
    }
    WindowLayout::SetText(cname, Community->Name);
    if (CommunityEmblemView* view = emblem.Get()) {
        try {
            _emblem = std::make_unique<CommunitiesEmblem>(
                Community->emblem.empty() ? std::nullopt : std::optional<std::string_view>(Community->emblem));
        } catch (const std::exception& error) {
            // A bad emblem from the server must not keep the ranking from showing.
            GameLogger::warning(std::string("[InternalRatingWindow] ") + error.what());
            _emblem = std::make_unique<CommunitiesEmblem>(std::nullopt);
        }
        // The view gets a bare pointer, and the window's own member keeps the emblem alive behind
        // it.
        view->Init(_emblem.get());
    }
    SetLaneContentWidth(myScroll);
    SetLaneContentWidth(otherPlayerScroll);

    const std::string me = InternalRatingPlayerUid();
    const auto& active = Community->ActiveParticipants;
    // The strip needs all three: the player's own community, a known player and the player's uid
    // among the active ones. A member who is not racing sees the plain list.
    const bool ownStrip = Community->IsCurrentUserCommunity() && !me.empty()
        && std::find(active.begin(), active.end(), me) != active.end();
    if (ownStrip && myScroll) {
        WindowLayout::SetActive(&myScroll->GetGameObject(), true);
        if (RacingInternalRatingItemView* lane = CreateItem(me, LaneContentOf(myScroll), myScroll.Get())) {
            myItemView = lane;
            all.emplace_back(lane);
        }
    } else {
        if (otherPlayerScroll) {
            engine::RectTransform& list = engine::RectTransform::Ensure(otherPlayerScroll->GetGameObject());
            // Only the height changes: a size delta of (1000, 500) becomes (1000, 685).
            list.SetSizeDelta({list.SizeDelta().x, list.SizeDelta().y + MY_STRIP_HEIGHT});
            engine::RectTransform& viewport = otherPlayerScroll->Viewport();
            if (&viewport != &list) {
                // The viewport fills its anchors, so the taller list shows more lanes.
                viewport.SetSizeDelta({0, 0});
                viewport.GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
            }
        }
        WindowLayout::SetActive(myScroll ? &myScroll->GetGameObject() : nullptr, false);
    }

    std::vector<std::shared_ptr<RacingParticipant>> others;
    for (const std::string& uid : active) {
        if (ownStrip && uid == me) {
            continue;
        }
        // Active uids without a participant record are left out here, so the comparison below can
        // use every pointer unchecked.
        if (auto participant = Community->GetUser(uid)) {
            others.push_back(std::move(participant));
        }
    }
    // Equal scores keep their order from the active list: A 300, B 500, C 300 comes out as B, A,
    // C.
    std::stable_sort(others.begin(), others.end(),
        [](const auto& left, const auto& right) { return left->GetScore() > right->GetScore(); });
    bool first = true;
    for (const auto& participant : others) {
        // Only the top scorer's run moves the list along.
        engine::ScrollRect* follow = first ? otherPlayerScroll.Get() : nullptr;
        if (RacingInternalRatingItemView* lane = CreateItem(participant->Uid, LaneContentOf(otherPlayerScroll), follow)) {
            all.emplace_back(lane);
            // Cleared only once a lane exists, so if the top scorer's lane cannot be made, the
            // next one drives the scroll instead.
            first = false;
        }
    }

    // The handlers capture this Handle rather than a bare this, so an event after the window's end
    // is ignored.
    engine::Handle<InternalRatingWindow> self(this);
    if (otherPlayerScroll) {
        _otherScrolled = otherPlayerScroll->OnValueChanged().Subscribe([self](engine::Vector2) {
            if (InternalRatingWindow* window = self.Get()) {
                window->OnScrolled(ScrollType::Other);
            }
        });
    }
    if (ownStrip && myScroll) {
        _myScrolled = myScroll->OnValueChanged().Subscribe([self](engine::Vector2) {
            if (InternalRatingWindow* window = self.Get()) {
                window->OnScrolled(ScrollType::My);
            }
        });
    }
    // Comes last because it runs over the lanes collected above.
    Refresh();
}

// Makes one lane under the content and starts nothing; Refresh does that later. All inputs are
// checked before anything is instantiated, so a null result leaves no half-made node behind.
RacingInternalRatingItemView* InternalRatingWindow::CreateItem(
    const std::string& uid, engine::GameObject* content, engine::ScrollRect* scroll)
{
    const std::shared_ptr<RacingParticipant> participant = Community != nullptr ? Community->GetUser(uid) : nullptr;
    const std::optional<engine::Template> layout = WindowTemplates::Load(LANE_PATH);
    if (content == nullptr || participant == nullptr || !layout) {
        return nullptr;
    }
    // Read before the new node is added, so the first lane gets index 0. With lanes 120 high, the
    // third has index 2, sits at y -240 and needs a content height of at least 360. The content is
    // only ever enlarged here.
    const std::size_t index = content->ChildCount();
    engine::GameObject& node = layout->Instantiate(content);
    // Lanes stack downwards in the order they are made; the content grows to hold them.
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    const float height = rect.Size().y;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -height * static_cast<float>(index)});
    engine::RectTransform& holder = engine::RectTransform::Ensure(*content);
    if (holder.Size().y < height * static_cast<float>(index + 1)) {
        holder.SetSizeWithCurrentAnchors(1, height * static_cast<float>(index + 1));
    }
    RacingInternalRatingItemView* lane = RacingInternalRatingItemView::On(&node);
    lane->Init(Community, participant, scroll);
    return lane;
}

// The lanes report their end positions as soon as they start, so those are saved without waiting
// for the runs. Without a user the lanes still run, from the start of the track, and nothing is
// stored.
void InternalRatingWindow::Refresh()
{
    if (Community == nullptr) {
        return;
    }
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    std::map<std::string, std::string> stored;
    if (settings != nullptr) {
        const auto found = settings->lastRacingInternalPositions.find(Community->Cid);
        if (found != settings->lastRacingInternalPositions.end()) {
            for (const std::string& entry : found->second) {
                const auto colon = entry.find(':');
                // An entry counts only with exactly one colon: "u7:1740" stores 1740 under u7,
                // "a:b:5" is skipped. If a uid occurs twice, the later entry wins.
                if (colon != std::string::npos && entry.find(':', colon + 1) == std::string::npos) {
                    stored.insert_or_assign(entry.substr(0, colon), entry.substr(colon + 1));
                }
            }
        }
    }
    std::vector<std::string> positions;
    for (const auto& handle : all) {
        RacingInternalRatingItemView* lane = handle.Get();
        if (lane == nullptr) {
            continue;
        }
        const auto at = stored.find(lane->Uid());
        // A missing or unreadable position becomes 0, which the lane itself moves up to START_X.
        const int from = at != stored.end() ? ReadLaneX(at->second).value_or(0) : 0;
        const int end = lane->Refresh(static_cast<float>(from));
        positions.push_back(lane->Uid() + ":" + std::to_string(end));
    }
    if (settings != nullptr) {
        settings->SaveLastRacingInternalPositions(Community->Cid, positions);
    }
}

// Copies the normalised position, so the lists agree even if their views differ in width. The list
// that moved first leads: events from the other one are ignored until Update releases the lead.
// With fewer than two lanes there is nothing to keep in step.
void InternalRatingWindow::OnScrolled(ScrollType from)
{
    const ScrollType other = from == ScrollType::My ? ScrollType::Other : ScrollType::My;
    if (all.size() < 2 || _wasScrolledOnThisFrame || _lastScrollType == other || !myScroll || !otherPlayerScroll) {
        return;
    }
    engine::ScrollRect& source = from == ScrollType::My ? *myScroll : *otherPlayerScroll;
    engine::ScrollRect& target = from == ScrollType::My ? *otherPlayerScroll : *myScroll;
    target.SetHorizontalNormalizedPosition(source.HorizontalNormalizedPosition());
    _wasScrolledOnThisFrame = true;
    _lastScrollType = from;
}

void InternalRatingWindow::Update()
{
    AbstractWindow::Update();
    // The lead outlasts the frame of the scroll: the first Update clears the flag only, and the
    // next one resets the leader if no scroll was copied in between. Resetting both at once would
    // let a late event from the other list take over mid-drag.
    if (_wasScrolledOnThisFrame) {
        _wasScrolledOnThisFrame = false;
    } else {
        _lastScrollType = ScrollType::None;
    }
}
