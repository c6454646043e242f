/*
 * Fills the panel over a removable obstacle and turns its buttons into removal attempts. Init
 * binds the obstacle, then sets up the tool, the energy prices and the advert button from the
 * obstacle's model, the tutorial state and advert availability; OnStart hooks the tool's drop and
 * tap. The tool and advert paths copy the obstacle's handle, since the resources alert and the
 * advert can outlast the panel. A failed tool removal goes on to the alert, while the advert path
 * removes the obstacle only once its promise succeeds.
 */
#include "UI/Floating/MapRemoveObjectPanel.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "User/Ad/UserAds.h"
#include "User/GameChecksWindows.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

// The obstacle's removal tools; empty when its level lists none.
std::vector<ItemCount> RemovalItems(const MapObjectPresetRemovable& removable)
{
    const auto& model = removable.UserMapObject;
    if (model == nullptr || model->Level == nullptr || !model->Level->RemoveItems) {
        return {};
    }
    return *model->Level->RemoveItems;
}

// Zero stands for no advert point, and InitAdvert hides the button on it; missing settings give
// the same result.
int RemoveAdvertPoint()
{
    const Settings* settings = Game::Settings();
    return settings != nullptr ? settings->REMOVE_PRESET_OBJECT_ADVERT_ID : 0;
}

void SetShown(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

ItemCount EnergyCount(int count)
{
    const auto energy = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Energy() : nullptr;
    return ItemCount(energy, count, MapRemoveObjectPanel::ENERGY_ICON);
}

} // namespace

engine::GameObject& MapRemoveObjectPanel::Init(::MapObject* obj)
{
    engine::GameObject& root = UiPanelBase::Init(obj, true);
    removable = dynamic_cast<MapObjectPresetRemovable*>(obj);
    if (DragItemButton* energy = dragEnergy.Get()) {
        // Dropping earlier handlers first means a repeated Init leaves one handler, so one drop
        // makes one attempt.
        energy->ClearEventSubscriptions();
        energy->SuccessEvent.Add([this](DragItemButton&) { EnergyDragSuccess(); });
    }
    InitTool();
    InitEnergyView();
    if (engine::RectTransform* parent = countParent.Get()) {
        Utils::ForceRebuildLayoutOnNextFrame(*parent);
    }
    InitAdvert();
    return root;
}

// The tool's handlers are hooked here and not in Init, and a drop and a tap end in the same
// TryRemove. Both capture this, so OnDestroy has to dispose them.
void MapRemoveObjectPanel::OnStart()
{
    if (::DragItem* tool = dragItem.Get()) {
        _toolDropped = tool->dragSuccessEvent.Subscribe([this](::DragItem&, ::DragItem&) { OnDragSuccess(); });
    }
    if (engine::Button* button = btn.Get()) {
        _toolTapped = button->OnClick().Subscribe([this](const engine::Unit&) { OnDragSuccess(); });
    }
}

void MapRemoveObjectPanel::OnDestroy()
{
    _toolDropped.Dispose();
    _toolTapped.Dispose();
    UiPanelBase::OnDestroy();
}

void MapRemoveObjectPanel::InitTool()
{
    const MapObjectPresetRemovable* target = removable.Get();
    // Only the first tool of the list is shown, though TryRemove passes the whole list to the
    // alert. With no tool the icon and count keep what the template gave them.
    const std::vector<ItemCount> tools = target != nullptr ? RemovalItems(*target) : std::vector<ItemCount>{};
    const auto tool = tools.empty() ? nullptr : tools.front().GetItem();
    if (tool == nullptr) {
        return;
    }
    _loadImagePromise = IconPlacer::LoadItemImage(icon.Get(), *tool);
    const int held = tool->UserAmount(1, false);
    if (engine::Text* text = countText.Get()) {
        text->SetText(std::to_string(held));
    }
    const TutorController* tutor = Game::Tutor();
    if (tutor != nullptr && tutor->IsMainTutor() && held >= 1) {
        SetGreenColor(icon.Get());
    }
}

void MapRemoveObjectPanel::InitEnergyView()
{
    ItemCountView* energyCount = dragEnergy.Get() != nullptr ? dragEnergy->itemCountView.Get() : nullptr;
    const MapObjectPresetRemovable* target = removable.Get();
    const auto* model = target != nullptr ? target->UserMapObject.get() : nullptr;
    const TutorController* tutor = Game::Tutor();
    // Energy removal waits until the main tutorial is over; without a tutor controller it depends
    // on the model alone.
    const bool byEnergy = model != nullptr && model->CanRemoveForEnergy() && (tutor == nullptr || tutor->WasMainTutor());
    SetShown(energyCount, byEnergy);
    // The second price appears only when it differs: NeedEnergy 5 and RealNeedEnergy 8 show both
    // views, 5 and 5 just the first. Testing byEnergy first also keeps a null model from being
    // read.
    SetShown(realRemoveEnergy.Get(), byEnergy && model->RealNeedEnergy() != model->NeedEnergy());
    if (byEnergy && energyCount != nullptr) {
        energyCount->SetItemCount(EnergyCount(model->NeedEnergy()), ENERGY_ICON).Done();
        if (ItemCountView* real = realRemoveEnergy.Get(); real != nullptr && real->GetGameObject().ActiveSelf()) {
            real->SetItemCount(EnergyCount(model->RealNeedEnergy()), ENERGY_ICON).Done();
        }
    }
    if (engine::GameObject* parent = energyCount != nullptr ? energyCount->GetGameObject().Parent() : nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
    }
}

void MapRemoveObjectPanel::InitAdvert()
{
    DragItemButton* advert = removeAd.Get();
    if (advert == nullptr) {
        return;
    }
    advert->ClearEventSubscriptions();
    advert->SuccessEvent.Add([this](DragItemButton&) { RemoveAd_SuccessEvent(); });
    // The button needs both a non-zero advert point and an available advert at opening time;
    // RemoveAd_SuccessEvent checks the reward again on use.
    advert->GetGameObject().SetActive(RemoveAdvertPoint() != 0 && UserAds::IsAdAvailable());
}

void MapRemoveObjectPanel::TryRemove()
{
    // A local handle, because the alert's callback below runs after Close and must not reach for
    // the panel's fields.
    engine::Handle<MapObjectPresetRemovable> target = removable;
    if (target.Get() == nullptr) {
        return;
    }
    const bool removed = target->Remove();
    const std::vector<ItemCount> tools = RemovalItems(*target);
    Close();
    // Success ends here; otherwise the alert lists what the player lacks of the tools, and its
    // callback tries Remove again if the obstacle still exists.
    if (removed || Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    GameChecksWindows::Current().OpenResourcesAlert(Game::User->Items->GetNeedItems(tools, false),
        [target] {
            if (MapObjectPresetRemovable* obstacle = target.Get()) {
                obstacle->Remove();
            }
        },
        nullptr, true, true);
}

void MapRemoveObjectPanel::TryRemoveForEnergy()
{
    // With the obstacle gone nothing happens and the panel stays open; otherwise it closes
    // whatever RemoveForEnergy did.
    if (MapObjectPresetRemovable* target = removable.Get()) {
        target->RemoveForEnergy();
        Close();
    }
}

void MapRemoveObjectPanel::RemoveAd_SuccessEvent()
{
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts != nullptr && adverts->IsRewardAvailable(RemoveAdvertPoint(), true)) {
        TryRemoveForAdv();
        return;
    }
    Utils::ShowFloatingText(GetTransform(), Utils::Localize("no_reward_text"));
}

void MapRemoveObjectPanel::TryRemoveForAdv()
{
    engine::Handle<MapObjectPresetRemovable> target = removable;
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (target.Get() == nullptr || adverts == nullptr) {
        return;
    }
    adverts->ShowAdPromise(UserAdType::AD_REWARD_TREE)
        .Then([target](const AdOptions& adOptions) {
            if (MapObjectPresetRemovable* obstacle = target.Get()) {
                obstacle->RemoveForAdvert(adOptions);
            }
        })
        .Catch([](const std::exception_ptr&) {});
    // Closes without waiting for the advert: the reward reaches the obstacle through the captured
    // handle, and a failed advert is swallowed by Catch and leaves the obstacle standing.
    VariablePanelLoader::CloseThroughHost(*this);
}
