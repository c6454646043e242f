/*
 * Runs the estate postman as a small state machine over the current order record. Changes of the
 * order data, the end of his rest and the opening or closing of his panels lead to
 * UpdatePostmanState, which derives the state from the record and the panels, and acts when it
 * differs from the stored one. The state decides whether he walks or stands, which alarm or sleep
 * sign he shows and what a tap does. Callbacks hold him by handle, as he may be destroyed before
 * they run.
 */
#include "Map/MapObjects/MapObjectEstatePostman.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/EstatePostmanAlarmPanel.h"
#include "Map/MapObjects/EstatePostmanAlarmPanelOrderItemsQueue.h"
#include "Map/MapObjects/EstatePostmanMovableLogic.h"
#include "Map/MapObjects/EstatePostmanOrderReward.h"
#include "Map/MapObjects/EstatePostmanZzzPanel.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "Static/Entities/Entity.h"
#include "UI/Floating/Estate/EstatePostmanCancelPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownPanel.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

// The items queue is built from *_alarmPanel, so _alarmPanel must be declared before it in the
// class: members are initialised in declaration order, not in the order of this list.
MapObjectEstatePostman::MapObjectEstatePostman()
    : _alarmPanel(std::make_unique<EstatePostmanAlarmPanel>(*this)),
      _zzzPanel(std::make_unique<EstatePostmanZzzPanel>(*this)),
      _orderReward(std::make_unique<EstatePostmanOrderReward>(*this)),
      _alarmPanelItemsQueue(std::make_unique<EstatePostmanAlarmPanelOrderItemsQueue>(*_alarmPanel))
{
}

// Defaulted here, where the classes of the unique_ptr members are complete, which deleting them
// requires.
MapObjectEstatePostman::~MapObjectEstatePostman() = default;

std::string_view MapObjectEstatePostman::NameOf(States state)
{
    // Indexed by the enum's numeric value, so the names must keep the order of States; a value
    // past the fifth makes at() throw.
    static constexpr std::array<std::string_view, 5> names{"None", "Available", "CoolDown", "Working", "TakeReward"};
    return names.at(static_cast<std::size_t>(state));
}

void MapObjectEstatePostman::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(MODEL_ID), &map->UserMap());
    }
    SetPosition(DEFAULT_POSITION, true, true);
    UpdateContent();
    auto logic = std::make_unique<EstatePostmanMovableLogic>(SPEED, true, *this);
    logic->StayProbability = STAY_PROBABILITY;
    // The raw pointer is taken before ownership moves to SetMovableLogic. It stays valid only as
    // long as the logic set there lives.
    _postmanMovableLogic = logic.get();
    SetMovableLogic(std::move(logic));
    GetGameObject().SetName(MODEL_ID);
    if (UserEstate2PostmanOrder* model = EstatePostmanModel::Current()) {
        const engine::Handle<MapObjectEstatePostman> self(this);
        _orderUpdated = model->OnDataUpdated.Subscribe([self] {
            if (MapObjectEstatePostman* postman = self.Get()) {
                postman->UpdatePostmanState();
            }
        });
    }
    // Comes last, when the movable logic is in place, so that the first state can already send him
    // walking or stop him.
    UpdatePostmanState();
}

const ServerEstate2Order* MapObjectEstatePostman::PostmanOrder() const { return EstatePostmanModel::Record(); }

bool MapObjectEstatePostman::CanClick() const
{
    const ServerEstate2Order* record = PostmanOrder();
    // A missing record does not block the click here; OnClick then ends in its default case,
    // because the state without a record is None.
    return !_orderReward->BlockClick && (record == nullptr || !record->Dirty);
}

bool MapObjectEstatePostman::IsBusy() const
{
    return _orderPanel.IsAlive() || _cancelPanel.IsAlive() || _cooldownPanel.IsAlive();
}

MapObjectEstatePostman::States MapObjectEstatePostman::StateCalculate() const
{
    const ServerEstate2Order* record = PostmanOrder();
    // Tested before the rest: a resting postman whose cooldown panel is open counts as Working,
    // and falls back to CoolDown when the panel closes and the state is worked out again.
    if ((record != nullptr && record->Dirty) || IsBusy()) {
        return States::Working;
    }
    if (record == nullptr) {
        return States::None;
    }
    if (record->PostmanAvailable()) {
        return record->NeedShowTakeReward() ? States::TakeReward : States::Available;
    }
    return States::CoolDown;
}

void MapObjectEstatePostman::UpdatePostmanState()
{
    if (Disposed) {
        return;
    }
    const States state = StateCalculate();
    // An unchanged state must not run the steps below, or each data update would hide and restart
    // his alarm and send him to a new point.
    if (state == _state) {
        return;
    }
    _state = state;
    UpdatePostmanByState(state);
    UpdatePostmanTimerWait();
}

void MapObjectEstatePostman::UpdatePostmanByState(States state)
{
    GameLogger::debug("UPDATE POSTMAN BY STATE: " + std::string(NameOf(state)));
    // Clears what the previous state showed, including a delayed alarm that has not appeared yet;
    // otherwise it could pop up in the new state.
    HideAlarms();
    if (state == States::Working) {
        if (_postmanMovableLogic != nullptr) {
            _postmanMovableLogic->StopMove();
        }
    } else {
        if (_postmanMovableLogic != nullptr) {
            _postmanMovableLogic->GoToPoint();
        }
        if (state == States::TakeReward) {
            _alarmPanel->ShowAlarm();
        } else if (state == States::Available) {
            // The items appear after one second, and the timer checks the order again before
            // showing them.
            ShowOrderItemsAlarmPanelWithDelay(1);
        }
    }
    _orderTimerWait.Dispose();
    if (state == States::CoolDown) {
        _zzzPanel->SpawnZzZIcon();
        StartOrderTimerWait();
    } else {
        _zzzPanel->Close();
    }
}

void MapObjectEstatePostman::UpdatePostmanTimerWait()
{
    // Dropping the old wait first keeps a single timer running, however often this is called.
    _orderTimerWait.Dispose();
    if (_state == States::CoolDown) {
        StartOrderTimerWait();
    }
}

// The rest ends at the next postman time: waiting for the order's deadline
// instead would fire at once for a record without one and leave him asleep.
void MapObjectEstatePostman::StartOrderTimerWait()
{
    const ServerEstate2Order* record = PostmanOrder();
    // With the next postman time at 1000 and the clock at 940 the wait is 60. At 1005 the
    // difference is -5, which is raised to 0 below, and a missing record gives 0 too.
    const std::int64_t left = record != nullptr ? record->NextPostmanTime - GameTime::Now() : 0;
    const engine::Handle<MapObjectEstatePostman> self(this);
    _orderTimerWait = Utils::TimerOnce(static_cast<float>(std::max<std::int64_t>(left, 0)), [self] {
        if (MapObjectEstatePostman* postman = self.Get()) {
            // This returns early when he is still in CoolDown and so starts no new timer, which is
            // why the state is looked at again afterwards.
            postman->UpdatePostmanState();
            // The clock read a second short: still resting, so wait again.
            if (postman->_state == States::CoolDown) {
                postman->UpdatePostmanTimerWait();
            }
        }
    });
}

void MapObjectEstatePostman::HideAlarms()
{
    _alarmPanel->HidePanel();
    _showAlarmPanelDelayTimer.Dispose();
    _alarmPanelItemsQueue->StopShow();
}

void MapObjectEstatePostman::OnClick()
{
    // The stored state may lag behind the record, so CanClick looks at the record itself, while
    // the second test covers an open panel.
    if (!CanClick() || _state == States::Working) {
        return;
    }
    if (Game::Sound != nullptr) {
        Game::Sound->PlayOnGuyClick();
    }
    switch (_state) {
    case States::Available:
        OpenOrderPanel();
        break;
    case States::CoolDown:
        OpenCooldownPanel();
        break;
    case States::TakeReward:
        // He stands still first: a scene that ends at once shows his state again.
        UpdatePostmanByState(States::Working);
        // The call above does not store its argument, so _state still reads TakeReward. A later
        // update that works out TakeReward again therefore changes nothing, while a different
        // result takes effect as usual.
        _orderReward->GiveRewardToUser();
        break;
    default:
        break;
    }
}

void MapObjectEstatePostman::ShowOrderItemsAlarmPanelWithDelay(float delay)
{
    _showAlarmPanelDelayTimer.Dispose();
    const engine::Handle<MapObjectEstatePostman> self(this);
    _showAlarmPanelDelayTimer = Utils::TimerOnce(delay, [self] {
        MapObjectEstatePostman* postman = self.Get();
        const ServerEstate2Order* record = postman != nullptr ? postman->PostmanOrder() : nullptr;
        // The order may have changed during the delay: if it is gone, unavailable or waiting as
        // Dirty, no items are shown.
        if (record == nullptr || !record->OrderAvailable() || record->Dirty) {
            return;
        }
        postman->_alarmPanelItemsQueue->ShowOrderItemsQueue(EstatePostmanModel::Current()->GetAllInItems());
        postman->_showAlarmPanelDelayTimer.Dispose();
    });
}

engine::Promise<void> MapObjectEstatePostman::GetFocused(float time)
{
    MapBase* map = Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // Without a map or view port the promise is already resolved, so a caller chaining on it still
    // goes on.
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(this, {}, time) : engine::Promise<void>::Resolved();
}

void MapObjectEstatePostman::OpenOrderPanel()
{
    // Null means that no panel opened or that it is of another class; the callbacks below are then
    // not attached.
    auto* panel = dynamic_cast<EstatePostmanOrderPanel*>(OpenPanel(PanelType::EstatePostmanOrder, _orderPanel));
    if (panel == nullptr) {
        return;
    }
    const engine::Handle<MapObjectEstatePostman> self(this);
    panel->OnOrderSuccessfullySellAction.Add([self](const std::vector<ItemCount>& rewards) {
        if (MapObjectEstatePostman* postman = self.Get()) {
            postman->OnOrderSuccess(rewards);
        }
    });
    // A failed sale leads to the cancel panel, and denying there opens the order panel again, so
    // the two can alternate until the player confirms or closes one.
    panel->OnOrderFailAction.Add([self] {
        if (MapObjectEstatePostman* postman = self.Get()) {
            postman->OpenCancelPanel();
        }
    });
}

void MapObjectEstatePostman::OnOrderSuccess(const std::vector<ItemCount>& rewards)
{
    _orderReward->OnOrderSuccessfullySell(rewards);
}

void MapObjectEstatePostman::OpenCooldownPanel()
{
    auto* panel = dynamic_cast<EstatePostmanCooldownPanel*>(OpenPanel(PanelType::EstatePostmanCooldown, _cooldownPanel));
    if (panel == nullptr) {
        return;
    }
    const engine::Handle<MapObjectEstatePostman> self(this);
    panel->OnSpeedUpAction.Add([self] {
        if (MapObjectEstatePostman* postman = self.Get()) {
            postman->OnSpeedUpAction();
        }
    });
}

void MapObjectEstatePostman::OnSpeedUpAction()
{
    UserEstate2PostmanOrder* model = EstatePostmanModel::Current();
    // Without a model, an order or a price nothing is requested.
    const std::optional<ItemCount> price = model != nullptr && model->Order ? model->Order->GlobalSpeedUpPrice() : std::nullopt;
    if (price) {
        model->SpeedUp(price->Count);
    }
}

void MapObjectEstatePostman::OpenCancelPanel()
{
    auto* panel = dynamic_cast<EstatePostmanCancelPanel*>(OpenPanel(PanelType::EstatePostmanCancel, _cancelPanel));
    if (panel == nullptr) {
        return;
    }
    const engine::Handle<MapObjectEstatePostman> self(this);
    // Confirming looks the model up at the moment of the tap instead of keeping a pointer from
    // when the panel opened.
    panel->SetOnConfirm([] {
             if (UserEstate2PostmanOrder* model = EstatePostmanModel::Current()) {
                 model->CancelRequest();
             }
         })
        .SetOnDeny([self] {
            if (MapObjectEstatePostman* postman = self.Get()) {
                postman->OpenOrderPanel();
            }
        });
}

UiPanelBase* MapObjectEstatePostman::OpenPanel(PanelType type, engine::Handle<UiPanelBase>& slot)
{
    // Closing the others first keeps him to one panel at a time, whichever of the three is asked
    // for.
    CloseAllPanels();
    UiPanelBase* panel = MapObjectPanels::Instance().OpenVariablePanelOf(*this, type);
    if (panel != nullptr) {
        // Must be filled before the state update at the end: IsBusy reads the slots, and the live
        // handle is what turns him to Working.
        slot = engine::Handle<UiPanelBase>(panel);
        const engine::Handle<MapObjectEstatePostman> self(this);
        const engine::Handle<UiPanelBase> closed(panel);
        // The slot is captured by reference and is a member of this postman, so it may be touched
        // only after the handle has shown that he still exists.
        panel->onClose.Add([self, closed, &slot] {
            if (MapObjectEstatePostman* postman = self.Get()) {
                // A panel closing after its successor opened leaves the successor alone.
                if (slot == closed) {
                    slot = {};
                }
                postman->UpdatePostmanState();
            }
        });
    }
    // Also needed when no panel opened, because closing the previous one may have ended his
    // Working state.
    UpdatePostmanState();
    return panel;
}

void MapObjectEstatePostman::CloseAllPanels()
{
    for (engine::Handle<UiPanelBase>* slot : {&_orderPanel, &_cancelPanel, &_cooldownPanel}) {
        // The slot is emptied before the close, so a close callback running at once finds no match
        // and IsBusy no longer counts this panel.
        const engine::Handle<UiPanelBase> shown = std::exchange(*slot, {});
        // A panel already on its way out is not closed a second time.
        if (UiPanelBase* open = shown.Get(); open != nullptr && !open->IsClosing()) {
            VariablePanelLoader::CloseThroughHost(*open);
        }
    }
}

void MapObjectEstatePostman::OnDestroy()
{
    // The timer and the subscription go first, so neither can bring an alarm or the sleep sign
    // back after they are taken down below.
    _orderTimerWait.Dispose();
    _orderUpdated.Dispose();
    HideAlarms();
    _zzzPanel->Close();
    MapObject::OnDestroy();
}
