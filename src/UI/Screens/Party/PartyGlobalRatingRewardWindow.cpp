/*
 * Shows the reward for the player's place in the party's global rating. Init draws the window with
 * its content hidden and its button locked, then asks the server; OnAnswer stores the items and
 * the place, draws the texts again, loads the cup and unlocks the content. Close flies the items
 * from the views that the answer created.
 */
#include "UI/Screens/Party/PartyGlobalRatingRewardWindow.h"

#include "Core/BasePrefabs.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/PlaceCup.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Party/PartyRewardItemsRow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>

PartyGlobalRatingRewardWindow* PartyGlobalRatingRewardWindow::Of(const std::shared_ptr<UserStoryOfferParty>& party)
{
    PartyGlobalRatingRewardWindow* window = OpenFor<PartyGlobalRatingRewardWindow>(party);
    if (window != nullptr) {
        window->Init(party);
    }
    return window;
}

void PartyGlobalRatingRewardWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    panel = WindowLayout::Node(root, "panel");
    titleText = WindowLayout::TextAt(root, "titleText");
    nameText = WindowLayout::TextAt(root, "nameText");
    worldRatingText = WindowLayout::TextAt(root, "worldRatingText");
    placeText = WindowLayout::TextAt(root, "placeText");
    rewardText = WindowLayout::TextAt(root, "rewardText");
    itemsContainer = WindowLayout::Node(root, "itemsContainer");
    okButton = WindowLayout::ButtonAt(root, "okButton");
    loader = WindowLayout::Node(root, "loader");
    avatar = WindowLayout::ImageAt(root, "avatar");
    cup = WindowLayout::ImageAt(root, "cup");
}

void PartyGlobalRatingRewardWindow::Init(const std::shared_ptr<UserStoryOfferParty>& party)
{
    Party = party;
    // The loader stands until OnAnswer. The texts drawn here still use the place from before the
    // answer, -1 by default, which is why OnAnswer draws them again.
    WindowLayout::SetActive(loader, true);
    DrawTexts();
    if (okButton.Get() != nullptr) {
        okButton->SetText(Utils::Localize("take_it"));
    }
    OnClick("okButton", [this] { Close(); });
    if (engine::Image* picture = avatar.Get()) {
        // The default picture, or the player's initials without one, stands until the player's own comes.
        std::optional<engine::Sprite> standIn = Game::BasePrefabs ? Game::BasePrefabs->DefaultAvatar : std::nullopt;
        if (!standIn && Game::User != nullptr) {
            standIn = IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, Game::User->FullName(), Game::User->Uid());
        }
        picture->SetSprite(standIn);
        const std::string url = Game::User != nullptr ? Game::User->AvatarURL : std::string();
        if (!url.empty()) {
            IconPlacer::LoadTexture(picture, url).Catch([](const std::exception_ptr&) {});
        }
    }
    ShowContent(false);
    // The answer may come after the window is gone; the handle then tests false and the answer is
    // dropped.
    engine::Handle<PartyGlobalRatingRewardWindow> self(this);
    ServerPartyLeaderboardGlobalRating::GetGlobalReward().Done([self](const std::vector<ItemCount>& drop) {
        if (self) {
            self->OnAnswer(drop);
        }
    });
}

void PartyGlobalRatingRewardWindow::ShowContent(bool shown)
{
    if (panel != nullptr) {
        // The children are switched and not the panel itself, so the panel stays as it is while
        // the answer is awaited.
        for (engine::GameObject* child : panel->Children()) {
            child->SetActive(shown);
        }
    }
    // Runs after the loop above, which may have shown the cup along with the panel's other
    // children: for place 5 the cup is hidden again.
    if (cup.Get() != nullptr) {
        cup->GetGameObject().SetActive(shown && NeedCup());
    }
    if (okButton.Get() != nullptr) {
        okButton->SetLock(!shown);
    }
}

void PartyGlobalRatingRewardWindow::OnAnswer(const std::vector<ItemCount>& drop)
{
    reward = drop;
    const auto& room = Party != nullptr ? Party->LeaderboardRoomRating : nullptr;
    // Without a rating room the place is -1. It must be set before the calls below, since the
    // text, the cup's picture and the cup's visibility depend on it.
    place = room != nullptr ? room->GetGlobalRating() : -1;
    WindowLayout::SetActive(loader, false);
    itemsList = PartyRewardItemsRow::Fill(itemsContainer, reward);
    DrawTexts();
    DrawCup();
    ShowContent(true);
}

void PartyGlobalRatingRewardWindow::DrawTexts()
{
    WindowLayout::SetText(titleText, Utils::Localize("submarine_reward_rating_title"));
    WindowLayout::SetText(nameText, Game::User != nullptr ? Game::User->FirstName() : std::string());
    WindowLayout::SetText(worldRatingText, Utils::Localize("submarine_reward_global_rating"));
    WindowLayout::SetText(placeText, Utils::Localize("submarine_reward_rating_place", {std::to_string(place)}));
    WindowLayout::SetText(rewardText, Utils::Localize("submarine_reward_rating_reward_text"));
}

void PartyGlobalRatingRewardWindow::DrawCup()
{
    if (cup.Get() == nullptr || !NeedCup()) {
        return;
    }
    // Place 2 loads the picture img/airship/cup_2.
    PlaceCup::Load(*cup, CUP_IMAGE_PATH + std::to_string(place), place).Done();
    // Each lower place is a tenth smaller: place 1 gives 1.0, place 2 gives 0.9 and place 3 gives
    // 0.8. The cast keeps the division from dropping the fraction.
    const float scale = 1 - static_cast<float>(place - 1) / 10;
    cup->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void PartyGlobalRatingRewardWindow::Close()
{
    // Asked before the base Close, which can change the answer. A repeated call, or one made while
    // closing is barred, must not fly the items.
    const bool closing = !WasClose() && CanClose.Value();
    PartyWindow::Close();
    if (!closing || Game::HUD.Get() == nullptr) {
        return;
    }
    // Empty until the answer has come, so closing earlier flies nothing.
    for (ItemCountView* view : itemsList) {
        Game::HUD->DropController().DropFakeItems(view->GetItemCount(), view->GetGameObject().GetTransform().Position());
    }
}
