/*
 * Lets the player change or remove one member's role. Setup binds the nodes and buttons once, and
 * Init then loads a member, greys what the player may not do and selects the current role. Taps on
 * the rows only move selectedRole; nothing is sent until save or kick passes a role to
 * SetPartyRole, after which Back returns to the community info.
 */
#include "UI/Screens/Community/CommunityRolesView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/Screens/Community/CommunityRoleView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Community/InfoScreenCommunityExtensions.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

void RolesViewSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

} // namespace

CommunityRolesView* CommunityRolesView::On(engine::GameObject* node, CommunityWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityRolesView>();
    view.window = window;
    view.Setup();
    return &view;
}

void CommunityRolesView::Setup()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    title2 = WindowLayout::TextAt(root, "title2");
    btnKick = WindowLayout::ButtonAt(root, "btnKick");
    btnBack = WindowLayout::ButtonAt(root, "btnBack");
    btnSave = WindowLayout::ButtonAt(root, "btnSave");
    // Made without a button, so tapping the card here does not open the member bubble.
    participantContent = CommunityParticipantContent::On(WindowLayout::Node(root, "participantContent"), false);
    WindowLayout::SetText(title, Utils::Localize("community_roles_title"));
    WindowLayout::SetText(title2, Utils::Localize("community_roles_title2"));
    if (engine::GameObject* list = WindowLayout::Node(root, "roles")) {
        // Roles are numbered by the order of the child nodes, starting at 1: the third child
        // becomes role 3 and sits at roles[2]. Reordering the nodes in the layout would change
        // which role each row gives.
        int role = 1;
        for (engine::GameObject* node : list->Children()) {
            CommunityRoleView* view = CommunityRoleView::On(node, this);
            view->Init(role++);
            roles.emplace_back(view);
        }
    }
    if (ButtonText* kick = btnKick.Get()) {
        kick->SetText(Utils::Localize("community_party_set_lock"));
        _clicks.Add(kick->onClick().Subscribe([this](engine::Unit) {
            RolesViewSound();
            // A removal is sent as a change to ROLE_REMOVED through the same path as a save. The
            // empty handlers ignore the outcome, and Back runs at once without waiting for it.
            SetPartyRole(static_cast<int>(CommunityParticipantRole::ROLE_REMOVED)).Done([] {}, [](const std::exception_ptr&) {});
            Back();
        }));
    }
    if (ButtonText* back = btnBack.Get()) {
        back->SetText(Utils::Localize("back"));
        _clicks.Add(back->onClick().Subscribe([this](engine::Unit) {
            RolesViewSound();
            Back();
        }));
    }
    if (ButtonText* save = btnSave.Get()) {
        save->SetText(Utils::Localize("save"));
        _clicks.Add(save->onClick().Subscribe([this](engine::Unit) { OnSave(); }));
    }
}

// Called for each member shown, after Setup. A null participant is stored and the rest is skipped;
// SetPartyRole then rejects and Back does nothing.
void CommunityRolesView::Init(std::shared_ptr<CommunityParticipant> participant)
{
    Participant = std::move(participant);
    if (Participant == nullptr) {
        return;
    }
    if (CommunityParticipantContent* shown = participantContent.Get()) {
        shown->SetData(Participant);
    }
    // The player's rights come from their own entry in this member's community. If there is none,
    // me stays null and every role row and the kick button are disabled.
    const UserCommunity* community = Participant->Community;
    const std::shared_ptr<CommunityParticipant> me
        = community != nullptr && Game::User != nullptr ? community->GetParticipantByUid(Game::User->Uid()) : nullptr;
    for (std::size_t k = 0; k < roles.size(); ++k) {
        if (CommunityRoleView* view = roles[k].Get()) {
            // Both ends of the change are checked: the role the member has now and the role this
            // row would give. For k = 2 the second check asks about role 3.
            const bool allowed = me != nullptr && me->CanChangeRole(Participant->Role)
                && me->CanChangeRole(static_cast<CommunityParticipantRole>(k + 1));
            Utils::SetEnabled(&view->GetGameObject(), allowed, true);
        }
    }
    if (ButtonText* kick = btnKick.Get()) {
        kick->SetButtonEnabled(me != nullptr && me->CanKick(Participant->Role));
    }
    // Starting from the member's present role means that a save without another choice sends no
    // request.
    OnSelectRole(static_cast<int>(Participant->Role));
}

// Reached from a row's tap and from Init. Going through all the rows clears the former mark as it
// sets the new one; a role that matches no row leaves them all unchecked.
void CommunityRolesView::OnSelectRole(int role)
{
    selectedRole = role;
    for (const auto& handle : roles) {
        if (CommunityRoleView* view = handle.Get()) {
            view->SetCheck(view->Role == role);
        }
    }
}

// Any role but the leader's is saved straight away. The leader's role is saved only from the
// callback given to the question, and not at all when there is no windows controller to ask with.
void CommunityRolesView::OnSave()
{
    if (selectedRole != static_cast<int>(CommunityParticipantRole::ROLE_LEADER)) {
        Save();
        return;
    }
    if (WindowsController* windows = window != nullptr ? window->Windows() : Game::Windows()) {
        // The answer comes later, when this view may already be gone, so the callback holds a
        // handle and checks it instead of capturing this.
        engine::Handle<CommunityRolesView> self(this);
        InfoScreenCommunityExtensions::OfQuestion(*windows, "attention", "set_main_role_attention", [self] {
            if (CommunityRolesView* view = self.Get()) {
                view->Save();
            }
        });
    }
}

// Leaves the view as soon as the request is started; its result is not shown here.
void CommunityRolesView::Save()
{
    RolesViewSound();
    SetPartyRole(selectedRole).Done([] {}, [](const std::exception_ptr&) {});
    Back();
}

// Rejects when there is no member or no user model, and resolves without a request when the member
// already has the role. Otherwise the model makes the change and its promise is passed on.
engine::Promise<void> CommunityRolesView::SetPartyRole(int role)
{
    UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    if (Participant == nullptr || communities == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    if (role == static_cast<int>(Participant->Role)) {
        return engine::Promise<void>::Resolved();
    }
    return communities->SetParticipantRole(*Participant, static_cast<CommunityParticipantRole>(role));
}

// Finds the shared owner by comparing addresses, first among all known communities and then with
// the player's own. Building a new shared_ptr from the plain pointer instead would give the object
// a second owner and delete it twice. If neither matches, the view stays open.
void CommunityRolesView::Back()
{
    UserCommunity* community = Participant != nullptr ? Participant->Community : nullptr;
    if (window == nullptr || community == nullptr) {
        return;
    }
    // The member keeps a plain pointer; the window wants the shared community.
    for (const auto& shared : UserCommunities::All()) {
        if (shared.get() == community) {
            window->ShowCommunityInfo(shared);
            return;
        }
    }
    const UserCommunities* mine = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    if (mine != nullptr && mine->Community().get() == community) {
        window->ShowCommunityInfo(mine->Community());
    }
}

// The button handlers capture this and have to end with the view.
void CommunityRolesView::OnDestroy() { _clicks.Dispose(); }
