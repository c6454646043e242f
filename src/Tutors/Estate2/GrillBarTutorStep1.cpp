/*
 * Leads the player to the grill bar as one promise chain, which finishes when the cook's line
 * ends. Run branches once: a bar already on the map gets a camera move, otherwise the shop opens
 * and map updates are awaited. Both branches join before the hand, and each later stage looks the
 * bar up afresh instead of keeping a pointer to it. After the tap, _window links the last two
 * stages: the screen subscription fills it and hides povar, and the closing stage uses it to show
 * povar again. Dispose and the destructor both release the listeners.
 */
#include "Tutors/Estate2/GrillBarTutorStep1.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/MapObjects/MapObjectGrillBar.h"
#include "Static/Entities/Entities.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/GrillBarTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "UI/Screens/GrillBar/GrillBarWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr float GRILL_BAR_CAMERA_TIME = 1.0f;

// The window or its povar may be gone by the time of the call, for example when the window is
// closed during the line; the call then does nothing.
void SetPovarShown(const engine::Handle<GrillBarWindow>& window, bool shown)
{
    engine::GameObject* povar = window ? window->povar.Get() : nullptr;
    if (povar != nullptr) {
        povar->SetActive(shown);
    }
}

} // namespace

GrillBarTutorStep1::GrillBarTutorStep1(GrillBarTutor& tutor) : ComplexTutorStep(tutor) {}

GrillBarTutorStep1::~GrillBarTutorStep1()
{
    _windowListener.Dispose();
    RemoveUpdateListener();
}

engine::Promise<void> GrillBarTutorStep1::Run()
{
    engine::Promise<void> reached = engine::Promise<void>::Resolved();
    if (GrillBarTutor::GrillBar() != nullptr) {
        reached = MoveToGrillBar();
    } else {
        // The wait below begins even if no shop could be opened, so a bar placed in some other way
        // still moves the step on.
        OpenShop();
        reached = WaitGrillBar();
    }
    // One frame passes between the tap and the next stage, which leaves the bar's own click time
    // to open its window. A window that opens later still is caught by the screen subscription.
    return reached
        .Then(WhileAlive(_alive, [this] {
            AddTutorHandToGrillBar();
            return WaitClickGrillBar();
        }))
        .Then([] { return Utils::NextFrame(); })
        .Then(WhileAlive(_alive, [this] {
            RemoveTutorHandToGrillBar();
            HidePovarFromWindow();
            return ShowGrillBarLine();
        }))
        .Then(WhileAlive(_alive, [this] {
            ShowPovarFromWindow();
            return engine::Promise<void>::Resolved();
        }));
}

void GrillBarTutorStep1::Dispose()
{
    _windowListener.Dispose();
    RemoveUpdateListener();
    RemoveTutorHandToGrillBar();
}

engine::Promise<void> GrillBarTutorStep1::MoveToGrillBar()
{
    const MapObjectGrillBar* grillBar = GrillBarTutor::GrillBar();
    return grillBar != nullptr ? CameraTutorAction(grillBar->Position(), 0, GRILL_BAR_CAMERA_TIME).Run()
                               : engine::Promise<void>::Resolved();
}

void GrillBarTutorStep1::OpenShop()
{
    WindowsController* windows = Game::Windows();
    const auto entity = Game::Static != nullptr && Game::Static->Entities != nullptr
        ? Game::Static->Entities->Get(GrillBarTutor::GRILL_BAR_MODEL_ID)
        : nullptr;
    if (windows != nullptr && entity != nullptr) {
        const auto shopItem = ShopItemEntity::FakeShopItem(entity);
        WindowsControllerExtension::OpenShopScreen(*windows, shopItem.get());
    }
}

// No time limit: a map change ends the tutorial meanwhile.
engine::Promise<void> GrillBarTutorStep1::WaitGrillBar()
{
    // Checked again here so that the wait cannot hang on a bar that already stands: with no
    // further map update, nothing would resolve the promise.
    if (GrillBarTutor::GrillBar() != nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The flag keeps a repeated call from adding a second listener; both calls return the same
    // promise.
    if (!_listensUpdates && EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, _alive.Wrap([this](const MapEvents::UserMapObjectUpdate& event) { OnMapObjectUpdate(event); })));
        _listensUpdates = true;
    }
    return _grillBarPlaced;
}

// The grill bar counts once the server has given it its id.
void GrillBarTutorStep1::OnMapObjectUpdate(const MapEvents::UserMapObjectUpdate& /*event*/)
{
    const MapObjectGrillBar* grillBar = GrillBarTutor::GrillBar();
    // An update may come from any map object, so the event itself is ignored and the bar is looked
    // up. A bar with id 0 or below keeps the wait going until a later update.
    if (grillBar == nullptr || grillBar->Id() <= 0) {
        return;
    }
    RemoveUpdateListener();
    if (_grillBarPlaced.IsPending()) {
        _grillBarPlaced.Resolve();
    }
}

// Can be called repeatedly: the flag falls even without an EventController, and the next call
// finds nothing to remove. Removal passes this with a null callback, so it counts on listeners
// being matched by their owner.
void GrillBarTutorStep1::RemoveUpdateListener()
{
    if (_listensUpdates && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, nullptr));
    }
    _listensUpdates = false;
}

void GrillBarTutorStep1::AddTutorHandToGrillBar() { AddTutorHandTo(GrillBarTutor::GrillBar()); }

// The tap goes on to the grill bar's own click, which opens its window.
engine::Promise<void> GrillBarTutorStep1::WaitClickGrillBar()
{
    MapObjectGrillBar* grillBar = GrillBarTutor::GrillBar();
    if (grillBar == nullptr) {
        // The bar may have gone since the earlier stages saw it. Rejecting ends the chain, where
        // waiting for a tap on nothing would hold it forever.
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no grill bar on the farm")));
    }
    return grillBar->AddMapComponent<MapObjectClickComponent>().ClickPromise;
}

void GrillBarTutorStep1::RemoveTutorHandToGrillBar() { RemoveTutorHandFrom(GrillBarTutor::GrillBar()); }

// The line does not wait for it: the window may open after the line has begun.
void GrillBarTutorStep1::HidePovarFromWindow()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    _windowListener.Dispose();
    // The callback can run during Subscribe itself, with the current screen. OnCurrentScreen then
    // disposes the old, empty listener before the new one is assigned, so the new one has to be
    // released afterwards.
    _windowListener = windows->CurrentScreen.Subscribe(
        _alive.Wrap([this](const engine::Handle<AbstractWindow>& window) { OnCurrentScreen(window); }));
    // The current window was already the grill bar's: the subscription has done its work.
    if (_window) {
        _windowListener.Dispose();
    }
}

void GrillBarTutorStep1::OnCurrentScreen(const engine::Handle<AbstractWindow>& window)
{
    auto* grillBarWindow = dynamic_cast<GrillBarWindow*>(window.Get());
    // Other screens are passed over, and the first grill bar window is kept, so the window whose
    // povar was hidden is the one that gets it back.
    if (_window || grillBarWindow == nullptr) {
        return;
    }
    _window = grillBarWindow;
    SetPovarShown(_window, false);
    _windowListener.Dispose();
}

void GrillBarTutorStep1::ShowPovarFromWindow() { SetPovarShown(_window, true); }

engine::Promise<void> GrillBarTutorStep1::ShowGrillBarLine()
{
    auto line = std::make_shared<DialogueBuilder>();
    line->SetLeftPers("grill-bar", "grill-bar").SetLeftActive(true).SetMinimizeTopScreen(false).SetDialogue("es2_gb_1");
    // The empty callback holds the builder by its shared pointer until the dialogue has ended;
    // otherwise it would lose its last owner on return.
    return line->Build().Finally([line] {});
}
