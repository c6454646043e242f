/*
 * Shows a growing field's timer and offers three ways to finish sooner: premium currency, a ticket
 * item or a charge of the speed-up house. Init checks the object, fills what stays constant, sets
 * up the buttons and starts a repeating Refresh. Refresh updates the timer, the price and the
 * watering lock, and closes the panel once no time is left. The model is reached anew through the
 * _production handle each time, so a map object that has gone makes the actions do nothing.
 */
#include "UI/Floating/FieldProcessPanel.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/Floating/ProcessPanelTexts.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/IconPlacer.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <optional>

engine::GameObject& FieldProcessPanel::Init(::MapObject* obj)
{
    MapObjectProductionAbstract& production = ProcessPanelTexts::CheckedProduction(*this, obj);
    // Has to be set before the setup calls below, since they read the model through Production().
    _production = &production;
    // Clear drops the handlers of an earlier Init, so that one click does not act twice once the
    // setup methods add theirs again.
    _clicks.Clear();
    ShowConstants(production);
    SetupWatering();
    SetupTicket();
    if (ButtonTextIcon* button = diamondButton.Get()) {
        button->SetOnDoubleClick([this] { SpeedUp(); });
    }
    Refresh();
    _updateTimer.Dispose();
    // A panel destroyed before it woke hears no OnDestroy: the timer checks that it is still there.
    _updateTimer = engine::FrameStreams::Interval(TIMER_INTERVAL, [self = engine::Handle<FieldProcessPanel>(this)] {
        if (FieldProcessPanel* panel = self.Get()) {
            panel->Refresh();
        }
    });
    return UiPanelBase::Init(obj, true);
}

void FieldProcessPanel::PlaySoundSpeedUp() { ProcessPanelTexts::PlaySoundSpeedUp(); }

void FieldProcessPanel::OnDestroy()
{
    // The casts give the list a single element type; a null button stays null through them and is
    // skipped in the loop.
    for (BasicButton* button : {wateringButton.Get(), static_cast<BasicButton*>(ticketButton.Get()),
             static_cast<BasicButton*>(diamondButton.Get())}) {
        if (button != nullptr) {
            button->onClick().Clear();
        }
    }
    _clicks.Dispose();
    _updateTimer.Dispose();
    UiPanelBase::OnDestroy();
}

UserMapObjectProduction* FieldProcessPanel::Production() const
{
    MapObjectProductionAbstract* obj = _production.Get();
    return obj != nullptr ? obj->ProductionModel() : nullptr;
}

void FieldProcessPanel::ShowConstants(const MapObjectProductionAbstract& obj)
{
    ProcessPanelTexts::SetText(instantlyGrowText.Get(), Game::Localize("speedup_grass"));
    const ::UserMapObject& model = *obj.UserMapObject;
    ProcessPanelTexts::SetText(fieldName.Get(), model.Entity != nullptr ? model.Entity->Name() : std::string());
    ProcessPanelTexts::ShowResult(obj, nullptr, resultContractImage.Get(), resultContractCountText.Get());
    const UserMapObjectProduction* production = Production();
    ProcessPanelTexts::Show(fieldLifeTimerText.Get(), production != nullptr && production->HaveTimerToUse());
}

void FieldProcessPanel::SetupWatering()
{
    UserMapObjectProduction* model = Production();
    const auto house = model != nullptr ? model->SpeedUpHouse() : nullptr;
    // A house without charges hides the whole row. This is decided once per Init: if the charges
    // run out later, the row stays and Refresh locks the button.
    const bool offered = house != nullptr && house->CurrentCount() > 0;
    ProcessPanelTexts::Show(wateringRow.Get(), offered);
    if (!offered) {
        return;
    }
    // Kept for Refresh, which reads the remaining charges on each tick.
    _speedUpHouse = house;
    if (BasicButton* button = wateringButton.Get()) {
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Water(); }));
    }
}

void FieldProcessPanel::SetupTicket()
{
    UserMapObjectProduction* model = Production();
    const auto entity = model != nullptr ? model->ProductionEntity() : nullptr;
    const std::optional<ItemCount> ticket = entity != nullptr ? entity->TicketItem() : std::nullopt;
    const std::shared_ptr<Item> item = ticket ? ticket->GetItem() : nullptr;
    // Without a ticket item the amount is 0, and the null check on the item below also keeps
    // ticket from being read when it is empty.
    const int held = item != nullptr ? item->UserAmount(1, false) : 0;
    ButtonTextIcon* button = ticketButton.Get();
    // The player must hold the full price: with a ticket count of 2, holding 1 hides the button,
    // and holding 2 shows it as "2/2".
    const bool offered = item != nullptr && held >= ticket->Count;
    ProcessPanelTexts::Show(button != nullptr ? &button->GetGameObject() : nullptr, offered);
    if (!offered || button == nullptr) {
        return;
    }
    button->SetText(std::to_string(held) + "/" + std::to_string(ticket->Count));
    if (button->Icon() != nullptr) {
        // Both outcomes are ignored: the button works whether or not its icon loads.
        IconPlacer::LoadItemImage(button->Icon(), *item).Done(
            [](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { SpeedUpByTicket(); }));
}

void FieldProcessPanel::Refresh()
{
    const MapObjectProductionAbstract* obj = _production.Get();
    const UserMapObjectProduction* model = Production();
    // Once the panel is closing, later ticks must not ask the host to close it again.
    if (obj == nullptr || model == nullptr || IsClosing()) {
        return;
    }
    const UserMapObjectSlot* slot = obj->GetActiveOrCompletedSlot();
    // No active or completed slot counts as zero time left, so the panel closes in that case as
    // well.
    const std::int64_t timeLeft = slot != nullptr ? slot->TimeLeft() : 0;
    ProcessPanelTexts::SetText(growTimerText.Get(), TextFormatting::GetNumericTime(timeLeft, true, true));
    if (ButtonTextIcon* button = diamondButton.Get(); button != nullptr && slot != nullptr) {
        // The price is read again on each tick, so the button follows the slot's current value.
        button->SetText(std::to_string(slot->GetMoney2ForSpeedUp()));
    }
    // Checked after the timer text is set, so a closing panel shows zero and not the last positive
    // time.
    if (timeLeft == 0) {
        VariablePanelLoader::CloseThroughHost(*this);
        return;
    }
    if (BasicButton* button = wateringButton.Get(); button != nullptr && _speedUpHouse != nullptr) {
        button->SetLock(_speedUpHouse->CurrentCount() <= 0, false, false);
    }
    if (model->HaveTimerToUse()) {
        ProcessPanelTexts::SetText(fieldLifeTimerText.Get(), ProcessPanelTexts::UseTimeLeft(model->GetEndUseTimeLeft()));
    }
}

void FieldProcessPanel::SpeedUp()
{
    MapObjectProductionAbstract* obj = _production.Get();
    // The empty second argument means no ticket is offered as payment. The panel closes only if
    // the speed-up is accepted; otherwise it stays open for another try.
    if (obj != nullptr && obj->SpeedUpContract(nullptr, std::nullopt)) {
        VariablePanelLoader::CloseThroughHost(*this);
    }
}

void FieldProcessPanel::SpeedUpByTicket()
{
    MapObjectProductionAbstract* obj = _production.Get();
    UserMapObjectProduction* model = Production();
    const auto entity = model != nullptr ? model->ProductionEntity() : nullptr;
    // The ticket is read from the entity again at the click, not remembered from SetupTicket.
    const std::optional<ItemCount> ticket = entity != nullptr ? entity->TicketItem() : std::nullopt;
    if (obj != nullptr && ticket && obj->SpeedUpContract(nullptr, ticket)) {
        VariablePanelLoader::CloseThroughHost(*this);
    }
}

// A refused boost does nothing; a done one closes the panel without the host's closed event.
void FieldProcessPanel::Water()
{
    MapObjectProductionAbstract* obj = _production.Get();
    UserMapObjectProduction* model = Production();
    // SpeedupByBoost does the actual work inside this condition, so it has to stand last: it runs
    // only when both pointers are valid and something is running.
    if (obj == nullptr || model == nullptr || !model->IsAnyRunning() || !model->SpeedupByBoost(nullptr)) {
        return;
    }
    PlaySoundSpeedUp();
    const auto houseEntity = model->SpeedUpHouseEntity();
    const auto item = houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
    // The boost is already done here; a missing controller or item only leaves out the display of
    // one item spent.
    if (DropController* drop = DropController::Instance(); drop != nullptr && item != nullptr) {
        drop->ShowDecrease(*obj, {ItemCount(item, 1)});
    }
    Close();
}
