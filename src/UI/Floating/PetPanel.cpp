/*
 * Drives a pet's floating panel from the state of the pet's production slot. UpdateMode is the
 * switch: it looks for a running or finished slot and sets up the timer side if there is one, or
 * the feeding side if the pet's level has a contract. A successful click on the feed button starts
 * that contract and runs UpdateMode again, which turns the panel into a countdown. The pet is held
 * through a handle and looked up again where it is needed, so Init has to fill that handle first.
 * Click and interval callbacks capture the panel itself, so their subscriptions are members that
 * are disposed with it.
 */
#include "UI/Floating/PetPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Map/MapTouchController.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/ItemCountView.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float PetMoveSeconds = 0.3f;
// MoveToObject picks this offset while the feeding side is active and the next one otherwise.
constexpr engine::Vector3 BesideFeedingPet{2.5f, 1.0f, 0.0f};
constexpr engine::Vector3 AboveWaitingPet{0.0f, 0.5f, 0.0f};
constexpr float PetTimerSeconds = 1.0f;
constexpr float PetProductIconScale = 1.2f;
constexpr int PetFoodArea = Areas::FARM;

void ShowNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (engine::GameObject* object = node.Get()) {
        object->SetActive(shown);
    }
}

void SetNodeText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

} // namespace

engine::GameObject& PetPanel::Init(::MapObject* obj)
{
    // Close resolves only a pending promise, so a panel shown again with the settled one would
    // have its next closing go unreported.
    onClosePromise = engine::Promise<void>();
    // An object that is not a pet casts to null and leaves the handle empty; UpdateMode then finds
    // neither slot nor contract and hides both sides.
    mapObjectPet = engine::Handle<MapObjectPet>(dynamic_cast<MapObjectPet*>(obj));
    engine::GameObject& root = UiPanelBase::Init(obj, true);
    UpdateMode();
    return root;
}

std::shared_ptr<Contract> PetPanel::ContractFor(const EntityProduction& entity, int levelId)
{
    // Level ids count from 1 and the list from 0. With three contracts, level 3 gives index 2, the
    // last one, while level 0 (index -1) and level 4 (index 3) fall outside and return null.
    const int index = levelId - 1;
    if (index < 0 || index >= static_cast<int>(entity.Contracts.size())) {
        GameLogger::warning("[PetPanel] The pet " + entity.ModelId + " has no contract for level " + std::to_string(levelId));
        return nullptr;
    }
    return entity.Contracts[static_cast<std::size_t>(index)];
}

// Null if the pet is gone, has no user object, or its entity is not a production one. A non-null
// result therefore proves that the pet and its UserMapObject exist, which CurrentContract relies
// on when it dereferences both.
std::shared_ptr<EntityProduction> PetPanel::Entity() const
{
    const MapObjectPet* pet = mapObjectPet.Get();
    if (pet == nullptr || pet->UserMapObject == nullptr) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<EntityProduction>(pet->UserMapObject->Entity);
}

std::shared_ptr<Contract> PetPanel::CurrentContract() const
{
    const std::shared_ptr<EntityProduction> entity = Entity();
    const MapObjectPet* pet = mapObjectPet.Get();
    if (entity == nullptr || pet->UserMapObject->Level == nullptr) {
        return nullptr;
    }
    return ContractFor(*entity, pet->UserMapObject->Level->Id);
}

void PetPanel::UpdateMode()
{
    const MapObjectPet* pet = mapObjectPet.Get();
    const UserMapObjectProduction* model = pet != nullptr ? pet->ProductionModel() : nullptr;
    // A finished slot counts as well as a running one, so a pet that is done goes to the timer
    // side, where a remaining time of 0 raises the alarm.
    currentSlot = model != nullptr ? model->GetCurrentActiveOrCompletedSlot() : nullptr;
    // A pet whose level has no contract has nothing to be fed: no feed mode.
    const bool canFeed = currentSlot == nullptr && CurrentContract() != nullptr;
    // Both nodes are set on each pass, so the side shown before is switched off. With neither a
    // slot nor a contract, both stay hidden.
    ShowNode(feedMode, canFeed);
    ShowNode(timerMode, currentSlot != nullptr);
    if (currentSlot != nullptr) {
        InitTimerMode();
    } else if (canFeed) {
        InitFeedMode();
    }
}

// Needs a non-null CurrentContract(), because the last line dereferences it; UpdateMode checks
// this before calling.
void PetPanel::InitFeedMode()
{
    InitLeftIcon();
    InitRightIcon();
    // UpdateMode can run more than once on the same panel, so the old subscriptions go first;
    // otherwise one click could be handled twice.
    _waitClick.Dispose();
    _sellClick.Dispose();
    if (BasicButton* button = wait.Get()) {
        _waitClick = button->onClick().Subscribe([this](engine::Unit) { VariablePanelLoader::CloseThroughHost(*this); });
    }
    if (BasicButton* button = sell.Get()) {
        _sellClick = button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
    SetNodeText(waitText, Utils::Localize("wait"));
    SetNodeText(sellText, Utils::Localize("locker_feed"));
    const std::shared_ptr<EntityProduction> entity = Entity();
    const std::string ownTitle = "pet_title_" + (entity != nullptr ? entity->ModelId : std::string());
    // A title for this very model wins; the common key serves models that have no text of their
    // own.
    SetNodeText(titleText, Utils::Localize(Utils::HasLocalize(ownTitle) ? ownTitle : std::string("pet_title")));
    SetEnabled(CurrentContract()->IsAvailable());
}

void PetPanel::InitLeftIcon()
{
    ItemCountView* view = left.Get();
    const std::shared_ptr<Contract> contract = CurrentContract();
    if (view == nullptr || contract == nullptr || contract->InItems.empty()) {
        return;
    }
    // Only the first input is displayed, while OnClick checks the whole InItems list.
    const ItemCount& food = contract->InItems.front();
    view->SetItemCount(food).Done();
    const UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const int owned = held != nullptr ? held->GetCount(food.ItemId, false, PetFoodArea) : 0;
    view->SetCount2(food.Count);
    view->SetCount(owned);
    if (engine::Text* count = view->count.Get()) {
        // Having exactly enough counts as enough: with 5 needed, 5 owned takes the enough colour
        // and 4 the other one.
        count->SetColor(owned >= food.Count ? _enoughFontMaterial : _notEnoughFontMaterial);
    }
    _itemClick.Dispose();
    engine::Image* icon = view->icon.Get();
    if (BasicButton* iconButton = icon != nullptr ? icon->GetGameObject().GetComponent<BasicButton>() : nullptr) {
        _itemClick = iconButton->onClick().Subscribe([this](engine::Unit) { OnItemClick(); });
    }
}

void PetPanel::InitRightIcon()
{
    ItemCountView* view = righ.Get();
    const std::shared_ptr<Contract> contract = CurrentContract();
    if (view == nullptr || contract == nullptr) {
        return;
    }
    const std::string iconPath = contract->GetIconPath();
    // Without an icon path the result is shown as a plain item at normal scale. The scale is set
    // explicitly because the other branch may have enlarged this same view earlier.
    if (iconPath.empty()) {
        view->SetItemCount(contract->Result()).Done();
        view->GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    view->SetItemCount(contract->Result(), iconPath).Done();
    if (engine::Text* count = view->count.Get()) {
        count->GetGameObject().SetActive(false);
    }
    view->GetTransform().SetLocalScale({PetProductIconScale, PetProductIconScale, 1});
}

// Affects the food icon and the feed button only; the wait button keeps working for a contract
// that is not available.
void PetPanel::SetEnabled(bool value)
{
    if (ItemCountView* view = left.Get()) {
        if (engine::Image* icon = view->icon.Get()) {
            Utils::SetEnabled(&icon->GetGameObject(), value);
        }
    }
    if (BasicButton* button = sell.Get()) {
        if (engine::Button* engineButton = button->Button()) {
            Utils::SetEnabled(*engineButton, value);
        }
    }
}

void PetPanel::InitTimerMode()
{
    const std::shared_ptr<EntityProduction> entity = Entity();
    const std::string restKey = "rest_" + (entity != nullptr ? entity->ModelName() : std::string());
    // The description is filled in and switched on only for models that have a rest text; for
    // others the node is left as it was.
    if (entity != nullptr && Utils::HasLocalize(restKey)) {
        SetNodeText(restDesc, Utils::Localize(restKey, {entity->Name()}));
        if (engine::Text* text = restDesc.Get()) {
            text->GetGameObject().SetActive(true);
        }
    }
    // Drawn once by hand, since the interval would otherwise leave the old text standing until its
    // first tick.
    UpdateTimer(SlotTimeLeft());
    timeObserv.Dispose();
    timeObserv = engine::FrameStreams::Interval(PetTimerSeconds, [this] { UpdateTimer(SlotTimeLeft()); });
}

std::int64_t PetPanel::SlotTimeLeft() const
{
    // The slot is looked up again: the production may have replaced it since the mode was chosen.
    const MapObjectPet* pet = mapObjectPet.Get();
    const UserMapObjectProduction* model = pet != nullptr ? pet->ProductionModel() : nullptr;
    const UserMapObjectSlot* slot = model != nullptr ? model->GetCurrentActiveOrCompletedSlot() : nullptr;
    // No pet, model or slot reads as 0, which UpdateTimer treats as finished, so the panel closes
    // instead of counting for a slot that is no longer there.
    return slot != nullptr ? slot->TimeLeft() : 0;
}

void PetPanel::UpdateTimer(std::int64_t contractTime)
{
    // A negative time is displayed as zero. For 93784 seconds the fields are 26, 3 and 4, giving
    // 26:03:04; hours do not wrap at 24.
    const std::int64_t seconds = std::max<std::int64_t>(0, contractTime);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    SetNodeText(timer, text);
    // The text is still refreshed during closing, but the check on IsClosing keeps a late tick
    // from raising the alarm or asking for the close again.
    if (contractTime > 0 || IsClosing()) {
        return;
    }
    if (MapObjectPet* pet = mapObjectPet.Get()) {
        pet->AddAlarm();
    }
    timeObserv.Dispose();
    VariablePanelLoader::CloseThroughHost(*this);
}

void PetPanel::OnClick()
{
    MapObjectPet* pet = mapObjectPet.Get();
    const std::shared_ptr<Contract> contract = CurrentContract();
    const UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (pet == nullptr || contract == nullptr || held == nullptr) {
        return;
    }
    PlaySoundClick();
    // Missing food is dealt with before CanRunContract is asked, so a shortage leads to the
    // resources window and not to a silent return.
    const std::vector<ItemCount> missing = held->GetNeedItems(contract->InItems, false);
    if (!missing.empty()) {
        if (Game::Checks != nullptr) {
            // The window's callback holds a handle to the pet and a share of the contract, and not
            // the panel, so it does not depend on the panel still being open when it runs.
            engine::Handle<MapObjectPet> target(pet);
            Game::Checks->Windows().OpenResourcesAlert(
                missing,
                [target, contract] {
                    if (MapObjectPet* fed = target.Get()) {
                        fed->RunContract(contract, nullptr);
                    }
                },
                nullptr, true, true);
        }
        return;
    }
    const UserMapObjectProduction* model = pet->ProductionModel();
    if (model == nullptr || !model->CanRunContract(*contract, nullptr)) {
        return;
    }
    pet->RunContract(contract, nullptr);
    UpdateMode();
    // Replaces the text UpdateMode has just written with the contract's full duration; the next
    // interval tick returns to the remaining time.
    SetNodeText(timer, TextFormatting::GetNumericTime(contract->GetTime(false, nullptr), true, true));
}

void PetPanel::OnItemClick()
{
    const std::shared_ptr<Contract> contract = CurrentContract();
    if (contract == nullptr || contract->InItems.empty()) {
        return;
    }
    if (std::shared_ptr<Item> food = contract->InItems.front().GetItem()) {
        ItemsProductionFastSearchController(food).OnClickItem(true);
    }
}

void PetPanel::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundGetResource();
    }
}

void PetPanel::MoveToObject()
{
    MapObjectPet* pet = mapObjectPet.Get();
    if (pet == nullptr || pet->Container() == nullptr) {
        return;
    }
    // Reads the node that UpdateMode switched, so the camera offset is right only after the mode
    // has been chosen.
    const bool feeding = feedMode.Get() != nullptr && feedMode->ActiveSelf();
    if (IsoViewPort* viewPort = pet->Container()->ViewPort.Get()) {
        viewPort->MoveTo(pet, PetMoveSeconds, MapTouchController::ZOOM(), feeding ? BesideFeedingPet : AboveWaitingPet)
            .Done();
    }
}

void PetPanel::Close()
{
    // The check lets Close be called again without resolving the same promise twice.
    if (onClosePromise.IsPending()) {
        onClosePromise.Resolve();
    }
    UiPanelBase::Close();
}

void PetPanel::OnDestroy()
{
    // These callbacks capture this, so they must be cut off before the panel goes away.
    timeObserv.Dispose();
    _sellClick.Dispose();
    _waitClick.Dispose();
    _itemClick.Dispose();
    UiPanelBase::OnDestroy();
}
