/*
 * Builds and fills a member row. On wires the node's children into handles, and SetData then shows
 * one participant and, on a row with a button, makes a tap call ShowBubble. ShowBubble finds the
 * community window and hands its bubble the participant kept by the last SetData, with the row's
 * own rectangle.
 */
#include "UI/Screens/Community/CommunityParticipantContent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Community/CommunityEditParticipantBubbleView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

CommunityParticipantContent* CommunityParticipantContent::On(engine::GameObject* node, bool withButton)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<CommunityParticipantContent>();
    row.userView = PlayerCard(WindowLayout::Node(*node, "userView"));
    row.role = WindowLayout::TextAt(*node, "role");
    if (withButton) {
        row.button = WindowLayout::BasicButtonAt(*node, node->Name());
    }
    return &row;
}

// Reuses a UserView already on the node and returns it untouched; the child handles are looked up
// only for a card added here.
UserView* CommunityParticipantContent::PlayerCard(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* card = node->GetComponent<UserView>()) {
        return card;
    }
    auto& card = node->AddComponent<UserView>();
    card.userName = WindowLayout::TextAt(*node, "userName");
    card.userLevel = WindowLayout::TextAt(*node, "userLevel");
    card.userLevelGraphics = WindowLayout::Node(*node, "userLevelGraphics");
    card.avatar = WindowLayout::ImageAt(*node, "avatar");
    return &card;
}

// Can be called again to show another member. Null is stored too: the old texts and the click
// stay, but ShowBubble then does nothing because Participant is null.
void CommunityParticipantContent::SetData(std::shared_ptr<CommunityParticipant> data)
{
    Participant = std::move(data);
    if (Participant == nullptr) {
        return;
    }
    if (UserView* card = userView.Get()) {
        card->Init(Participant->User(), UserView::UserDisplayOptions::All);
    }
    WindowLayout::SetText(role, Participant->RoleName());
    if (BasicButton* pressed = button.Get()) {
        // The previous subscription goes first, so a refilled row still reacts once to a tap.
        _click.Dispose();
        _click = pressed->onClick().Subscribe([this](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickIcons();
            }
            ShowBubble();
        });
    }
}

void CommunityParticipantContent::ShowBubble()
{
    // The window above the row in the scene is preferred; the open window from the controller is
    // the fallback for a row that has no such parent.
    CommunityWindow* window = Util::GetComponentInParents<CommunityWindow>(&GetGameObject());
    if (window == nullptr) {
        WindowsController* windows = Game::Windows();
        window = windows != nullptr ? windows->GetOpenWindow<CommunityWindow>() : nullptr;
    }
    // No bubble opens for a member without a uid or for the player's own row.
    if (window == nullptr || Participant == nullptr || Participant->Uid().empty()
        || (Game::User != nullptr && Participant->Uid() == Game::User->Uid())) {
        return;
    }
    if (CommunityEditParticipantBubbleView* bubble = window->editParticipantBubble.Get()) {
        bubble->Init(Participant, engine::RectTransform::Ensure(GetGameObject()));
    }
}

// The click handler captures a plain this, so it must not outlive the row.
void CommunityParticipantContent::OnDestroy() { _click.Dispose(); }
