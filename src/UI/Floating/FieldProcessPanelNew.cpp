/*
 * Shows a production's timer and result, and lets the player speed it up with a watering can, by a
 * tap or by dragging it over fields. In a drag, the can's distance sets _leftVicinity, which turns
 * on _canBoost; the start of the drag arms the hover controller, and the fields it takes go to
 * Boost. A tap calls Boost for the panel's own production and then closes the panel. A repeating
 * Refresh keeps the timer, the can's count and the offer marks current. The can's handlers and the
 * hover filter use the panel directly, so OnDestroy has to end them.
 */
#include "UI/Floating/FieldProcessPanelNew.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/TutorController.h"
#include "UI/DropController.h"
#include "UI/Floating/ProcessPanelTexts.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

engine::Text* CanCountText(const engine::Handle<DragItemButton>& can)
{
    ItemCountView* view = can ? can->itemCountView.Get() : nullptr;
    return view != nullptr ? view->count.Get() : nullptr;
}

// A production without an entity counts as needing one ticket.
int TicketCountOf(const UserMapObjectProduction& model)
{
    const auto entity = model.ProductionEntity();
    return entity != nullptr ? entity->TicketCount() : 1;
}

} // namespace

engine::GameObject& FieldProcessPanelNew::Init(::MapObject* obj)
{
    MapObjectProductionAbstract* production = &ProcessPanelTexts::CheckedProduction(*this, obj);
    _production = production;
    WatchWateringCan();
    // A repeated Init must not leave the hover controller of the previous object active beside the
    // new one.
    DisposeHoverControllers();
    // Another kind of production gets no hover controller: StartBoosting then returns early, and
    // the can works by tap alone.
    if (auto* field = dynamic_cast<MapObjectField*>(production)) {
        _field = field;
        // The filter refuses every field until _canBoost is set, so fields beneath the panel are
        // not watered while the can is still near its press point.
        _fieldHoverController = std::make_unique<FieldHover>(
            nullptr, [this](MapObjectField& x) { return _canBoost && CanBeBoosted(x); });
    }
    ShowConstants();
    SetupWatering();
    Refresh();
    _updateTimer.Dispose();
    // A panel destroyed before it woke hears no OnDestroy: the timer checks that it is still there.
    _updateTimer = engine::FrameStreams::Interval(TIMER_INTERVAL, [self = engine::Handle<FieldProcessPanelNew>(this)] {
        if (FieldProcessPanelNew* panel = self.Get()) {
            panel->Refresh();
        }
    });
    return UiPanelBase::Init(obj, true);
}

void FieldProcessPanelNew::PlaySoundSpeedUp() { ProcessPanelTexts::PlaySoundSpeedUp(); }

void FieldProcessPanelNew::OnDestroy()
{
    if (DragItemButton* can = wateringDragItem.Get(); can != nullptr && can->btn) {
        can->btn->OnClick().Clear();
    }
    _tap.Dispose();
    _updateTimer.Dispose();
    _canWatch.Dispose();
    hoveredOverTargetSubscription.Dispose();
    // The touch controller outlives the panel: its hover callbacks must end here.
    DisposeHoverControllers();
    UiPanelBase::OnDestroy();
}

UserMapObjectProduction* FieldProcessPanelNew::Production() const
{
    MapObjectProductionAbstract* obj = _production.Get();
    return obj != nullptr ? obj->ProductionModel() : nullptr;
}

// The can's distance from its press point decides whether the drag left the panel.
void FieldProcessPanelNew::WatchWateringCan()
{
    DragItemButton* can = wateringDragItem.Get();
    DragItem* drag = can != nullptr ? can->drag.Get() : nullptr;
    // A repeated Init keeps the existing subscriptions; adding them again would run each handler
    // twice per event.
    if (_watching || drag == nullptr) {
        return;
    }
    _watching = true;
    _canWatch.Add(drag->RelativeDistanceSub([this](std::optional<float> distance) {
        // The flag latches for the length of a drag. If VICINITY were 100, distances of 40, 120
        // and 60 would give false, true and true; only an empty distance sets it back. Bringing
        // the can back near the panel therefore does not show the bubble again in mid-drag.
        if (!distance) {
            _leftVicinity.SetValue(false);
        } else if (!_leftVicinity.Value()) {
            _leftVicinity.SetValue(*distance >= VICINITY);
        }
    }));
    _canWatch.Add(_leftVicinity.Subscribe([this](bool left) { OnLeftVicinity(left); }));
    // The first value is the state at the time of subscribing, not a drag that has just ended, so
    // it is skipped.
    _canWatch.Add(drag->IsDragging().SubscribeSkipFirst([this](bool dragging) { OnDragging(dragging); }));
}

void FieldProcessPanelNew::OnLeftVicinity(bool left)
{
    ProcessPanelTexts::Show(bubbleContainer.Get(), !left);
    if (engine::Text* countText = CanCountText(wateringDragItem)) {
        ProcessPanelTexts::Show(countText, !left);
    }
    ProcessPanelTexts::Show(wateringBackground ? &wateringBackground->GetGameObject() : nullptr, !left);
    ProcessPanelTexts::Show(wateringArrow.Get(), !left);
    // From here on the hover filter accepts fields; when the flag resets, the panel's parts come
    // back and the filter refuses again.
    _canBoost = left;
}

void FieldProcessPanelNew::OnDragging(bool dragging)
{
    if (MapObject() == nullptr) {
        return;
    }
    if (dragging) {
        StartBoosting();
    } else if (_fieldHoverController != nullptr && !_fieldHoverController->GetActivatedObjects().empty()) {
        VariablePanelLoader::CloseThroughHost(*this);
    }
}

void FieldProcessPanelNew::ShowConstants()
{
    // Used without a null check, so this may only run after Init has set _production.
    MapObjectProductionAbstract* obj = _production.Get();
    ProcessPanelTexts::ShowResult(*obj, resultContractName.Get(), resultContractImage.Get(), resultContractCountText.Get());
    const ::UserMapObject& model = *obj->UserMapObject;
    ProcessPanelTexts::SetText(fieldName.Get(), model.Entity != nullptr ? model.Entity->Name() : std::string());
    const UserMapObjectProduction* production = Production();
    ProcessPanelTexts::Show(fieldLifeTimerText.Get(), production != nullptr && production->HaveTimerToUse());
    ProcessPanelTexts::Show(buffValue.Get(), false);
}

void FieldProcessPanelNew::SetupWatering()
{
    UserMapObjectProduction* model = Production();
    const TutorController* tutor = Game::Tutor();
    const bool mainTutor = tutor != nullptr && tutor->IsMainTutor();
    // Watering is hidden in the main tutorial. Otherwise either a house or its entity is enough:
    // with the entity alone, the count comes from the player's items.
    if (mainTutor || model == nullptr || (model->SpeedUpHouse() == nullptr && model->SpeedUpHouseEntity() == nullptr)) {
        ProcessPanelTexts::Show(wateringContainer.Get(), false);
        return;
    }
    ProcessPanelTexts::Show(wateringContainer.Get(), true);
    _speedUpHouse = model->SpeedUpHouse();
    _speedUpHouseEntity = model->SpeedUpHouseEntity();
    DragItemButton* can = wateringDragItem.Get();
    if (can != nullptr) {
        if (ItemCountView* view = can->itemCountView.Get(); view != nullptr && _speedUpHouseEntity != nullptr) {
            view->SetItem(_speedUpHouseEntity->SpeedupItem());
        }
        if (can->btn) {
            // The tap has its own subscription, replaced on each Init, so one tap never boosts
            // twice.
            _tap.Dispose();
            _tap = can->btn->OnClick().Subscribe([this](const engine::Unit&) { BoostByTap(); });
        }
    }
    if (const std::optional<int> n = WateringCount()) {
        ShowWateringText(*n);
    }
    ShowBoostAlarm();
}

// The house's charges with the player's items, else the items alone; none without either.
std::optional<int> FieldProcessPanelNew::WateringCount()
{
    if (_speedUpHouse != nullptr) {
        return _speedUpHouse->CurrentCountWithItem();
    }
    const auto item = _speedUpHouseEntity != nullptr ? _speedUpHouseEntity->SpeedupItem() : nullptr;
    return item != nullptr ? std::optional<int>(item->UserAmount(1, false)) : std::nullopt;
}

// The boost's ticket count first, then what the player has.
void FieldProcessPanelNew::ShowWateringText(int n)
{
    // Remembered so that Refresh rewrites the text only when the count changes.
    _lastWatering = n;
    const UserMapObjectProduction* model = Production();
    const int need = model != nullptr ? TicketCountOf(*model) : 1;
    if (engine::Text* countText = CanCountText(wateringDragItem)) {
        // With a need of 2 and 5 available this reads "2/5", and the background gets its colour
        // for 5 >= 2.
        countText->SetText(std::to_string(need) + "/" + std::to_string(n));
    }
    SetGreenColor(wateringBackground.Get(), n >= need);
}

// While the player holds too few speed-up items, the field's boost offer marks
// the can: free when it gives a position away, else when one costs an advert.
void FieldProcessPanelNew::ShowBoostAlarm()
{
    const MapObjectField* field = _field.Get();
    const UserMapObjectProduction* model = Production();
    const auto item = _speedUpHouseEntity != nullptr ? _speedUpHouseEntity->SpeedupItem() : nullptr;
    const std::shared_ptr<UserOfferBuyAnimalFood> offer = field != nullptr ? field->OfferFieldBoost : nullptr;
    const int held = item != nullptr ? item->UserAmount(1, false) : 0;
    // The comparison is strict: with a need of 2, holding 1 lets the offer show, and holding 2
    // hides both marks. The offer pointer is also checked here, so the uses of it below rely on
    // this flag.
    const bool offered = model != nullptr && TicketCountOf(*model) > held
        && offer != nullptr && offer->IsAvailable();
    const bool free = offered && offer->HasFree();
    // NeedAd takes this as an argument; only its returned bool is used here.
    int adPoint = -1;
    ProcessPanelTexts::Show(_boostFreeAlarm.Get(), free);
    ProcessPanelTexts::Show(_boostAdAlarm.Get(), offered && !free && offer->NeedAd(adPoint));
}

void FieldProcessPanelNew::Refresh()
{
    MapObjectProductionAbstract* obj = _production.Get();
    UserMapObjectProduction* model = Production();
    if (IsClosing() || obj == nullptr || model == nullptr) {
        return;
    }
    const UserMapObjectSlot* slot = obj->GetActiveOrCompletedSlot();
    const std::int64_t timeLeft = slot != nullptr ? slot->TimeLeft() : 0;
    ProcessPanelTexts::SetText(growTimerText.Get(), TextFormatting::GetNumericTime(timeLeft, true, true));
    // After a successful boost, zero time no longer closes the panel here. This lets a drag go on
    // over further fields; the end of the drag closes the panel, and a tap closes it by itself.
    if (timeLeft == 0 && !_wasWatered) {
        VariablePanelLoader::CloseThroughHost(*this);
        return;
    }
    if (_speedUpHouse != nullptr || _speedUpHouseEntity != nullptr) {
        // An empty count means there is neither a house nor an item, and the text is then left
        // alone.
        if (const std::optional<int> n = WateringCount(); n && *n != _lastWatering) {
            ShowWateringText(*n);
        }
        ShowBoostAlarm();
    }
    ShowUseTimer(*model);
}

void FieldProcessPanelNew::ShowUseTimer(const UserMapObjectProduction& model)
{
    if (!model.HaveTimerToUse() || !fieldLifeTimerText) {
        return;
    }
    fieldLifeTimerText->SetText(ProcessPanelTexts::UseTimeLeft(model.GetEndUseTimeLeft()));
}

void FieldProcessPanelNew::StartBoosting()
{
    if (_fieldHoverController == nullptr) {
        return;
    }
    // Each drag starts with no fields taken, otherwise those of the previous drag would still
    // count when this one ends.
    _fieldHoverController->Reset();
    hoveredOverTargetSubscription.Dispose();
    // Skipping the first value keeps the one already held by LastAdded from being boosted as if
    // the can had just reached it.
    hoveredOverTargetSubscription = _fieldHoverController->LastAdded.SubscribeSkipFirst(
        [this](const engine::Handle<MapObjectField>& taken) { Boost(taken.Get(), true); });
}

void FieldProcessPanelNew::BoostByTap()
{
    // The panel closes after a tap whatever Boost did, including when it only opened the way to
    // buying.
    Boost(_production.Get(), true);
    Close();
}

void FieldProcessPanelNew::Boost(MapObjectProductionAbstract* obj, bool allowBuy)
{
    // A taken field may have been destroyed, which gives null here. CanBeBoosted also guarantees
    // the model that is dereferenced next.
    if (obj == nullptr || !CanBeBoosted(*obj)) {
        return;
    }
    UserMapObjectProduction& model = *obj->ProductionModel();
    const int need = TicketCountOf(model);
    const auto item = _speedUpHouseEntity != nullptr ? _speedUpHouseEntity->SpeedupItem() : nullptr;
    // The boost is tried first, and its refusal leads to the purchase below.
    if (model.SpeedupByBoost(obj->GetActiveOrCompletedSlot())) {
        _wasWatered = true;
        PlaySoundSpeedUp();
        if (DropController* drop = DropController::Instance(); drop != nullptr && item != nullptr) {
            drop->ShowDecrease(*obj, {ItemCount(item, need)});
        }
        return;
    }
    // Asks for the missing items to be bought. Both outcomes are ignored, so nothing here repeats
    // the boost after a purchase.
    if (allowBuy && item != nullptr && Game::Checks != nullptr) {
        Game::Checks->EnoughItemsWithBuy({ItemCount(item, need)}, true, false, false)
            .Done([] {}, [](const std::exception_ptr&) {});
    }
}

bool FieldProcessPanelNew::CanBeBoosted(const MapObjectProductionAbstract& obj)
{
    const UserMapObjectProduction* model = obj.ProductionModel();
    const UserMapObjectSlot* slot = obj.GetActiveOrCompletedSlot();
    // A completed slot can also be returned above, so the slot itself must still be running.
    return model != nullptr && model->IsAnyRunning() && slot != nullptr && slot->IsRunning();
}

void FieldProcessPanelNew::DisposeHoverControllers()
{
    // The subscription listens to the controller's LastAdded, so it ends before the controller is
    // destroyed.
    hoveredOverTargetSubscription.Dispose();
    _fieldHoverController.reset();
}
