/*
 * Presents a single prize of the offer's current week in its own window. Each OfItem overload
 * leads to ScreenChange, whose callback runs Init with the offer and the item. The week supplies
 * the title, the description and the picture path for that item, and Init writes them into the
 * parts OnAwake has found, so OnAwake must come first.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersWeekRewardWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A building given as a prize has no item of its own: it goes by its entity's name.
std::string PrizeName(const Item& item)
{
    const Entities* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    // Only an item with id 0 is looked up among the entities, by its model id; an item with id 12
    // goes straight to its own name. The item's name is also used when the static data is not
    // there or holds no such entity.
    const std::shared_ptr<Entity> entity = item.Id == 0 && entities != nullptr ? entities->Get(item.ModelId) : nullptr;
    return entity != nullptr ? entity->Name() : item.Name();
}

} // namespace

OfferFlowersWeekRewardWindow* OfferFlowersWeekRewardWindow::OfItem(const UserOfferFlowers& offer, const Item& item)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? OfItem(*windows, offer, item) : nullptr;
}

OfferFlowersWeekRewardWindow* OfferFlowersWeekRewardWindow::OfItem(
    WindowsController& windows, const UserOfferFlowers& offer, const Item& item)
{
    // The callback borrows both references, so it relies on being run before this call returns.
    return windows.ScreenChange<OfferFlowersWeekRewardWindow>(
        false, [&offer, &item](OfferFlowersWeekRewardWindow& made) { made.Init(offer, item); }, false);
}

void OfferFlowersWeekRewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Desc = WindowLayout::TextAt(root, "Desc");
    Image = WindowLayout::ImageAt(root, "Image");
    BtnOk = engine::Handle<ButtonText>(WindowLayout::ButtonAt(root, "BtnOk"));
}

void OfferFlowersWeekRewardWindow::Init(const UserOfferFlowers& offer, const Item& item)
{
    // Without a current week the title, text and picture stay as the template has them, but the
    // button below is still set up so that the window can be closed.
    if (const UserOfferFlowersWeek* week = offer.CurWeek) {
        WindowLayout::SetText(Title, week->GetRewardTitle(item));
        WindowLayout::SetText(Desc, week->GetRewardDesc(item));
        if (Image) {
            constexpr std::string_view REWARD_STAND_IN_KIND = "flower_week_reward";
            // Without its art the picture names the prize, not the window's title again.
            IconPlacer::LoadOrStandIn(Image.Get(), week->GetRewardPath(item),
                IconStandIn::PortraitOf(REWARD_STAND_IN_KIND, PrizeName(item), week->GetRewardPath(item)))
                .Done();
        }
    }
    if (ButtonText* button = BtnOk.Get()) {
        button->SetText(Utils::Localize("ok"));
        // The handler keeps a handle instead of a raw pointer, so a click after the window is gone
        // finds null and does nothing.
        engine::Handle<OfferFlowersWeekRewardWindow> self(this);
        button->onClick().Subscribe([self](const engine::Unit&) {
            if (OfferFlowersWeekRewardWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
}

void OfferFlowersWeekRewardWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNyWeekComplete();
    }
}
