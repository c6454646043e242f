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
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

int MiningPlayerLevel() { return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 1; }

std::vector<std::shared_ptr<Contract>> MineRuns(const MapObjectMine& mine)
{
    const auto& model = mine.UserMapObject;
    const auto entity = model != nullptr ? std::dynamic_pointer_cast<EntityProduction>(model->Entity) : nullptr;
    return entity != nullptr ? entity->GetContractsAvailableByLevelSorted(MiningPlayerLevel())
                             : std::vector<std::shared_ptr<Contract>>{};
}

bool HoldsAllInputs(const Contract& contract)
{
    return std::all_of(contract.InItems.begin(), contract.InItems.end(),
        [](const ItemCount& input) { return input.EnoughInUser(); });
}

} // namespace

engine::GameObject& MiningPanel::Init(::MapObject* obj)
{
    engine::GameObject& root = UiPanelBase::Init(obj, true);
    CacheBackgrounds();
    _mine = dynamic_cast<MapObjectMine*>(obj);
    _contracts = _mine.Get() != nullptr ? MineRuns(*_mine) : std::vector<std::shared_ptr<Contract>>{};
    StopTapSounds();
    for (std::size_t i = 0; i < drags.size(); ++i) {
        DragItemButtonWithAlarm* drag = drags[i].Get();
        if (drag == nullptr) {
            continue;
        }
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
        dragContractsBgs.emplace_back(drag.Get() != nullptr ? drag->GetComponent<engine::Image>() : nullptr);
    }
}

void MiningPanel::SetContract(DragItemButtonWithAlarm& drag, const std::shared_ptr<Contract>& contract)
{
    drag.ClearEventSubscriptions();
    drag.GetGameObject().SetActive(true);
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
        _tapSounds.push_back(button->OnClick().Subscribe([](const engine::Unit&) { PlaySoundClick(); }));
    }
    // The player's animal-food offers are not in this build, so an input the
    // player lacks has no offer to point at: the alarm stays off.
    drag.SetAlarm(DragItemButtonWithAlarm::AlarmType::None);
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
    const std::vector<ItemCount> missing = Game::User->Items->GetNeedItems(c->InItems, false);
    if (!missing.empty()) {
        GameChecksWindows::Current().OpenResourcesAlert(missing, nullptr, nullptr, true, false);
        return;
    }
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
    ClearDragSubscribers();
    UiPanelBase::Close();
}

void MiningPanel::OnDestroy()
{
    StopTapSounds();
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

void MiningPanel::StopTapSounds()
{
    for (engine::Disposable& sound : _tapSounds) {
        sound.Dispose();
    }
    _tapSounds.clear();
}
