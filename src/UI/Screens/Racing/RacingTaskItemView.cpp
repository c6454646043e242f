/*
 * Holds the parts that task cards share: the bound nodes, the task with its window, and the member
 * working on it. Bind must run first, as it finds the nodes that derived views fill. Init only
 * stores its arguments and draws nothing, leaving that to the derived view.
 */
#include "UI/Screens/Racing/RacingTaskItemView.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingTask.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RacingTaskItemView::Bind()
{
    engine::GameObject& root = GetGameObject();
    back = WindowLayout::ImageAt(root, "back");
    flower = WindowLayout::Node(root, "flower");
    tick = WindowLayout::Node(root, "tick");
    playerContainer = CommunityParticipantContent::PlayerCard(WindowLayout::Node(root, "playerContainer"));
    award = WindowLayout::TextAt(root, "award");
    colorPin = WindowLayout::ImageAt(root, "colorPin");
    button = WindowLayout::BasicButtonAt(root, root.Name());
    // Both calls depend on the button bound just above; before that KeepColour would do nothing.
    KeepColour(back);
    KeepColour(colorPin);
}

// Takes the image out of the button's press tint, so a colour set by the view stays as set.
void RacingTaskItemView::KeepColour(const engine::Handle<engine::Image>& image)
{
    if (button && image) {
        button->AddToExcludeGraphic(image.Get());
        button->RefreshGraphicSettings();
    }
}

void RacingTaskItemView::Init(std::shared_ptr<RacingTask> task, RacingWindow* window)
{
    Task = std::move(task);
    Window = window;
}

void RacingTaskItemView::SetRacingParticipant(std::shared_ptr<::RacingParticipant> participant)
{
    RacingParticipant = std::move(participant);
    // Cleared first, so a null participant or a missing community does not leave the previous
    // member on the card.
    CommunityParticipant = nullptr;
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const auto community = communities != nullptr ? communities->Community() : nullptr;
    if (RacingParticipant != nullptr && community != nullptr) {
        CommunityParticipant = community->GetParticipantByUid(RacingParticipant->Uid);
    }
}
