/*
 * Shows what the viewing player may do with one community member and carries it out. Setup wires
 * the three buttons once; their handlers read Participant at the time of the tap, so Init can
 * point the same bubble at another member without new wiring. Init also sets the button states
 * from the viewer's rights, places the bubble by the member's row and starts a watch for presses
 * outside. Hide ends that watch, and a later Init starts a new one.
 */
#include "UI/Screens/Community/CommunityEditParticipantBubbleView.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <exception>
#include <utility>

CommunityEditParticipantBubbleView* CommunityEditParticipantBubbleView::On(engine::GameObject* node, CommunityWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& bubble = node->AddComponent<CommunityEditParticipantBubbleView>();
    bubble.window = window;
    bubble.Setup();
    return &bubble;
}

void CommunityEditParticipantBubbleView::Setup()
{
    engine::GameObject& root = GetGameObject();
    userView = CommunityParticipantContent::PlayerCard(WindowLayout::Node(root, "userView"));
    btnEdit = WindowLayout::ButtonAt(root, "btnEdit");
    btnVisit = WindowLayout::ButtonAt(root, "btnVisit");
    btnKick = WindowLayout::ButtonAt(root, "btnKick");
    online = WindowLayout::Node(root, "online");
    if (ButtonText* edit = btnEdit.Get()) {
        edit->SetText(Utils::Localize("community_party_edit"));
        _clicks.Add(edit->onClick().Subscribe([this](engine::Unit) {
            if (window != nullptr && Participant != nullptr) {
                window->ShowRoles(Participant);
            }
            Hide();
        }));
    }
    if (ButtonText* visit = btnVisit.Get()) {
        visit->SetText(Utils::Localize("community_party_visit"));
        _clicks.Add(visit->onClick().Subscribe([this](engine::Unit) {
            // The member is kept in a local shared pointer before the window closes; after Close
            // the handler uses no field of the bubble.
            const std::shared_ptr<UserData> member = Participant != nullptr ? Participant->User() : nullptr;
            if (window != nullptr) {
                window->Close();
            }
            if (Game* game = Game::Instance(); game != nullptr && member != nullptr) {
                game->GoToUserFarm(member.get()).Done([] {}, [](const std::exception_ptr&) {});
            }
        }));
    }
    if (ButtonText* kick = btnKick.Get()) {
        kick->SetText(Utils::Localize("community_party_set_lock"));
        kick->SetOnDoubleClick(
            [this] {
                UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
                if (communities == nullptr || Participant == nullptr) {
                    return;
                }
                // The reply can arrive after the bubble is destroyed, hence the handle. A failed
                // request leaves the bubble open.
                engine::Handle<CommunityEditParticipantBubbleView> self(this);
                communities->SetParticipantRole(*Participant, CommunityParticipantRole::ROLE_REMOVED)
                    .Done(
                        [self] {
                            if (CommunityEditParticipantBubbleView* bubble = self.Get()) {
                                bubble->Hide();
                            }
                        },
                        [](const std::exception_ptr&) {});
            },
            Utils::Localize("second_tap_to_continue"));
    }
}

void CommunityEditParticipantBubbleView::Init(std::shared_ptr<CommunityParticipant> participant, engine::RectTransform& rect)
{
    Participant = std::move(participant);
    GetGameObject().SetActive(true);
    if (Participant == nullptr) {
        return;
    }
    const UserCommunity* community = Participant->Community;
    // The viewer's own entry in the same community decides the rights; without one, edit and kick
    // are disabled.
    const std::shared_ptr<CommunityParticipant> me
        = community != nullptr && Game::User != nullptr ? community->GetParticipantByUid(Game::User->Uid()) : nullptr;
    const std::shared_ptr<UserData> member = Participant->User();
    const bool isPlayer = Game::User != nullptr && Participant->Uid() == Game::User->Uid();
    if (ButtonText* edit = btnEdit.Get()) {
        edit->SetButtonEnabled(me != nullptr && me->CanChangeRole(Participant->Role));
    }
    if (ButtonText* visit = btnVisit.Get()) {
        // No visit to oneself, to a member without user data or to a fake user.
        visit->SetButtonEnabled(!isPlayer && member != nullptr && !member->IsFake());
    }
    if (ButtonText* kick = btnKick.Get()) {
        kick->SetButtonEnabled(me != nullptr && me->CanKick(Participant->Role));
    }
    PlaceBeside(rect);
    if (UserView* card = userView.Get()) {
        card->Init(member, UserView::UserDisplayOptions::All);
    }
    UpdateOnline(member.get());
    // Init on an open bubble keeps the running watch instead of starting a second one.
    if (_watching) {
        return;
    }
    _watching = true;
    _outsideWatch = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        &engine::RectTransform::Ensure(GetGameObject()), nullptr, [this] { Hide(); });
}

void CommunityEditParticipantBubbleView::PlaceBeside(const engine::RectTransform& row)
{
    // Level with the row's top, so the first rows leave the window's title
    // clear, and lifted where the last rows would push it out of the frame.
    engine::Transform& transform = GetGameObject().GetTransform();
    // The move to the row comes first, because the world corners read below must be measured from
    // there.
    transform.SetPosition(row.GetGameObject().GetTransform().Position());
    const engine::RectTransform& own = engine::RectTransform::Ensure(GetGameObject());
    // Corner 1 is the top left, corner 0 the bottom left, and a negative shift moves down. With
    // the row's top at 440, the bubble's top at 500 and bottom at 200, and the frame's bottom at
    // 180, the shift of -60 would put the bubble's bottom at 140. The larger value, 180 - 200 =
    // -20, wins and the bubble ends on the frame's bottom.
    float shift = row.WorldCorners()[1].y - own.WorldCorners()[1].y;
    if (engine::GameObject* parent = GetGameObject().Parent()) {
        const float frameBottom = engine::RectTransform::Ensure(*parent).WorldCorners()[0].y;
        shift = std::max(shift, frameBottom - own.WorldCorners()[0].y);
    }
    engine::Vector3 position = transform.Position();
    position.y += shift;
    transform.SetPosition(position);
}

void CommunityEditParticipantBubbleView::UpdateOnline(const UserData* user)
{
    const std::int64_t last = user != nullptr ? user->LastWasOnline : 0;
    // A time below 1, also used for a missing user, counts as online. The limit is inclusive: with
    // Now at 1000, a last time of 700 is shown as online and 699 is not.
    _onlineShown = last < 1 || GameTime::Now() - last <= OFFLINE_INTERVAL;
    if (engine::GameObject* mark = online.Get()) {
        Utils::SetEnabled(mark, _onlineShown);
    }
}

// Clearing _watching lets the next Init subscribe again; otherwise a reopened bubble would ignore
// presses outside it.
void CommunityEditParticipantBubbleView::Hide()
{
    _outsideWatch.Dispose();
    _watching = false;
    GetGameObject().SetActive(false);
}

// A bubble destroyed while open still has its watch running, and that callback holds this, so both
// are disposed.
void CommunityEditParticipantBubbleView::OnDestroy()
{
    _clicks.Dispose();
    _outsideWatch.Dispose();
}
