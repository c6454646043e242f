/*
 * Draws one pet slot from two numbers, FillProgress and Capacity, together with the first contract
 * of the pet's production entity. Init binds the widgets, reads the amounts from the contract and
 * sets the capacity; SetProgress or RunTimer then supplies the fill. These setters go through
 * UpdateValues, which switches the widgets between the filling and the full look. While a timer
 * runs, OnTimer writes the remaining time over the status text each second, and at zero it empties
 * the slot and stops the interval.
 */
#include "UI/Screens/EnergyContract/EnergySlotView.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/SkinItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/EnergyContractHint.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks for the node first, so a layout without this button gives null and the callers' null
// checks skip it.
ButtonTextIcon* IconButton(engine::GameObject& root, const char* name)
{
    return WindowLayout::Node(root, name) != nullptr ? WindowLayout::IconButtonAt(root, name) : nullptr;
}

} // namespace

std::string EnergySlotView::SkinNameOf(const std::string& modelId)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t cut = modelId.find('_'); cut != std::string::npos; cut = modelId.find('_', start)) {
        parts.push_back(modelId.substr(start, cut - start));
        start = cut + 1;
    }
    // The rest after the last "_" is added even when empty, so parts has at least one entry and
    // "a_b_" counts as three parts.
    parts.push_back(modelId.substr(start));
    if (parts.size() <= 2) {
        return {};
    }
    // For "pet_red_panda_1" the parts are pet, red, panda and 1: the name starts as "red", the
    // loop adds "_panda" and stops before the last part. "pet_panda" has two parts and has already
    // returned empty.
    std::string name = parts[1];
    for (std::size_t i = 2; i + 1 < parts.size(); ++i) {
        name += "_" + parts[i];
    }
    return name;
}

std::shared_ptr<UserSkin> EnergySlotView::AvailableSkin(const std::string& skinName)
{
    // SkinNameOf gives an empty name for a short model id; it ends here without a lookup.
    if (skinName.empty() || Game::User == nullptr || Game::User->Skins == nullptr) {
        return nullptr;
    }
    std::shared_ptr<UserSkin> skin = Game::User->Skins->GetSkinByType(skinName);
    return skin != nullptr && skin->IsAvailable() ? skin : nullptr;
}

std::shared_ptr<Contract> EnergySlotView::ContractOf(const UserMapObjectProductionPet* pet)
{
    const std::shared_ptr<EntityProduction> entity = pet != nullptr ? pet->ProductionEntity() : nullptr;
    return entity != nullptr && !entity->Contracts.empty() ? entity->Contracts.front() : nullptr;
}

void EnergySlotView::Awake() { Bind(); }

void EnergySlotView::Bind()
{
    // Both Awake and Init call this, in whichever order they come. A second pass would set the bar
    // back to 0, so the flag lets one through.
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* bar = WindowLayout::Node(root, "_progressBar")) {
        auto* slider = bar->GetComponent<engine::Slider>();
        _progressBar = slider != nullptr ? slider : &bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = WindowLayout::Node(*bar, "fill")) {
            _progressBar->SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        // The maximum is left to SetCapacity, which knows the contract's input count.
        _progressBar->SetMinValue(0);
        _progressBar->SetValueWithoutNotify(0);
    }
    _progressBarStatus = WindowLayout::TextAt(root, "_progressBarStatus");
    _clockIcon = WindowLayout::Node(root, "_clockIcon");
    _helpBtn = IconButton(root, "_helpBtn");
    _speedUpBtn = IconButton(root, "_speedUpBtn");
    _skinBonus = WindowLayout::TextAt(root, "_skinBonus");
    _petPicture = WindowLayout::ImageAt(root, "petPicture");
}

// The slot keeps userMapObject as a plain pointer and reads it again in UpdateValues, LoadHints
// and RunTimer, so the pet must stay alive for as long as those can run. Init may be repeated for
// another pet; FillProgress keeps its value until SetProgress or RunTimer changes it.
void EnergySlotView::Init(int index, UserMapObjectProductionPet* userMapObject, std::function<void()> onBtnClick)
{
    Bind();
    Index = index;
    _userMapObject = userMapObject;
    const std::shared_ptr<Contract> contract = ContractOf(userMapObject);
    const std::optional<ItemCount> start = contract != nullptr ? contract->StartResult() : std::nullopt;
    _energyCount = start ? start->Count : 0;
    _energyCountString = "x" + std::to_string(_energyCount);
    const std::shared_ptr<EntityProduction> entity = userMapObject != nullptr ? userMapObject->ProductionEntity() : nullptr;
    _skinName = entity != nullptr ? SkinNameOf(entity->ModelId) : std::string();
    DrawPet(entity.get());
    // Drops the handler of an earlier Init, so a press reaches only the latest onBtnClick.
    _speedUpClick.Dispose();
    if (ButtonTextIcon* button = _speedUpBtn.Get()) {
        _speedUpClick = button->onClick().Subscribe([onBtnClick](const engine::Unit&) {
            // Calling an empty std::function would throw, so a slot may be set up without a
            // callback.
            if (onBtnClick) {
                onBtnClick();
            }
        });
        const std::shared_ptr<Item> price
            = contract != nullptr && contract->SpeedUpPrice ? contract->SpeedUpPrice->GetItem() : nullptr;
        if (price != nullptr && button->Icon() != nullptr) {
            IconPlacer::LoadItemImage(button->Icon(), *price).Done();
        }
    }
    // Without input items a slot holds nothing.
    SetCapacity(contract != nullptr && !contract->InItems.empty() ? contract->InItems.front().Count : 0);
    LoadHints();
}

// The fill is cut to the capacity known now: with a Capacity of 10, a value of 14 is kept as 10.
// Set the capacity first, because while it is still 0 a value of 5 is cut to 0.
void EnergySlotView::SetProgress(int value)
{
    FillProgress = std::min(value, Capacity);
    UpdateValues();
}

// FillProgress is not cut again here. IsFull compares with >=, so a fill of 8 counts as full once
// the capacity drops to 6.
void EnergySlotView::SetCapacity(int value)
{
    Capacity = std::max(value, 0);
    if (engine::Slider* bar = _progressBar.Get()) {
        bar->SetMaxValue(static_cast<float>(Capacity));
    }
    UpdateValues();
}

void EnergySlotView::UpdateValues()
{
    UpdateProgressBar(FillProgress);
    const bool full = IsFull();
    WindowLayout::SetActive(_helpBtn ? &_helpBtn->GetGameObject() : nullptr, full);
    WindowLayout::SetActive(_speedUpBtn ? &_speedUpBtn->GetGameObject() : nullptr, full);
    WindowLayout::SetActive(_clockIcon.Get(), full);
    // A full slot leaves this text blank for OnTimer, which writes the remaining time into the
    // same label.
    WindowLayout::SetText(_progressBarStatus, full ? std::string() : _energyCountString);
    const std::shared_ptr<Contract> contract = ContractOf(_userMapObject);
    if (ButtonTextIcon* button = _speedUpBtn.Get(); button != nullptr && contract != nullptr && contract->SpeedUpPrice) {
        const ItemCount& price = *contract->SpeedUpPrice;
        // The count held is read at each update, so the button follows the player's stock: 3 held
        // of a price of 5 shows "3/5" and disables it, and 5 held enables it.
        const int held = price.UserCount();
        button->SetText(std::to_string(held) + "/" + std::to_string(price.Count));
        button->SetButtonEnabled(held >= price.Count);
    }
    DrawSkin();
}

// The pet has no art of its own here: its portrait names it.
void EnergySlotView::DrawPet(const EntityProduction* entity)
{
    engine::Image* picture = _petPicture.Get();
    if (picture != nullptr && entity != nullptr) {
        picture->SetSprite(IconStandIn::PortraitOf(PET_KIND, entity->Name(), entity->ModelId));
        picture->SetPreserveAspect(true);
    }
}

// The label rounds half to even; the grant itself rounds up.
void EnergySlotView::DrawSkin()
{
    engine::Text* label = _skinBonus.Get();
    if (label == nullptr) {
        return;
    }
    // Looked up at each update, because the skin can stop being available while the slot is shown;
    // the label is then hidden.
    const std::shared_ptr<UserSkin> skin = AvailableSkin(_skinName);
    const std::shared_ptr<SkinItem> item = skin != nullptr ? skin->Item() : nullptr;
    label->GetGameObject().SetActive(item != nullptr);
    if (item != nullptr) {
        // With an energy count of 10, a skin of 25 percent gives 2.5 and shows "+2", while 75
        // percent gives 7.5 and shows "+8", under the default rounding mode.
        const double bonus = static_cast<double>(item->SkinPercent()) * 0.01 * _energyCount;
        label->SetText("+" + std::to_string(static_cast<int>(std::nearbyint(bonus))));
    }
}

void EnergySlotView::UpdateProgressBar(int progress)
{
    engine::Slider* bar = _progressBar.Get();
    if (bar == nullptr) {
        return;
    }
    // Two tweens would write different values to the same bar, so the running one is stopped
    // before the next begins.
    _progBar.Kill();
    engine::Handle<engine::Slider> handle(bar);
    // The getter reads the value the bar shows now, so the new run goes on from where the stopped
    // one left it. The callbacks hold a handle and do nothing once the slider is gone.
    _progBar = engine::Tween::To([handle] { return handle ? handle->Value() : 0.0f; },
        [handle](float value) {
            if (handle) {
                handle->SetValueWithoutNotify(value);
            }
        },
        static_cast<float>(progress), BAR_TIME);
    _progBar.SetLink(bar->GetGameObject().LifeToken());
}

void EnergySlotView::LoadHints()
{
    ButtonTextIcon* help = _helpBtn.Get();
    const std::shared_ptr<Contract> contract = ContractOf(_userMapObject);
    const std::shared_ptr<Item> price = contract != nullptr && contract->SpeedUpPrice ? contract->SpeedUpPrice->GetItem() : nullptr;
    if (help == nullptr) {
        return;
    }
    // The title is copied into the callback, so filling the hint later does not need the contract.
    // Without a price the title is empty.
    const std::string title = price != nullptr ? price->Name() : std::string();
    HintBuilder::SetupHintShower<HintDisplayClick, EnergyContractHint>("EnergyContractHint", help->GetGameObject(),
        [title](EnergyContractHint& hint) { hint.SetData({title, Utils::Localize("panda_rest_item_desc")}); })
        .SetStaticOffset(HINT_OFFSET_X, HINT_OFFSET_Y)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void EnergySlotView::RunTimer(UserMapObjectSlot* slot)
{
    if (slot == nullptr) {
        return;
    }
    KillTimer();
    engine::Handle<EnergySlotView> self(this);
    std::weak_ptr<const void> alive = GetGameObject().LifeToken();
    // The caller passes a plain pointer, so the owning pointer is looked up among the pet's slots
    // and watched weakly; the interval then neither keeps the slot alive nor reads one that is
    // gone. If the slot is not the pet's, watched stays empty and the ticks do nothing.
    std::weak_ptr<UserMapObjectSlot> watched;
    if (_userMapObject != nullptr) {
        for (const auto& owned : _userMapObject->Slots) {
            if (owned.get() == slot) {
                watched = owned;
            }
        }
    }
    _observTimer = engine::FrameStreams::Interval(1.0f, [self, alive, watched] {
        const std::shared_ptr<UserMapObjectSlot> ticking = watched.lock();
        if (EnergySlotView* view = self.Get(); view != nullptr && !alive.expired() && ticking != nullptr) {
            view->OnTimer(ticking->TimeLeft());
        }
    });
    // A slot with a running timer counts as full whatever was fed to it before.
    FillProgress = Capacity;
    UpdateValues();
    // Has to follow UpdateValues, which blanks the status text of a full slot. It shows the time
    // without waiting for the first tick, and if no time is left it empties the slot and ends the
    // new interval at once.
    OnTimer(slot->TimeLeft());
}

void EnergySlotView::OnTimer(std::int64_t timer)
{
    WindowLayout::SetText(_progressBarStatus, TextFormatting::GetNumericTime(timer, true, true));
    if (timer <= 0) {
        // Capacity is never negative, so this gives 0. UpdateValues then replaces the time just
        // written with the energy amount if the slot is no longer full.
        FillProgress = std::min(0, Capacity);
        UpdateValues();
        // Comes last, because on a tick it disposes of the very interval that is calling this
        // method.
        KillTimer();
    }
}

void EnergySlotView::KillTimer() { _observTimer.Dispose(); }

void EnergySlotView::OnDestroy()
{
    KillTimer();
    _speedUpClick.Dispose();
    _progBar.Kill();
}
