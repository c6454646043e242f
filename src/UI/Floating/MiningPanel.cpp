/*
 * Offers a mine's runs as draggable buttons and starts the one that is dropped or tapped. Init
 * pairs runs and buttons by index, and SetContract gives each used button its start handler, hint,
 * click sound and count subscription. The subscriptions gather in _bindings, which Init and
 * OnDestroy empty, while the start handlers live in the buttons and are cleared by Close.
 * TryRunContract checks the inputs afresh, then either opens the resources alert or runs the
 * contract and closes the panel.
 */
#include "UI/Floating/MiningPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectMine.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButtonWithAlarm.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "User/GameChecksWindows.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <optional>

namespace {

// A drag this far (in screen widths) has left its start: the run's hint goes.
constexpr float MINING_HINT_VICINITY = 0.05f;

int MiningPlayerLevel() { return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 1; }

std::vector<std::shared_ptr<Contract>> MineRuns(const MapObjectMine& mine)
{
    const auto& model = mine.UserMapObject;
    const auto entity = model != nullptr ? std::dynamic_pointer_cast<EntityProduction>(model->Entity) : nullptr;
    return entity != nullptr ? entity->GetContractsAvailableByLevelSorted(MiningPlayerLevel())
                             : std::vector<std::shared_ptr<Contract>>{};
}

// A run without inputs passes, as all_of is true for an empty list, and so is marked green.
bool HoldsAllInputs(const Contract& contract)
{
    return std::all_of(contract.InItems.begin(), contract.InItems.end(),
        [](const ItemCount& input) { return input.EnoughInUser(); });
}

// The first feed offer of the player that sells the item; none without one.
std::shared_ptr<UserOfferBuyAnimalFood> FoodOfferSelling(const Item& item)
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (offers == nullptr) {
        return nullptr;
    }
    for (std::shared_ptr<UserOfferBuyAnimalFood> offer : offers->GetAllByType<UserOfferBuyAnimalFood>()) {
        if (offer != nullptr && offer->HasItem(item)) {
            return offer;
        }
    }
    return nullptr;
}

// A held input needs no mark; a missing one shows how the offer would give it.
DragItemButtonWithAlarm::AlarmType InputAlarm(int held, const UserOfferBuyAnimalFood* offer)
{
    using AlarmType = DragItemButtonWithAlarm::AlarmType;
    // With 0 held and an available offer the mark is Free if the offer has a free one, else Advert
    // if it needs an advert; 1 or more held gives None whatever the offer.
    if (held >= 1 || offer == nullptr || !offer->IsAvailable()) {
        return AlarmType::None;
    }
    if (offer->HasFree()) {
        return AlarmType::Free;
    }
    return offer->NeedAd() ? AlarmType::Advert : AlarmType::None;
}

} // namespace

engine::GameObject& MiningPanel::Init(::MapObject* obj)
{
    engine::GameObject& root = UiPanelBase::Init(obj, true);
    CacheBackgrounds();
    _mine = dynamic_cast<MapObjectMine*>(obj);
    _contracts = _mine.Get() != nullptr ? MineRuns(*_mine) : std::vector<std::shared_ptr<Contract>>{};
    // The old subscriptions go before SetContract adds new ones, so a repeated Init does not
    // double the click sounds or leave counts feeding old marks.
    StopBindings();
    _offers.clear();
    for (std::size_t i = 0; i < drags.size(); ++i) {
        DragItemButtonWithAlarm* drag = drags[i].Get();
        if (drag == nullptr) {
            continue;
        }
        // With 4 buttons and 2 runs, indexes 0 and 1 are filled and 2 and 3 hidden; runs beyond
        // the last button get none.
        if (i < _contracts.size()) {
            SetContract(*drag, _contracts[i]);
        } else {
            drag->GetGameObject().SetActive(false);
        }
    }
    UpdateBackgrounds();
    return root;
}

void MiningPanel::CacheBackgrounds()
{
    dragContractsBgs.clear();
    for (const auto& drag : drags) {
        // An empty entry is kept for a missing button or image, so index i means the same button
        // here as in drags and the same run as in _contracts.
        dragContractsBgs.emplace_back(drag.Get() != nullptr ? drag->GetComponent<engine::Image>() : nullptr);
    }
}

void MiningPanel::SetContract(DragItemButtonWithAlarm& drag, const std::shared_ptr<Contract>& contract)
{
    drag.ClearEventSubscriptions();
    drag.GetGameObject().SetActive(true);
    // The handler owns a share of the contract, so the run stays valid even if _contracts is
    // replaced.
    drag.SuccessEvent.Add([this, contract](DragItemButton&) { TryRunContract(contract); });
    const ItemCount* input = contract->InItems.empty() ? nullptr : &contract->InItems.front();
    if (ItemCountView* view = drag.itemCountView.Get(); view != nullptr && input != nullptr) {
        view->SetItem(input->GetItem()).Done();
    }
    if (drag.drag.Get() != nullptr) {
        HintBuilder::SetupOnMouseEnterOrDownHint<ContractHint>(
            drag.drag->GetGameObject(), [contract](ContractHint& hint) { hint.SetData({contract, true}); })
            .SetPosition(DisplayPosition::Mouse)
            .SetPivotPosition(FixPosition::WidthAndHeight);
    }
    if (engine::Button* button = drag.btn.Get()) {
        _bindings.push_back(button->OnClick().Subscribe([](const engine::Unit&) { PlaySoundClick(); }));
    }
    HideHintOnDrag(drag);
    FollowInput(drag, *contract);
}

void MiningPanel::HideHintOnDrag(DragItemButtonWithAlarm& drag)
{
    if (DragItem* item = drag.drag.Get()) {
        _bindings.push_back(item->RelativeDistanceSub([](std::optional<float> distance) {
            HintBuilder* hints = HintBuilder::Current();
            // The distance is in screen widths: on a screen 1000 pixels wide the hint goes from 50
            // pixels on. An empty distance leaves it alone.
            if (distance.has_value() && *distance >= MINING_HINT_VICINITY && hints != nullptr) {
                hints->HideHint();
            }
        }));
    }
}

void MiningPanel::FollowInput(DragItemButtonWithAlarm& drag, const ::Contract& contract)
{
    const std::shared_ptr<Item> input = contract.InItems.empty() ? nullptr : contract.InItems.front().GetItem();
    // The offer is chosen once per opening and by the first input only, while its availability is
    // read again at each count change.
    _offers[&drag] = input != nullptr ? FoodOfferSelling(*input) : nullptr;
    const auto held = input != nullptr ? input->UserReactive() : nullptr;
    if (held == nullptr) {
        // No count to follow means no later update, so the mark is cleared now in case an earlier
        // run left one.
        drag.SetAlarm(DragItemButtonWithAlarm::AlarmType::None);
        return;
    }
    engine::Handle<DragItemButtonWithAlarm> button(&drag);
    _bindings.push_back(held->Subscribe([button, offer = _offers[&drag]](int count) {
        if (DragItemButtonWithAlarm* shown = button.Get()) {
            shown->SetAlarm(InputAlarm(count, offer.get()));
        }
    }));
}

void MiningPanel::UpdateBackgrounds()
{
    for (std::size_t i = 0; i < _contracts.size() && i < dragContractsBgs.size(); ++i) {
        if (engine::Image* background = dragContractsBgs[i].Get()) {
            SetGreenColor(background, HoldsAllInputs(*_contracts[i]));
        }
    }
}

void MiningPanel::TryRunContract(const std::shared_ptr<Contract>& c)
{
    if (c == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    // Counted now, since the green mark may be out of date: a run needing 2 with 1 held opens the
    // alert, and the panel stays open.
    const std::vector<ItemCount> missing = Game::User->Items->GetNeedItems(c->InItems, false);
    if (!missing.empty()) {
        GameChecksWindows::Current().OpenResourcesAlert(missing, nullptr, nullptr, true, false);
        return;
    }
    // A failed start is swallowed, and the panel closes without waiting for the run's promise,
    // even if the mine is gone.
    if (MapObjectMine* mine = _mine.Get()) {
        mine->RunContract(c).Catch([](const std::exception_ptr&) {});
    }
    VariablePanelLoader::CloseThroughHost(*this);
}

void MiningPanel::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundGetResource();
    }
}

void MiningPanel::Close()
{
    // Start handlers go first, so a drag that ends during or after closing cannot start a run; the
    // other subscriptions last until OnDestroy or the next Init.
    ClearDragSubscribers();
    UiPanelBase::Close();
}

void MiningPanel::OnDestroy()
{
    StopBindings();
    UiPanelBase::OnDestroy();
}

void MiningPanel::ClearDragSubscribers()
{
    for (const auto& drag : drags) {
        if (DragItemButtonWithAlarm* button = drag.Get()) {
            button->ClearEventSubscriptions();
        }
    }
}

void MiningPanel::StopBindings()
{
    for (engine::Disposable& sound : _bindings) {
        sound.Dispose();
    }
    _bindings.clear();
}
