/*
 * Runs the flower event tutorial as two promise chains, one set off by the flower girl's arrival
 * on the home map and one by the opening of an OfferFlowersWindow. The first waits for the offer,
 * queued server windows and open screens, then plays the walk and the farm phrases and leaves a
 * hand on the girl. The second keeps the window from closing while its parts are explained, then
 * disposes the tutor with a save. The tutor can be freed while a promise is pending, so steps that
 * use it test a weak token from _alive or are wrapped by it, and map objects and windows are kept
 * as handles.
 */
#include "Tutors/Events/FlowersTutor.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/OffersController.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersDialogController.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

constexpr float FLOWERS_CAMERA_ZOOM = 1.0f;
constexpr int FLOWERS_PLAYER_SHIFT = 2;

using FlowersPers = DialogueWindow::Pers;

// No map, a map of another type and a MapHome that answers false to IsHome() all come back as
// null, so callers need a single test.
MapHome* FlowersHome()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsHome() ? home : nullptr;
}

// Looked up again at each step instead of being kept, because the map or the girl can change while
// a promise is pending.
FlowerPers* FlowersGirl()
{
    MapHome* home = FlowersHome();
    return home != nullptr ? home->FlowerPers.Get() : nullptr;
}

FlowersPers FlowersPlayer()
{
    const std::string sex =
        Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : std::string();
    return {sex, sex};
}

// Reports a failure through the returned promise instead of throwing, so the caller's Finally and
// Catch steps handle it like a failure that comes later.
engine::Promise<void> FlowersRejected(const std::string& why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

// Called in a continuation before it uses its captured tutor: the token expires with the tutor,
// and the throw leaves the step before freed memory is touched.
void FlowersAlive(const std::weak_ptr<const bool>& token)
{
    if (token.expired()) {
        throw std::runtime_error("[FlowersTutor] The tutor has gone");
    }
}

engine::Promise<void> FlowersServerQueue()
{
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

// Key localised by the window; the flower girl on the right.
engine::Promise<void> FlowersClip(const std::string& key, const FlowersPers& left, bool girlSpeaks)
{
    if (Game::Windows() == nullptr) {
        // No screens at all (a run without its interface): nothing to wait for.
        GameLogger::debug("[FlowersTutor] No windows for " + key);
        return engine::Promise<void>::Resolved();
    }
    // The hide callback captures a copy of this promise that shares its state, so hiding the
    // window settles the promise the caller received.
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfNoneLocalized(key, left,
        {FlowersTutor::DIALOG_FLOWERS, FlowersTutor::FLOWERS_NAME}, !girlSpeaks, false, [hidden] { Utils::ResolveOnce(hidden); });
    if (window == nullptr) {
        // An open dialogue that cannot close yet refuses the phrase: nothing would settle it.
        GameLogger::warning("[FlowersTutor] No dialogue window for " + key);
        return FlowersRejected("[FlowersTutor] No dialogue window for " + key);
    }
    window->SetSkipBtn(false);
    return hidden;
}

// The hand stays where the layout of its target would not move it.
void FlowersHandOutOfLayout(TutorHand& hand, engine::Vector3 localPosition)
{
    engine::GameObject& node = hand.GetGameObject();
    // An existing layout element is reused and one is added only when missing. Without the ignore
    // flag the target's layout group would treat the hand as one more child and overwrite the
    // position set below.
    auto* element = node.GetComponent<engine::LayoutElement>();
    (element != nullptr ? *element : node.AddComponent<engine::LayoutElement>()).SetIgnoreLayout(true);
    hand.GetTransform().SetLocalPosition(localPosition);
}

// Mirrors the hand by negating its vertical scale: (1, 1, 1) becomes (1, -1, 1). A second call on
// the same hand would turn it back.
void FlowersHandUpsideDown(TutorHand& hand)
{
    engine::Transform& transform = hand.GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    scale.y = -scale.y;
    transform.SetLocalScale(scale);
}

// Does nothing when the window is gone, has no bookmark container or the container has no layout
// group. With the group off, the remaining bookmarks keep their places while one of them is lifted
// out.
void SetBookmarksLayout(const engine::Handle<OfferFlowersWindow>& window, bool enabled)
{
    const OfferFlowersWindow* shown = window.Get();
    engine::GameObject* bookmarks = shown != nullptr ? shown->GetBmsContainer() : nullptr;
    if (auto* layout = bookmarks != nullptr ? bookmarks->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
        layout->SetEnabled(enabled);
    }
}

} // namespace

FlowersTutor::FlowersTutor() : AbstractTutor(KEY)
{
    const MapBase* map = Game::Map();
    // This exit comes before anything is registered, so unlike the one below it does not go
    // through Dispose.
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm() || !map->IsHome()) {
        return;
    }
    // Set before Start, which can go straight on to OnFlowersCreated, and that returns early when
    // there is no offer.
    offer = OffersController::GetOfferFlowers();
    if (WasTutor() || offer == nullptr) {
        Dispose(false);
        return;
    }
    Start();
}

// Repeats harmlessly after an earlier removal, since _listensGirl is false by then and the event
// controller is left alone.
FlowersTutor::~FlowersTutor() { RemoveListeners(); }

void FlowersTutor::Start()
{
    AbstractTutor::Start();
    FlowerPers* girl = FlowersGirl();
    // A girl whose content is already loaded may have been announced before this tutor listened,
    // so the event is replayed by hand. One still loading is left to the real event.
    if (girl != nullptr && girl->LoadContentPromise.IsResolved()) {
        OnFlowersCreated(MapEvents::FlowerGirlCreated(girl));
    }
}

void FlowersTutor::Dispose(bool needSave)
{
    // The base may free this tutor: nothing of it is touched afterwards.
    AbstractTutor::Dispose(needSave);
    // A static call that needs nothing of the tutor, which is why it can come after the base. It
    // is the counterpart of HoldAt in WalkIn.
    TutorPersHold::LetGo();
}

void FlowersTutor::AddListeners()
{
    if (WindowsController* windows = Game::Windows()) {
        // The wrapper ties the callback to _alive, so a window opening after the tutor has gone
        // does not reach a dead object.
        _windowOpen = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<MapEvents::FlowerGirlCreated>(this, &FlowersTutor::OnFlowersCreated));
        // Records that the subscription was really made, as it is skipped when there is no
        // controller. RemoveListeners relies on it.
        _listensGirl = true;
    }
}

void FlowersTutor::RemoveListeners()
{
    _windowOpen.Dispose();
    if (_listensGirl && EventController::Instance() != nullptr) {
        // The delegate is built again from the same object and method as in AddListeners, so both
        // places must be changed together.
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::FlowerGirlCreated>(this, &FlowersTutor::OnFlowersCreated));
    }
    _listensGirl = false;
}

// Can run more than once, by hand from Start and on each arrival of the girl. The offer is asked
// each time whether the tutorial is still needed.
void FlowersTutor::OnFlowersCreated(const MapEvents::FlowerGirlCreated&)
{
    if (offer == nullptr || !offer->IsNeedTutor()) {
        return;
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    // The order is offer added, a frame, the server window queue, another frame, all windows
    // closed, then the run. The frames give windows set off by the step before a chance to open,
    // so that WhenAllClosed takes them into account.
    offer->PromiseAdd.Then([] { return Utils::NextFrame(); })
        .Then([] { return FlowersServerQueue(); })
        .Then([] { return Utils::NextFrame(); })
        .Then([] {
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
        })
        .Then([this, token] {
            // The first step that uses the tutor. Those above capture nothing and may finish
            // without it.
            FlowersAlive(token);
            return TutorStart();
        })
        .Done();
}

engine::Promise<void> FlowersTutor::TutorStart()
{
    // Stands for the length of the cut scene. It is handed to the map with CUT_SCENE, stays
    // pending through the steps below and is resolved in the closing Finally, after success and
    // failure alike, so the cut scene cannot be left open.
    const engine::Promise<void> cutScene;
    const ServerWindowsController* server = Game::ServerWindowsController.get();
    // Start windows that have been shown, or a missing controller, cost no wait. Otherwise the run
    // queues behind them.
    const engine::Promise<void> startWindows
        = server == nullptr || server->IsStartWindowsShowed() ? engine::Promise<void>::Resolved() : server->QueueDeferred();
    const std::weak_ptr<const bool> token = _alive.Token();
    return startWindows
        .Then([cutScene] {
            MapBase* map = Game::Map();
            return map != nullptr ? map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(CUT_SCENE, cutScene, true)
                                  : FlowersRejected("[FlowersTutor] No map for the cut scene");
        })
        .Then([this, token] {
            FlowerPers* girl = FlowersGirl();
            if (girl == nullptr) {
                // She went meanwhile: her next arrival starts the run again.
                return engine::Promise<void>::Resolved();
            }
            // Tested only after the early return above, which uses nothing of the tutor.
            FlowersAlive(token);
            // She stays hidden while server windows and screens are dealt with, and WalkIn shows
            // her again.
            girl->GetGameObject().SetActive(false);
            const engine::Handle<FlowerPers> held(girl);
            // The inner chain is returned, not just started, so the outer Finally ends the cut
            // scene only after the walk and the phrases.
            return FlowersServerQueue()
                .Then([] {
                    WindowsController* windows = Game::Windows();
                    return windows != nullptr ? windows->CloseAllScreensPromise(KEY, false) : engine::Promise<void>::Resolved();
                })
                .Then([this, token, held] {
                    FlowersAlive(token);
                    return WalkIn(held);
                });
        })
        .Finally([cutScene] { Utils::ResolveOnce(cutScene); });
}

engine::Promise<void> FlowersTutor::WalkIn(const engine::Handle<FlowerPers>& held)
{
    FlowerPers* girl = FlowersGirl();
    // If the girl was replaced while windows were closing, the handle is empty or names another
    // object. The run then ends quietly, as the new girl's arrival starts its own.
    if (girl == nullptr || girl != held.Get()) {
        return engine::Promise<void>::Resolved();
    }
    GameLogger::debug("run Flower Girl focus");
    girl->GetGameObject().SetActive(true);
    // The player stands FLOWERS_PLAYER_SHIFT cells lower in x on the same y: with the girl at (10,
    // 7) the player is held at (8, 7). HoldAt may give no character, and the walk goes on without
    // one.
    if (MapObject* player = TutorPersHold::HoldAt({girl->Position().x - FLOWERS_PLAYER_SHIFT, girl->Position().y})) {
        player->SetIsRotated(false);
    }
    if (Game::Locker != nullptr) {
        // Locks for the walk alone. The Finally below unlocks with the same key and captures
        // nothing, so the lock is lifted even if the tutor has gone by then.
        Game::Locker->Lock(FLOWERS_LOCK_KEY_CREATED);
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    return girl
        ->StartTutorAnim([held] {
            FlowerPers* walking = held.Get();
            MapBase* shown = Game::Map();
            IsoViewPort* camera = shown != nullptr ? shown->ViewPort.Get() : nullptr;
            if (walking != nullptr && camera != nullptr) {
                // Not part of the chain: the walk does not wait for the camera, and a failed
                // camera move is ignored.
                camera->ZoomAndMove(FLOWERS_CAMERA_ZOOM, walking->WorldPosition(), 0.0f).Done([] {}, [](const std::exception_ptr&) {});
            }
        })
        .Finally([] {
            // Comes before the Catch so that a failed walk unlocks too. The Catch then turns the
            // failure into success, and the phrases follow either way.
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(FLOWERS_LOCK_KEY_CREATED);
            }
        })
        .Catch([held](const std::exception_ptr&) {
            // A walk that found no way leaves her untouchable where it began: she stands
            // at her place instead, so that her tap can open the event.
            if (FlowerPers* walking = held.Get()) {
                walking->SetIdle(true);
            }
        })
        .Then([] { return FarmDialogue(); })
        .Then([this, token] {
            // The phrases are static and play without the tutor, but the hand after them belongs
            // to it.
            FlowersAlive(token);
            OnLastText();
        });
}

// Each phrase waits for the one before to hide; the player speaks the second and fifth, the girl
// the other four. A rejected phrase skips the rest, and with them the hand that WalkIn would show
// at the end.
engine::Promise<void> FlowersTutor::FarmDialogue()
{
    return RunFlowerGirlTutorClip("offer_fw_tut_1", {}, false)
        .Then([] { return RunPersTutorClip("offer_fw_tut_2"); })
        .Then([] { return RunFlowerGirlTutorClip("offer_fw_tut_3", {}, false); })
        .Then([] { return RunFlowerGirlTutorClip("offer_fw_tut_4", {}, false); })
        .Then([] { return RunPersTutorClip("offer_fw_tut_5"); })
        .Then([] { return RunFlowerGirlTutorClip("offer_fw_tut_6", {}, false); });
}

// The farm run ends here without disposing the tutor, which has to keep listening for the event
// window. The hand stays until OnFlowersWindowShow closes it.
void FlowersTutor::OnLastText()
{
    FlowerPers* girl = FlowersGirl();
    if (girl == nullptr) {
        return;
    }
    CloseHand();
    ShowHand(::TutorHand::CreateHand(girl), [](::TutorHand& hand) { hand.SetOffset(0.0f, 0.5f); });
}

void FlowersTutor::OnWindowOpen(AbstractWindow* window)
{
    if (auto* flowers = dynamic_cast<OfferFlowersWindow*>(window)) {
        OnFlowersWindowShow(*flowers);
    }
}

void FlowersTutor::OnFlowersWindowShow(OfferFlowersWindow& window)
{
    // Keeps the window's own dialogues from starting over the tutorial lines. OnBookmarkClick
    // enables them again.
    if (OfferFlowersDialogController* dialogs = window.DialogController()) {
        dialogs->SetDisabled(true);
    }
    // Paired with the Finally below, which makes the window closable again whichever way the steps
    // end.
    window.CanClose.SetValue(false);
    CloseHand();
    const engine::Handle<OfferFlowersWindow> held(&window);
    // The callback holds only a window handle and calls a static method, because it has to work
    // after AfterAll has disposed the tutor while the window is still open.
    window.SetOnBookmarkClickCallback([held](int index) { OnBookmarkClick(held, index); });
    const std::weak_ptr<const bool> token = _alive.Token();
    Utils::NextFrame()
        .Then([this, token, held] {
            FlowersAlive(token);
            return RunWindowSteps(held);
        })
        .Then([this, token] {
            // Reached only when every step succeeded. After a failure the chain skips this, so
            // nothing is saved and the tutor is not disposed here.
            FlowersAlive(token);
            AfterAll();
        })
        .Finally([held] {
            // Also after a failure: the player must be able to leave the window.
            if (OfferFlowersWindow* shown = held.Get()) {
                shown->CanClose.SetValue(true);
            }
        })
        .Done([] {}, [](const std::exception_ptr&) { GameLogger::warning("[FlowersTutor] The window tutorial stopped"); });
}

engine::Promise<void> FlowersTutor::RunWindowSteps(const engine::Handle<OfferFlowersWindow>& held)
{
    // Fetches a container when its step begins, not in advance. A closed window throws and ends
    // the run, while a null container is passed on to PointAt, which then shows the line without a
    // hand.
    const auto part = [held](engine::GameObject* (OfferFlowersWindow::*getter)() const) -> engine::GameObject* {
        const OfferFlowersWindow* window = held.Get();
        if (window == nullptr) {
            throw std::runtime_error("[FlowersTutor] The flowers window has gone");
        }
        return (window->*getter)();
    };
    // The height is captured by value because the hand is created later, after this helper has
    // returned.
    const auto shift = [](float y) { return [y](::TutorHand& hand) { hand.SetOffset(0.0f, y); }; };
    const std::weak_ptr<const bool> token = _alive.Token();
    return RunFlowerGirlLineTutorClip("offer_fw_tut_7", {}, false)
        .Then([this, token, part] {
            FlowersAlive(token);
            return PointAt(part(&OfferFlowersWindow::GetItemsContainer), "offer_fw_tut_8", false,
                [](::TutorHand& hand) { FlowersHandOutOfLayout(hand, {-325.0f, -50.0f, 0.0f}); });
        })
        .Then([this, token, part] {
            FlowersAlive(token);
            return PointAt(part(&OfferFlowersWindow::GetRightContainer), "offer_fw_tut_9", true,
                [](::TutorHand& hand) { hand.GetTransform().SetLocalPosition({0.0f, 206.0f, 0.0f}); });
        })
        .Then([this, token, part] {
            FlowersAlive(token);
            return PointAt(part(&OfferFlowersWindow::GetBmsContainer), "offer_fw_tut_10", false,
                [](::TutorHand& hand) { FlowersHandOutOfLayout(hand, {-310.0f, -50.0f, 0.0f}); });
        })
        .Then([this, token, part, shift] {
            FlowersAlive(token);
            return PointAt(part(&OfferFlowersWindow::GetWeekRewardsContainer), "offer_fw_tut_11", true, shift(0.5f));
        })
        .Then([this, token, part, shift, held] {
            FlowersAlive(token);
            // Must come before PointAt lifts the bookmark out of its container. The Finally runs
            // once the line has put it back, so the group is enabled again with all its children
            // in place.
            SetBookmarksLayout(held, false);
            return PointAt(part(&OfferFlowersWindow::GetAmbarBmContainer), "offer_fw_tut_12", false, shift(0.5f))
                .Finally([held] { SetBookmarksLayout(held, true); });
        })
        .Then([this, token, part] {
            FlowersAlive(token);
            return PointAt(part(&OfferFlowersWindow::GetTimerContainer), "offer_fw_tut_13", false, [](::TutorHand& hand) {
                FlowersHandUpsideDown(hand);
                hand.SetOffset(0.0f, 0.5f);
            });
        })
        .Then([this, token, held] {
            FlowersAlive(token);
            // addTutorHand: this hand is the window's, not the tutor's, and stays after the save.
            CloseHand();
            const OfferFlowersWindow* window = held.Get();
            // A missing window or button only drops the last hand: the step still succeeds and the
            // tutorial is saved.
            ButtonText* go = window != nullptr ? window->BtnGo.Get() : nullptr;
            if (go != nullptr) {
                ::TutorHand::CreateHandUI(&go->GetTransform(), 0.0f)
                    .Done([](const engine::Handle<::TutorHand>& hand) {
                        // Nothing waits for this hand, so it may appear after the tutor was
                        // disposed. For that reason the callback uses the handle alone.
                        if (::TutorHand* shown = hand.Get()) {
                            shown->SetOffset(0.0f, 0.3f);
                        }
                    },
                        [](const std::exception_ptr&) {});
            }
        });
}

engine::Promise<void> FlowersTutor::PointAt(
    engine::GameObject* target, const std::string& key, bool needTop, std::function<void(::TutorHand&)> place)
{
    // Each step removes the hand of the step before, so one hand at most is shown by these steps.
    CloseHand();
    if (target == nullptr) {
        return RunFlowerGirlLineTutorClip(key, {}, needTop);
    }
    // The hand is requested on the target itself and not waited for. The returned promise follows
    // the line, so a late or failed hand does not delay the run.
    ShowHand(::TutorHand::CreateHandUI(&target->GetTransform(), 0.0f), std::move(place));
    return RunFlowerGirlLineTutorClip(key, {&target->GetTransform()}, needTop);
}

// TutorHand without a prefix is the inherited handle member, which hides the type of the same
// name; hence ::TutorHand for the type. A failed creation is ignored and the tutorial goes on
// without a hand.
void FlowersTutor::ShowHand(engine::Promise<engine::Handle<::TutorHand>> created, std::function<void(::TutorHand&)> place)
{
    created.Done(_alive.Wrap([this, place = std::move(place)](const engine::Handle<::TutorHand>& hand) {
        if (::TutorHand* shown = hand.Get()) {
            // Stored before it is placed, so that CloseHand can find it.
            TutorHand = hand;
            place(*shown);
        }
    }),
        [](const std::exception_ptr&) {});
}

void FlowersTutor::CloseHand()
{
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    // Cleared even when the hand was already destroyed elsewhere, so a second call does nothing.
    TutorHand = {};
}

void FlowersTutor::AfterAll()
{
    // Must come before Dispose, which may free the tutor together with its handle.
    CloseHand();
    Dispose(true);
}

void FlowersTutor::OnBookmarkClick(const engine::Handle<OfferFlowersWindow>& window, int index)
{
    OfferFlowersWindow* shown = window.Get();
    // Only bookmark 1 counts. A click on index 0 or 2 returns here, leaving the dialogues disabled
    // and this callback in place for a later click.
    if (index != 1 || shown == nullptr) {
        return;
    }
    if (OfferFlowersDialogController* dialogs = shown->DialogController()) {
        dialogs->SetDisabled(false);
        dialogs->CheckStartEndDialogs(nullptr).Done([] {}, [](const std::exception_ptr&) {});
    }
    // This handler is the callback being cleared: nothing of it is used afterwards.
    shown->SetOnBookmarkClickCallback(nullptr);
}

engine::Promise<void> FlowersTutor::RunFlowerGirlTutorClip(
    const std::string& key, const std::vector<engine::Transform*>& /*items*/, bool solo)
{
    return FlowersClip(key, solo ? FlowersPers{} : FlowersPlayer(), true);
}

engine::Promise<void> FlowersTutor::RunPersTutorClip(const std::string& key) { return FlowersClip(key, FlowersPlayer(), false); }

engine::Promise<void> FlowersTutor::RunFlowerGirlLineTutorClip(
    const std::string& key, const std::vector<engine::Transform*>& items, bool needTop)
{
    // Where an item stood before the line window took it. Handles are used because the event
    // window may be destroyed while the line is still open.
    struct Place {
        engine::Handle<engine::GameObject> item;
        engine::Handle<engine::GameObject> parent;
        int index = 0;
    };
    // Shared so that copies of the end callback work on one list, which outlives this call.
    auto places = std::make_shared<std::vector<Place>>();
    for (engine::Transform* item : items) {
        if (item != nullptr) {
            engine::GameObject& node = item->GetGameObject();
            places->push_back({engine::Handle<engine::GameObject>(&node), engine::Handle<engine::GameObject>(node.Parent()),
                node.GetSiblingIndex()});
        }
    }
    engine::Promise<void> ended;
    auto onEnd = [places, ended] {
        for (const Place& place : *places) {
            engine::GameObject* node = place.item.Get();
            engine::GameObject* parent = place.parent.Get();
            // An item or parent that has gone is skipped and the others still go back. The index
            // is set after the parent because it counts among that parent's children.
            if (node != nullptr && parent != nullptr) {
                node->SetParent(parent);
                node->SetSiblingIndex(place.index);
            }
        }
        // Resolved after the items are back, so the next step finds the window's layout as it was.
        Utils::ResolveOnce(ended);
    };
    const std::string head = LINE_HEAD_FLOWER_GIRL;
    const std::string text = Utils::Localize(key);
    LineTutorWindow* line = needTop ? LineTutorWindow::OfTopLeft(head, text, true, true, onEnd)
                                    : LineTutorWindow::OfBottomLeft(head, text, true, true, onEnd);
    // No item has been moved at this point, so the failure has nothing to put back.
    if (line == nullptr) {
        GameLogger::warning("[FlowersTutor] No line window for " + key);
        return FlowersRejected("[FlowersTutor] No line window for " + key);
    }
    // Items are added only after every place was noted. Were two siblings at 1 and 2 noted and
    // moved in turn, taking out the first would make the second read 1 and return to the wrong
    // place.
    for (const Place& place : *places) {
        if (engine::GameObject* node = place.item.Get()) {
            line->AddItem(node->GetTransform());
        }
    }
    return ended;
}
