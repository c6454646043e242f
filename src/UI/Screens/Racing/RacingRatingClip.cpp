/*
 * Builds the racing track from templates and keeps its three scroll areas in step. On finds the
 * areas, Init adds the lanes with their emblems, and Refresh starts each lane's run and saves the
 * end positions in the user's settings. Init sets the opening scroll position before it subscribes
 * the handlers that copy movement between the areas. Those handlers share a frame flag and a
 * leading side with Update, which keep one area's move from bouncing back.
 */
#include "UI/Screens/Racing/RacingRatingClip.h"

#include "Game.h"
#include "Static/Racing/RacingLeague.h"
#include "UI/Screens/Racing/RacingCommunityEmblemPlace.h"
#include "UI/Screens/Racing/RacingRatingItemView.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// A scroll already on the node keeps its content and mask; a missing one is added together with
// both. The two directions are set in either case.
engine::ScrollRect* ScrollAt(engine::GameObject& root, std::string_view name, bool horizontal, bool vertical)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* scroll = node->GetComponent<engine::ScrollRect>();
    if (scroll == nullptr) {
        scroll = &node->AddComponent<engine::ScrollRect>();
        if (engine::GameObject* content = WindowLayout::Node(*node, "content")) {
            scroll->SetContent(&engine::RectTransform::Ensure(*content));
        }
        node->AddComponent<engine::RectMask2D>();
    }
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(vertical);
    return scroll;
}

// Falls back to the scroll's own node when it has no content, so lanes and emblems still get a
// parent.
engine::GameObject* ContentOf(engine::ScrollRect* scroll)
{
    if (scroll == nullptr) {
        return nullptr;
    }
    return scroll->Content() != nullptr ? &scroll->Content()->GetGameObject() : &scroll->GetGameObject();
}

void SetContentWidth(engine::ScrollRect* scroll, float width)
{
    if (scroll != nullptr && scroll->Content() != nullptr) {
        scroll->Content()->SetSizeDelta({width, scroll->Content()->SizeDelta().y});
    }
}

UserSettings* TrackSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

RacingRatingClip* RacingRatingClip::On(engine::GameObject* node, RacingWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& clip = node->AddComponent<RacingRatingClip>();
    clip.window = window;
    clip.otherPlayerScroll = ScrollAt(*node, "otherPlayerScroll", true, true);
    clip.emblemsScroll = ScrollAt(*node, "emblemsScroll", false, true);
    clip.myScroll = ScrollAt(*node, "myScroll", true, false);
    clip.myEmblemNode = WindowLayout::Node(*node, "myEmblem");
    return &clip;
}

float RacingRatingClip::GetItemWidth(int thresholdsCount) { return RacingRatingItemView::GetItemWidth(thresholdsCount); }

RacingThresholds RacingRatingClip::CurrentThresholds() const
{
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    const RacingLeague* league = racing != nullptr ? racing->League() : nullptr;
    // A league whose list is shorter than the community's size has none:
    // the lanes then run without markers.
    const RacingThresholds* found =
        league != nullptr ? league->GetThresholdsByUsersCount(static_cast<int>(racing->ActiveParticipants.size())) : nullptr;
    return found != nullptr ? *found : RacingThresholds{};
}

// Places count from 0 at the top. With a template 100 high, place 2 sits at y -200 and the content
// grows to at least 300; it is not shrunk here. Null without the template or a parent.
RacingRatingItemView* RacingRatingClip::AddLane(engine::ScrollRect* scroll, int place, float width)
{
    const std::optional<engine::Template> made = WindowTemplates::Load(LANE_TEMPLATE);
    engine::GameObject* parent = ContentOf(scroll);
    if (!made || parent == nullptr) {
        return nullptr;
    }
    engine::GameObject& node = made->Instantiate(parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    rect.SetAnchoredPosition({0, -rect.SizeDelta().y * static_cast<float>(place)});
    if (scroll->Content() != nullptr) {
        const float height = rect.SizeDelta().y * static_cast<float>(place + 1);
        if (scroll->Content()->SizeDelta().y < height) {
            scroll->Content()->SetSizeDelta({scroll->Content()->SizeDelta().x, height});
        }
    }
    return RacingRatingItemView::On(&node);
}

RacingCommunityEmblemPlace* RacingRatingClip::AddEmblem(engine::GameObject* parent, int row)
{
    const std::optional<engine::Template> made = WindowTemplates::Load(RacingCommunityEmblemPlace::TEMPLATE);
    if (!made || parent == nullptr) {
        return nullptr;
    }
    engine::GameObject& node = made->Instantiate(parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetAnchoredPosition({0, -rect.SizeDelta().y * static_cast<float>(row)});
    return RacingCommunityEmblemPlace::On(&node);
}

// Runs after the new lane is pushed to OtherCommunities, because the row height is read from the
// last lane there. With lanes 100 high and emblems 80, row 2 goes to y -200 and the column grows
// to 300.
void RacingRatingClip::AddOtherEmblem(const std::shared_ptr<RacingCommunity>& community)
{
    engine::GameObject* column = ContentOf(emblemsScroll.Get());
    // The emblems keep step with the lanes beside them.
    const int row = static_cast<int>(OtherEmblems.size());
    RacingCommunityEmblemPlace* place = AddEmblem(column, row);
    if (place == nullptr) {
        return;
    }
    const float laneHeight = OtherCommunities.empty() ? 0.0f : engine::RectTransform::Ensure(OtherCommunities.back()->GetGameObject()).SizeDelta().y;
    engine::RectTransform& rect = engine::RectTransform::Ensure(place->GetGameObject());
    if (laneHeight > 0) {
        rect.SetAnchoredPosition({0, -laneHeight * static_cast<float>(row)});
    }
    if (emblemsScroll && emblemsScroll->Content() != nullptr) {
        const float height = std::max(laneHeight, rect.SizeDelta().y) * static_cast<float>(row + 1);
        if (emblemsScroll->Content()->SizeDelta().y < height) {
            emblemsScroll->Content()->SetSizeDelta({emblemsScroll->Content()->SizeDelta().x, height});
        }
    }
    place->Init(community, otherPlayerScroll.Get());
    OtherEmblems.emplace_back(place);
}

void RacingRatingClip::Init()
{
    if (inited) {
        Refresh();
        return;
    }
    inited = true;
    UserGlobalRacing* model = Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr;
    if (model == nullptr) {
        return;
    }
    const RacingThresholds thresholds = CurrentThresholds();
    std::vector<engine::Promise<>> loads;
    // The lanes and both contents share this width, which the copying of normalised positions
    // between the two scrolls relies on.
    const float width = GetItemWidth(static_cast<int>(thresholds.All.size())) + CONTENT_MARGIN;
    const std::shared_ptr<RacingCommunity> mine = model->MyRacingCommunity();
    if (mine != nullptr) {
        MyCommunityClip = AddLane(myScroll.Get(), 0, width);
        if (MyCommunityClip) {
            loads.push_back(MyCommunityClip->Init(mine, thresholds, true));
        }
        myEmblem = AddEmblem(myEmblemNode.Get(), 0);
        if (myEmblem) {
            myEmblem->Init(mine, nullptr);
        }
    }
    SetContentWidth(myScroll.Get(), width);
    SetContentWidth(otherPlayerScroll.Get(), width);
    for (const auto& community : model->SortedAll()) {
        // The player's community is left out by its Cid, as it goes to the top lane. Places count
        // the lanes added, so a skipped entry leaves no gap.
        if (community == nullptr || community->Name.empty() || (mine != nullptr && community->Cid == mine->Cid)) {
            continue;
        }
        if (RacingRatingItemView* lane = AddLane(otherPlayerScroll.Get(), static_cast<int>(OtherCommunities.size()), width)) {
            loads.push_back(lane->Init(community, thresholds, false));
            OtherCommunities.emplace_back(lane);
            AddOtherEmblem(community);
        }
    }
    if (OtherCommunities.empty() && otherPlayerScroll) {
        WindowLayout::SetActive(&otherPlayerScroll->GetGameObject(), false);
    }
    Refresh();
    float start = 0;
    if (myScroll) {
        const float viewWidth = myScroll->Viewport().SizeDelta().x;
        const float range = myScroll->Content() != nullptr ? myScroll->Content()->SizeDelta().x - viewWidth : 0.0f;
        const UserSettings* settings = TrackSettings();
        const int stored = settings != nullptr ? settings->LastRacingPositions().front() : 0;
        // Puts the stored x in the middle of the view, as a fraction of the distance the content
        // can travel. With a view of 600, a content of 2600 and an x of 1000 this is (1000 - 300)
        // / 2000 = 0.35. A content no wider than the view gives 0 and avoids dividing by zero.
        start = range > 0 ? (static_cast<float>(stored) - viewWidth * 0.5f) / range : 0.0f;
    }
    // The callback may outlive the clip, so it holds a handle and gives up when the clip is gone.
    const engine::Handle<RacingRatingClip> self(this);
    engine::Promise<>::All(loads).Then([self, start] {
        RacingRatingClip* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (live->otherPlayerScroll) {
            live->otherPlayerScroll->SetHorizontalNormalizedPosition(start);
        }
        if (live->myScroll) {
            live->myScroll->SetHorizontalNormalizedPosition(start);
        }
        // Linked last, so the two positions set above find none of this clip's handlers
        // subscribed.
        live->LinkScrolls();
    });
}

// Slot 0 is read for the player's lane and slot k + 1 for other lane k. A place beyond the saved
// list starts from 0, which the lane then raises to its own START_X.
void RacingRatingClip::Refresh()
{
    UserSettings* settings = TrackSettings();
    const std::vector<int> stored = settings != nullptr ? settings->LastRacingPositions() : std::vector<int>{0};
    const auto startOf = [&stored](std::size_t place) { return place < stored.size() ? stored[place] : 0; };
    std::vector<int> positions;
    if (MyCommunityClip) {
        // Only this lane gets a scroll to pull along; the other lanes' area follows through
        // OnMyMoved once the scrolls are linked.
        positions.push_back(MyCommunityClip->Refresh(startOf(0), myScroll.Get()));
    }
    for (std::size_t k = 0; k < OtherCommunities.size(); ++k) {
        if (OtherCommunities[k]) {
            positions.push_back(OtherCommunities[k]->Refresh(startOf(k + 1), nullptr));
        }
    }
    // A showing without lanes saves nothing, so the earlier positions stay.
    if (settings != nullptr && !positions.empty()) {
        settings->SetLastRacingPositions(positions);
    }
}

void RacingRatingClip::LinkScrolls()
{
    const engine::Handle<RacingRatingClip> self(this);
    const auto other = [self](engine::Vector2) {
        if (RacingRatingClip* live = self.Get()) {
            live->OnOtherMoved();
        }
    };
    if (otherPlayerScroll) {
        _links.Add(otherPlayerScroll->OnValueChanged().Subscribe(other));
    }
    // The emblem column shares the lanes' handler, which reads the lanes' scroll, so moving the
    // column by itself sets it back to their vertical position.
    if (emblemsScroll) {
        _links.Add(emblemsScroll->OnValueChanged().Subscribe(other));
    }
    if (myScroll) {
        _links.Add(myScroll->OnValueChanged().Subscribe([self](engine::Vector2) {
            if (RacingRatingClip* live = self.Get()) {
                live->OnMyMoved();
            }
        }));
    }
}

void RacingRatingClip::OnOtherMoved()
{
    if (OtherCommunities.empty() || _wasScrolledOnThisFrame || _lastScrollType == ScrollType::My || !otherPlayerScroll) {
        return;
    }
    // Both marks are set before any position is written, since a write may raise the other
    // scroll's change event and call back into these handlers.
    _wasScrolledOnThisFrame = true;
    _lastScrollType = ScrollType::Other;
    if (emblemsScroll) {
        emblemsScroll->SetVerticalNormalizedPosition(otherPlayerScroll->VerticalNormalizedPosition());
    }
    if (myScroll) {
        myScroll->SetHorizontalNormalizedPosition(otherPlayerScroll->HorizontalNormalizedPosition());
    }
}

// The counterpart of OnOtherMoved. Only the horizontal position is passed on, as the player's area
// does not scroll vertically.
void RacingRatingClip::OnMyMoved()
{
    if (OtherCommunities.empty() || _wasScrolledOnThisFrame || _lastScrollType == ScrollType::Other || !myScroll) {
        return;
    }
    _wasScrolledOnThisFrame = true;
    _lastScrollType = ScrollType::My;
    if (otherPlayerScroll) {
        otherPlayerScroll->SetHorizontalNormalizedPosition(myScroll->HorizontalNormalizedPosition());
    }
}

// Frees the leading side in two steps: the first Update after a move clears the frame flag, and
// the next one without a new move clears the side. An echo that comes a frame late is thus still
// stopped by the side check.
void RacingRatingClip::Update()
{
    if (_wasScrolledOnThisFrame) {
        _wasScrolledOnThisFrame = false;
    } else {
        _lastScrollType = ScrollType::None;
    }
}

void RacingRatingClip::OnDestroy() { _links.Dispose(); }
