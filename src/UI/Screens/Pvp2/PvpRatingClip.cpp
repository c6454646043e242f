/*
 * Fills the contest track with player rows and keeps them current, the own player's row in one
 * scroll list and the others in a second. On finds or builds the component on a scene node and
 * ties the sideways scrolling of the two lists together. The window handle has to be set before
 * Init, which builds the rows a single time from the window's offer. After that Refresh adds rows
 * for newcomers and reorders them, while OnTimer only refreshes rows that exist. RatingItems,
 * keyed by player, is the state these steps share.
 */
#include "UI/Screens/Pvp2/PvpRatingClip.h"

#include "UI/Screens/Pvp2/PvpRatingItemView.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/UserData.h"

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollRect.h"

namespace {

constexpr const char* ROW_PATH = "Windows/PvpRatingItemView";

engine::GameObject* ContentOf(const engine::Handle<engine::ScrollRect>& scroll)
{
    return scroll ? WindowLayout::Node(scroll->GetGameObject(), "content") : nullptr;
}

// The key of a row in RatingItems. A player without user data is keyed by number instead: Id 7
// gives "#7".
std::string UidOf(const UserPVPPlayer& player) { return player.User != nullptr ? player.User->Uid() : "#" + std::to_string(player.Id); }

} // namespace

PvpRatingClip* PvpRatingClip::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<PvpRatingClip>()) {
        return made;
    }
    auto& clip = node->AddComponent<PvpRatingClip>();
    const auto scrollOf = [node](const char* name) -> engine::ScrollRect* {
        engine::GameObject* view = WindowLayout::Node(*node, name);
        if (view == nullptr) {
            return nullptr;
        }
        engine::ScrollRect* scroll = view->GetComponent<engine::ScrollRect>();
        return scroll != nullptr ? scroll : &view->AddComponent<engine::ScrollRect>();
    };
    clip.otherPlayerScroll = scrollOf("otherPlayerScroll");
    clip.myScroll = scrollOf("myScroll");
    // Either list moved sideways moves the other with it.
    if (clip.otherPlayerScroll && clip.myScroll) {
        engine::Handle<engine::ScrollRect> other = clip.otherPlayerScroll;
        engine::Handle<engine::ScrollRect> mine = clip.myScroll;
        clip._otherScrolled = other->OnValueChanged().Subscribe([mine, other](engine::Vector2) {
            // The comparison ends the echo between the two subscriptions. If the other list moves
            // to 0.4, mine is set to 0.4, and a change event raised by that finds both positions
            // equal and sets nothing back.
            if (mine && other && mine->HorizontalNormalizedPosition() != other->HorizontalNormalizedPosition()) {
                mine->SetHorizontalNormalizedPosition(other->HorizontalNormalizedPosition());
            }
        });
        clip._myScrolled = mine->OnValueChanged().Subscribe([mine, other](engine::Vector2) {
            if (mine && other && mine->HorizontalNormalizedPosition() != other->HorizontalNormalizedPosition()) {
                other->SetHorizontalNormalizedPosition(mine->HorizontalNormalizedPosition());
            }
        });
    }
    return &clip;
}

PvpRatingClip::~PvpRatingClip()
{
    _otherScrolled.Dispose();
    _myScrolled.Dispose();
}

// Returns null and stores nothing when the list's content, the row layout or the window is
// missing. The player must not be null, because its key is read without a check.
PvpRatingItemView* PvpRatingClip::MakeRow(const std::shared_ptr<UserPVPPlayer>& player, bool own)
{
    engine::GameObject* content = ContentOf(own ? myScroll : otherPlayerScroll);
    PvpRatingWindow* owner = window.Get();
    const std::optional<engine::Template> layout = WindowTemplates::Load(ROW_PATH);
    if (content == nullptr || !layout || owner == nullptr) {
        return nullptr;
    }
    PvpRatingItemView* row = PvpRatingItemView::On(&layout->Instantiate(content));
    // The row keeps the callback for its whole life, so it captures a handle: a landing reported
    // after the window is gone is dropped.
    engine::Handle<PvpRatingWindow> target(owner);
    row->Init(player, owner->PvpOffer,
        [target](const std::shared_ptr<UserPVPPlayer>& landed) {
            if (PvpRatingWindow* rating = target.Get()) {
                rating->onAirshipComplete(landed);
            }
        },
        own ? this : nullptr);
    RatingItems[UidOf(*player)] = row;
    return row;
}

void PvpRatingClip::Init()
{
    PvpRatingWindow* owner = window.Get();
    if (inited || owner == nullptr || owner->PvpOffer == nullptr) {
        return;
    }
    // Set only once the window and its offer are there, so a call that comes too early leaves the
    // way open for a later one.
    inited = true;
    const std::shared_ptr<UserPVPPlayer> own = owner->PvpOffer->CurrentPlayer();
    if (own != nullptr) {
        MakeRow(own, true);
    }
    for (const auto& player : owner->PvpOffer->Players) {
        if (player != nullptr && player != own) {
            MakeRow(player, false);
        }
    }
}

void PvpRatingClip::Refresh()
{
    PvpRatingWindow* owner = window.Get();
    if (!inited || owner == nullptr || owner->PvpOffer == nullptr) {
        return;
    }
    for (const auto& player : owner->PvpOffer->Players) {
        if (player == nullptr) {
            continue;
        }
        auto found = RatingItems.find(UidOf(*player));
        // A newcomer has no entry, and a destroyed row leaves an empty handle. Both get a new row,
        // which MakeRow stores under the same key.
        if (found == RatingItems.end() || !found->second) {
            MakeRow(player, false);
        } else {
            found->second->Refresh();
        }
    }
    for (auto& [uid, row] : RatingItems) {
        if (row) {
            row->GetGameObject().SetSiblingIndex(row->curPos);
        }
    }
}

void PvpRatingClip::OnTimer()
{
    for (auto& [uid, row] : RatingItems) {
        if (row) {
            row->Refresh();
        }
    }
}
