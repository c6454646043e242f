/*
 * Drives a visitor through State::IN, STAY and OUT and runs its bubble beside that. Walks are
 * promises: arrival leads to StartStaying, and the end of a departure removes the visitor from its
 * parent. The bubble is a timer that books its own next turn and draws during STAY, spawning its
 * panel asynchronously. Because walks, panels and timers can outlive the visitor, their callbacks
 * hold an engine::Handle and check it before touching anything. InitVisitor comes first, as it
 * installs the walker that the moves rely on.
 */
#include "Map/MapObjects/MapObjectPersVisitor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/PersMovableLogic.h"
#include "Map/MapPersOrderController.h"
#include "Static/Entities/Entity.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

void MapObjectPersVisitor::InitVisitor(IsoCell size, IsoObjectContainer* container, std::vector<TileBaseType> tiles)
{
    MapObject::Init(size, container);
    // Without a map as container no model object is made here, so code that uses UserMapObject has
    // to test it for null.
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(), &map->UserMap());
    }
    AvailableTiles = std::move(tiles);
    auto walker = std::make_unique<PersMovableLogic>(SPEED_OUT, true);
    // The walker asks the subclass's CanMove about a step, so the answer follows CurrentState at
    // the time of asking. It captures this directly, since the walker is handed over to this same
    // visitor below.
    walker->CanMoveFunction = [this](const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) {
        return CanMove(object, from, to, diagonal);
    };
    SetMovableLogic(std::move(walker));
    SetPosition({0, 0}, true, false);
}

// Null when no walker is installed or the movable logic is of another type, so callers test the
// result.
PersMovableLogic* MapObjectPersVisitor::Walker() const { return dynamic_cast<PersMovableLogic*>(MovableLogic()); }

void MapObjectPersVisitor::LoadLook(const std::string& path)
{
    CreateContent(path);
    engine::Handle<MapObjectPersVisitor> self(this);
    // Loading a further look does not leave two bubble loops running: ShowBubble kills the former
    // sequence before it starts its own.
    LoadContentPromise.Then([self] {
        if (MapObjectPersVisitor* visitor = self.Get()) {
            visitor->RemoveAlarm();
            visitor->ShowBubble();
        }
    });
}

void MapObjectPersVisitor::StartWalking()
{
    if (PersMovableLogic* walker = Walker()) {
        // The factor lies between 0.95 and 1.05, so SPEED_OUT of 10 becomes 9.5 to 10.5 and guests
        // that start together drift apart.
        walker->Speed = SPEED_OUT * engine::Random::Range(1.0f - SPEED_RANGE, 1.0f + SPEED_RANGE);
    }
    SetIsRepresentInMatrix(false);
    SetIsTouchAvailable(false);
}

void MapObjectPersVisitor::StartStaying()
{
    // Set before random moving is switched on, so that the first random step is already judged by
    // the waiting rules in CanMove.
    CurrentState = State::STAY;
    SetIsRepresentInMatrix(true);
    SetIsTouchAvailable(true);
    if (PersMovableLogic* walker = Walker()) {
        walker->Speed = SPEED_STAY;
        walker->SetIsRandomMoving(true);
    }
}

void MapObjectPersVisitor::BeginLeaving()
{
    // Random steps stop first, so they cannot compete with the walk to the exit.
    if (PersMovableLogic* walker = Walker()) {
        walker->SetIsRandomMoving(false);
    }
    // Has to change before the exit walk is planned: CanMove is stricter during STAY and could bar
    // the way out.
    CurrentState = State::OUT;
    StartWalking();
    if (Controller != nullptr) {
        Controller->OnGoOut(*this);
    }
    // Removing the icon is not enough by itself; the timer is killed too, or its next turn would
    // call ShowBubble again.
    RemoveAlarm();
    bubble.Kill();
}

engine::Promise<void> MapObjectPersVisitor::WalkTo(IsoCell cell)
{
    PersMovableLogic* walker = Walker();
    // Without a walker the promise is already resolved, so an arriving visitor starts waiting
    // where it stands and a leaving one is removed without a walk.
    return walker != nullptr ? walker->FindPathAndMoveOrPut(cell) : engine::Promise<void>::Resolved();
}

void MapObjectPersVisitor::RemoveWhenDone(engine::Promise<void> leaving)
{
    engine::Handle<MapObjectPersVisitor> self(this);
    leaving.Done(
        [self] {
            if (MapObjectPersVisitor* visitor = self.Get()) {
                visitor->RemoveFromParent();
            }
        },
        [](const std::exception_ptr&) {});
}

MapPersOrderController* MapObjectPersVisitor::HomeController() const
{
    // The cast fails on a map that is not a MapHome, and the callers then go on as if no cell were
    // held.
    const auto* home = dynamic_cast<const MapHome*>(Container());
    return home != nullptr ? home->PersOrderController.get() : nullptr;
}

IsoCell MapObjectPersVisitor::RandomFreeCell(std::span<const IsoCell> cells) const
{
    const MapPersOrderController* controller = HomeController();
    const std::vector<IsoCell> held = controller != nullptr ? controller->HeldCells() : std::vector<IsoCell>{};
    std::vector<IsoCell> free;
    // With two exits and one of them held, one cell is left and the pick is certain; with both
    // held the list is empty and the choice falls back to the two.
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(free),
        [&held](IsoCell cell) { return std::find(held.begin(), held.end(), cell) == held.end(); });
    // Every cell held: a random pick of nothing would be (0, 0), far off the farm's roads.
    return free.empty() ? Utils::RandomElement(cells) : Utils::RandomElement(free);
}

void MapObjectPersVisitor::PlaceOnRandomCell(std::span<const IsoCell> cells, const std::vector<IsoCell>& except)
{
    // Without a walker the visitor keeps its present position.
    if (PersMovableLogic* walker = Walker()) {
        walker->SetRandomPosition({cells.begin(), cells.end()}, true, true, &except, true);
    }
}

void MapObjectPersVisitor::WalkInFrom(std::span<const IsoCell> exits, std::span<const IsoCell> waiting)
{
    // State and speed are set before the walk, and the position before WalkTo, because the path
    // starts from where the visitor stands. Only the exit is filtered by held cells; the waiting
    // cell is drawn from the full list.
    CurrentState = State::IN;
    StartWalking();
    SetPosition(RandomFreeCell(exits), true, true);
    engine::Handle<MapObjectPersVisitor> self(this);
    WalkTo(Utils::RandomElement(waiting))
        .Done(
            [self] {
                if (MapObjectPersVisitor* visitor = self.Get()) {
                    visitor->StartStaying();
                }
            },
            [](const std::exception_ptr&) {});
}

void MapObjectPersVisitor::StayOnFreeCell(std::span<const IsoCell> waiting)
{
    const MapPersOrderController* controller = HomeController();
    PlaceOnRandomCell(waiting, controller != nullptr ? controller->HeldCells() : std::vector<IsoCell>{});
    StartStaying();
}

void MapObjectPersVisitor::WalkOutTo(std::span<const IsoCell> exits)
{
    // Must come before WalkTo, so that the walk runs with the leaving state and speed.
    BeginLeaving();
    RemoveWhenDone(WalkTo(Utils::RandomElement(exits)));
}

bool MapObjectPersVisitor::CanStepAvoiding(
    std::span<const IsoCell> barred, const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const
{
    // Just the target cell is tested, so a waiting visitor that already stands on a barred cell
    // can still step off it.
    if (CurrentState == State::STAY && std::find(barred.begin(), barred.end(), to) != barred.end()) {
        return false;
    }
    return PathFinder::CanMove(object, from, to, diagonal);
}

engine::Promise<void> MapObjectPersVisitor::PlayOnce(const std::string& animation) const
{
    AbstractAnimationController* controller = AnimationController.Get();
    return controller != nullptr ? controller->Play(animation, false) : engine::Promise<void>::Resolved();
}

void MapObjectPersVisitor::ShowBubble()
{
    // Ends the previous turn, so that a call from outside the loop, as after loading a look,
    // restarts the timer and does not add a second one.
    bubble.Kill();
    engine::Handle<MapObjectPersVisitor> self(this);
    // The next turn is booked before the state test below. A visitor still walking in therefore
    // keeps its timer, and its bubble appears on the first turn after arrival.
    bubble = engine::Sequence::Create()
                 .AppendInterval(engine::Random::Range(BUBBLE_MIN_SECONDS, BUBBLE_MAX_SECONDS))
                 .AppendCallback([self] {
                     if (MapObjectPersVisitor* visitor = self.Get()) {
                         visitor->ShowBubble();
                     }
                 })
                 .SetUnscaled()
                 .SetLink(LifeToken());
    if (CurrentState != State::STAY) {
        return;
    }
    // Each turn flips the bubble: shown at 0 seconds, hidden at 4 and shown again at 9, if the
    // intervals drawn are 4 and 5.
    if (alarmIcon.IsAlive()) {
        RemoveAlarm();
    } else {
        DrawAlarm();
    }
}

void MapObjectPersVisitor::DrawAlarm()
{
    // alarmCreating covers the gap between asking for a panel and receiving it, when alarmIcon is
    // still empty and a second turn would spawn a duplicate.
    if (!IsShowed() || alarmIcon.IsAlive() || alarmCreating || !NeedAlarm()) {
        return;
    }
    alarmCreating = true;
    engine::Handle<MapObjectPersVisitor> self(this);
    SpawnBubble().Done(
        [self](const MapObjectPanels::Panel& panel) {
            MapObjectPersVisitor* visitor = self.Get();
            // The visitor went away while its panel was loading; nobody else would own the panel,
            // so it is destroyed here.
            if (visitor == nullptr) {
                if (panel.IsAlive()) {
                    engine::Object::Destroy(panel.Get());
                }
                return;
            }
            // Cleared on success and on failure alike, otherwise no later turn could draw a
            // bubble.
            visitor->alarmCreating = false;
            visitor->TakeAlarm(panel);
        },
        [self](const std::exception_ptr&) {
            if (MapObjectPersVisitor* visitor = self.Get()) {
                visitor->alarmCreating = false;
            }
        });
}

void MapObjectPersVisitor::TakeAlarm(const MapObjectPanels::Panel& panel)
{
    engine::Handle<MapObjectPersVisitor> self(this);
    const bool taken = MapObjectAlarmIcon::Take(alarmIcon, _alarmTap, panel, {}, [self] {
        if (MapObjectPersVisitor* visitor = self.Get()) {
            visitor->OnAlarmTap();
        }
    });
    // A panel that was not taken must not be filled, as it is not this visitor's icon.
    if (!taken) {
        return;
    }
    FillBubble(*panel);
    // The order may have been served while the bubble was on its way.
    if (!NeedAlarm()) {
        RemoveAlarm();
    }
}

void MapObjectPersVisitor::OnAlarmTap()
{
    const MapBase* map = Container();
    if (map != nullptr && map->IsEditorTouchActive()) {
        return;
    }
    WindowsController* windows = Game::Windows();
    // The windows close before OnClick runs, because OnClick opens a panel that would otherwise be
    // closed along with them.
    engine::Promise<void> closed =
        windows != nullptr ? windows->CloseAllScreensPromise(CLICK_ALARM_TAG) : engine::Promise<void>::Resolved();
    engine::Handle<MapObjectPersVisitor> self(this);
    closed.Done([self] {
        if (MapObjectPersVisitor* visitor = self.Get()) {
            visitor->OnClick();
        }
    });
}

void MapObjectPersVisitor::RemoveAlarm()
{
    MapObjectAlarmIcon::Drop(alarmIcon, _alarmTap);
}

void MapObjectPersVisitor::OnClick()
{
    const MapBase* map = Container();
    // StartWalking turns touch off, so a bubble tap whose windows finish closing after the visitor
    // has begun to leave ends here.
    if (map == nullptr || !map->IsHome() || !IsTouchAvailable()) {
        return;
    }
    RemoveAlarm();
    MapObject::OnClick();
    engine::Handle<MapObjectPersVisitor> self(this);
    if (UiPanelBase* panel = MapObjectPanels::Instance().OpenVariablePanelOf(*this, TapPanel())) {
        panel->onClose.Add([self] {
            MapObjectPersVisitor* visitor = self.Get();
            // The state is checked again on closing: serving the order from the panel may have
            // sent the visitor to OUT, and random steps would then disturb its walk to the exit.
            if (visitor != nullptr && visitor->CurrentState == State::STAY && visitor->Walker() != nullptr) {
                visitor->Walker()->SetIsRandomMoving(true);
            }
        });
    }
    if (PersMovableLogic* walker = Walker()) {
        walker->SetIsRandomMoving(false);
    }
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->PlaySequence({ALARM, PersMovableLogic::STAY}, true).Done();
    }
}

void MapObjectPersVisitor::OnDestroy()
{
    // The timer goes first so that no turn redraws the bubble, then the icon and its tap, and the
    // base class last.
    bubble.Kill();
    RemoveAlarm();
    MapObject::OnDestroy();
}
