/*
 * Shows the prize for the player's place in the party room and hands it out on closing. Init looks
 * up the reward group for the place, sorts it into plain items, box items and one entity, and
 * derives the cup's rank from what it found. Draw then merges the box items into the item list,
 * which sizes the layout and is also what GiveReward pays out. Both steps append to lists, so a
 * window expects a single Init.
 */
#include "UI/Screens/Party/PartyRoomRewardWindow.h"

#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/PlaceCup.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/PartyRewardItemsRow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

PartyRoomRewardWindow* PartyRoomRewardWindow::Of(const std::shared_ptr<UserStoryOfferParty>& party)
{
    PartyRoomRewardWindow* window = OpenFor<PartyRoomRewardWindow>(party);
    if (window != nullptr) {
        window->Init(party);
    }
    return window;
}

void PartyRoomRewardWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "container")) {
        container = &engine::RectTransform::Ensure(*node);
    }
    titleText = WindowLayout::TextAt(root, "titleText");
    descText = WindowLayout::TextAt(root, "descText");
    rewardText = WindowLayout::TextAt(root, "rewardText");
    entityText = WindowLayout::TextAt(root, "entityText");
    if (engine::GameObject* node = WindowLayout::Node(root, "entityContainer")) {
        entityContainer = &engine::RectTransform::Ensure(*node);
    }
    itemsContainer = WindowLayout::Node(root, "itemsContainer");
    bigItemsContainer = WindowLayout::Node(root, "bigItemsContainer");
    cupImage = WindowLayout::ImageAt(root, "cupImage");
    okButton = WindowLayout::ButtonAt(root, "okButton");
}

// Without a party or a room the place stays -1 and no group is found. The window still draws then,
// with no items, no entity and no cup.
void PartyRoomRewardWindow::Init(const std::shared_ptr<UserStoryOfferParty>& party)
{
    Party = party;
    const auto& room = party != nullptr ? party->LeaderboardRoomRating : nullptr;
    place = room != nullptr ? room->GetPalyerRoomRaitingPosition() : -1;
    const auto* group = room != nullptr ? room->GetRewardForPosition(place) : nullptr;
    if (group != nullptr) {
        for (const ItemCount& count : group->Reward.value_or(std::vector<ItemCount>{})) {
            const std::shared_ptr<Item> item = count.GetItem();
            // Box-type items are left out of the list, while a count whose item can't be resolved
            // stays in.
            if (item == nullptr || item->Type != BOX_TYPE) {
                rewardItems.push_back(count);
            }
        }
        // The best part of the group sets the rank, and each later check overrides the one before:
        // items alone give 3, a filled box gives 2, a box entity gives 1. A group with both box
        // and entity therefore ends at 1.
        cupPosition = 3;
        if (group->RewardBox && !group->RewardBox->empty()) {
            boxItems = *group->RewardBox;
            cupPosition = 2;
        }
        if (group->RewardBoxEntity && !group->RewardBoxEntity->empty()) {
            const ItemCount& first = group->RewardBoxEntity->front();
            entity = EntityCount(first.ItemId, first.Count).Entity();
            entityCount = first.Count;
            cupPosition = 1;
        }
    }
    Draw();
}

void PartyRoomRewardWindow::Draw()
{
    WindowLayout::SetText(titleText, Utils::Localize("submarine_end_event_title"));
    WindowLayout::SetText(descText, Utils::Localize("submarine_end_event_desc", {std::to_string(place)}));
    WindowLayout::SetText(rewardText, Utils::Localize("prize"));
    // The merge must come before DrawItems and DrawEntity, as both choose their layout by the size
    // of the merged list. Two plain items and two box items count as four.
    rewardItems.insert(rewardItems.end(), boxItems.begin(), boxItems.end());
    DrawItems();
    DrawEntity();
    if (okButton.Get() != nullptr) {
        okButton->SetText(Utils::Localize("take_it"));
    }
    OnClick("okButton", [this] { Close(); });
    DrawCup();
    if (container.Get() != nullptr) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(*container);
    }
}

void PartyRoomRewardWindow::DrawItems()
{
    // Up to three items go in the big row, four or more in the small one; the unused row is
    // hidden.
    const bool small = rewardItems.size() > 3;
    WindowLayout::SetActive(itemsContainer, small);
    WindowLayout::SetActive(bigItemsContainer, !small);
    PartyRewardItemsRow::Fill(small ? itemsContainer : bigItemsContainer, rewardItems);
}

void PartyRoomRewardWindow::DrawEntity()
{
    // The container's parent is switched, so whatever else stands in that block hides together
    // with the icon.
    engine::GameObject* block = entityContainer.Get() != nullptr ? entityContainer->GetGameObject().Parent() : nullptr;
    WindowLayout::SetActive(block, entity != nullptr);
    if (entity != nullptr) {
        IconPlacer::InstantiateEntityIconInsideRect(*entityContainer, entity.get(), 1, 5).Done();
        WindowLayout::SetText(entityText, entity->Name());
        return;
    }
    if (container.Get() != nullptr) {
        // With no entity the panel loses 245 of height, and 200 of width too when there are fewer
        // than five items: four items shrink both, five only the height. The cut is taken from the
        // current size, so drawing again would shrink the panel further.
        engine::Vector2 size = container->SizeDelta();
        size.y -= NO_ENTITY_HEIGHT;
        if (rewardItems.size() < 5) {
            size.x -= NO_ENTITY_WIDTH;
        }
        container->SetSizeDelta(size);
    }
}

void PartyRoomRewardWindow::DrawCup()
{
    if (cupImage.Get() == nullptr) {
        return;
    }
    // The rank is still 4 when no group matched the place, and that alone hides the cup.
    cupImage->GetGameObject().SetActive(NeedCup());
    if (!NeedCup()) {
        return;
    }
    // The cup's rank is the prize's; without its art the tile names the player's place, as the text beside it does.
    PlaceCup::Load(*cupImage, CUP_IMAGE_PATH + std::to_string(cupPosition), place).Done();
    // Lower ranks get a smaller cup: rank 1 is drawn at 1, rank 2 at 0.9 and rank 3 at 0.8.
    const float scale = 1 - static_cast<float>(cupPosition - 1) / 10;
    cupImage->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

// The reward is given and asked for before the window goes: its closing opens the party's next window at once,
// whose own command must follow this one.
void PartyRoomRewardWindow::Close()
{
    // The flag is set before giving, so a repeated or nested Close can't pay twice. While the
    // window may not close, nothing is given and a later Close can still pay.
    if (!WasClose() && CanClose.Value() && !_given) {
        _given = true;
        GiveReward();
    }
    PartyWindow::Close();
}

void PartyRoomRewardWindow::GiveReward()
{
    if (!rewardItems.empty()) {
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(rewardItems, Areas::FARM);
        }
        if (Game::HUD.Get() != nullptr) {
            Game::HUD->DropController().DropItems(rewardItems);
        }
    }
    if (entity != nullptr && Game::HUD.Get() != nullptr) {
        Game::HUD->DropController().DropEntities(entity);
    }
    // The request goes out even when there were no items and no entity to give.
    ServerPartyLeaderboardRoomRating::GetRoomReward();
}
