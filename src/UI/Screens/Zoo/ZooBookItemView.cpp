/*
 * Fills one family panel of the zoo book from static data and the player's expedition state.
 * AttachAt binds the scene nodes, then Init takes a family, draws its members and calls
 * UpdateReward, which chooses the reward text and what is shown beside it. A claim goes through
 * GetReward to the family object, and its completion leads back into UpdateReward, so the panel is
 * redrawn from the model and keeps no claim flag of its own. Init has to come first, since it sets
 * the family and the expedition state that the drawing reads.
 */
#include "UI/Screens/Zoo/ZooBookItemView.h"

#include "Game.h"
#include "Static/Drops/Drop.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

// Skips a picture whose node is absent or gone. The load is started but not waited for, so the
// picture may appear after the texts.
void BookPicture(const engine::Handle<engine::Image>& image, const std::string& path)
{
    if (image.IsAlive()) {
        IconPlacer::LoadFromAssets(image.Get(), path).Done();
    }
}

} // namespace

// The returned component belongs to the node. Members are looked up as Animal0 to Animal3, the
// same index DrawMembers derives from the gender; a missing member node leaves its handles empty
// while the rest of the panel still binds.
ZooBookItemView* ZooBookItemView::AttachAt(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<ZooBookItemView>();
    view.Title = WindowLayout::TextAt(*node, "Title");
    for (std::size_t gender = 0; gender < view.AnimalName.size(); ++gender) {
        engine::GameObject* member = WindowLayout::Node(*node, "Animal" + std::to_string(gender));
        if (member != nullptr) {
            view.AnimalName[gender] = WindowLayout::TextAt(*member, "AnimalName");
            view.AnimalBack[gender] = WindowLayout::ImageAt(*member, "AnimalBack");
            view.AnimalImage[gender] = WindowLayout::ImageAt(*member, "AnimalImage");
        }
    }
    view.Desc = WindowLayout::TextAt(*node, "Desc");
    view.PrizeBtn = WindowLayout::IconButtonAt(*node, "PrizeBtn");
    view.Prize = WindowLayout::Node(*node, "Prize");
    if (view.Prize != nullptr) {
        view.PrizeText = WindowLayout::TextAt(*view.Prize, "text");
        view.PrizeIcon = WindowLayout::ImageAt(*view.Prize, "icon");
    }
    return &view;
}

void ZooBookItemView::Init(std::shared_ptr<ZooAnimalType> type)
{
    zooType = std::move(type);
    // Set both ways, so a panel hidden for want of a family shows again when a later Init brings
    // one.
    GetGameObject().SetActive(zooType != nullptr);
    if (zooType == nullptr) {
        return;
    }
    userExpedition = Game::User != nullptr ? Game::User->Expedition : nullptr;
    WindowLayout::SetText(Title, Game::Localize("island_animal_type_" + std::to_string(zooType->Id)));
    DrawMembers();
    if (ButtonTextIcon* button = PrizeBtn.Get()) {
        // Without clearing, a second Init on the same view would make one click send the claim
        // twice.
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { GetReward(); });
    }
    UpdateReward();
}

void ZooBookItemView::DrawMembers()
{
    if (Game::Static == nullptr || Game::Static->ZooData == nullptr) {
        return;
    }
    for (const auto& animal : Game::Static->ZooData->getAllByTypeId(zooType->Id)) {
        // The gender decides the slot, so the order of the animals in the data does not matter,
        // and an animal of an unlisted gender is skipped. The mapped number indexes arrays of four
        // unchecked, so GENDERS must stay within 0 to 3.
        const auto gender = ZooAnimalData::GENDERS.find(animal->Gender);
        if (gender == ZooAnimalData::GENDERS.end()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(gender->second);
        WindowLayout::SetText(AnimalName[index], Game::Localize("island_animal_" + std::to_string(animal->Id)));
        BookPicture(AnimalBack[index], std::string(ZooAnimalData::ANIMALS_BACK_PATH) + std::to_string(zooType->Id));
        // With no expedition state the whole family is drawn as locked.
        const bool isLock = userExpedition == nullptr || !userExpedition->Owns(animal->Id);
        ZooAviaryWindow::LoadAnimalPicture(AnimalImage[index].Get(), *animal, isLock).Done();
    }
}

bool ZooBookItemView::IsRewardTaken() const
{
    return userExpedition != nullptr
        && std::find(userExpedition->GotedRewardsIds.begin(), userExpedition->GotedRewardsIds.end(), zooType->Id)
        != userExpedition->GotedRewardsIds.end();
}

void ZooBookItemView::UpdateReward()
{
    if (zooType == nullptr) {
        return;
    }
    const auto drop = zooType->GetRewardDrop();
    const std::vector<ItemCount> items = drop != nullptr ? drop->GetItems() : std::vector<ItemCount>{};
    if (!items.empty()) {
        // The first item of the drop stands for the whole reward: a count of 50 puts 50 after both
        // the button text and the prize text. A missing or empty drop leaves those texts and icons
        // as they were, while the state below is still set.
        const std::string count = std::to_string(items.front().Count);
        const auto item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(items.front().ItemId) : nullptr;
        if (ButtonTextIcon* button = PrizeBtn.Get()) {
            button->SetText(Game::Localize("got_prize") + " " + count);
            if (item != nullptr && button->Icon() != nullptr) {
                IconPlacer::LoadItemImage(button->Icon(), *item).Done();
            }
        }
        WindowLayout::SetText(PrizeText, Game::Localize("award_title") + " " + count);
        if (item != nullptr && PrizeIcon.IsAlive()) {
            IconPlacer::LoadItemImage(PrizeIcon.Get(), *item).Done();
        }
    }
    const bool taken = IsRewardTaken();
    const bool complete = userExpedition != nullptr && userExpedition->CanGetRewardForType(zooType->Id);
    // Taken is tested first and wins over complete. A taken reward hides both button and prize, a
    // complete family shows the button, an incomplete one shows the prize as a preview, so the two
    // are not switched on together.
    const char* desc = taken ? "reward_was_got" : complete ? "zoo_book_achieve_desc_complete" : "zoo_book_achieve_desc";
    WindowLayout::SetText(Desc, Game::Localize(desc));
    WindowLayout::SetActive(PrizeBtn.IsAlive() ? &PrizeBtn->GetGameObject() : nullptr, !taken && complete);
    WindowLayout::SetActive(Prize, !taken && !complete);
}

void ZooBookItemView::GetReward()
{
    if (zooType == nullptr) {
        return;
    }
    // The answer may arrive after the panel is destroyed; the callback therefore holds a handle
    // and does nothing once the view is gone.
    engine::Handle<ZooBookItemView> self(this);
    zooType->onGetReward(zooType->Id).Done([self] {
        if (ZooBookItemView* view = self.Get()) {
            view->UpdateReward();
        }
    });
}
