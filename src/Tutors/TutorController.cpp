/*
 * Decides when tutorials start, keeps the running ones alive and ends them. Check is the gate: on
 * an enabled home map it either starts the main tutorial or, once that is finished, runs the
 * ordered start check, and it runs again when the level-up screen closes. Listed tutorials are
 * shared pointers that move from the running list to a list of ended ones, so code still on the
 * stack keeps its object until the main-thread queue turns. Bubbles and the mask may load late, so
 * each has a counter that is raised on every request and removal, and an arrival with an old
 * number is destroyed. The mask's state is static and does not depend on a controller instance.
 */
#include "Tutors/TutorController.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Settings.h"
#include "Tutors/AbstractTutor.h"
#include "Tutors/ChangePosition/ChangePositionTutor.h"
#include "Tutors/Expansion/ExpansionTutor.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorFarmerPass.h"
#include "Tutors/TutorPVP.h"
#include "Tutors/TutorStartCheck.h"
#include "Tutors/TutorZoo.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/MapLoaderView.h"
#include "UI/Screens/InfoImageScreen.h"
#include "UI/Screens/Video/NewGameVideoScreen.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int THOUGHTS_SORTING_ORDER = -1;
// The darkening square, drawn first within the highlighted object's sorting
// group, dims everything but that object. A shape's points do not follow its
// object's scale, so the square is made wider than the map's view at its
// farthest zoom.
constexpr float MASK_HALF_SIDE = 60.0f;
constexpr int MASK_SORTING_ORDER = -1;
constexpr engine::Color MASK_COLOR{0.0f, 0.0f, 0.0f, 0.6f};

void AttachMapMaskShape(engine::GameObject& root)
{
    auto& shape = root.AddComponent<engine::ShapeRenderer>();
    shape.Polygons.push_back({{{-MASK_HALF_SIDE, -MASK_HALF_SIDE}, {MASK_HALF_SIDE, -MASK_HALF_SIDE},
                                  {MASK_HALF_SIDE, MASK_HALF_SIDE}, {-MASK_HALF_SIDE, MASK_HALF_SIDE}},
        MASK_COLOR});
    shape.SetSortingOrder(MASK_SORTING_ORDER);
}

// Gives the first button under root, inactive ones included, a new click handler. A root without a
// button is left alone, and an empty callback still swaps the old handlers out but leaves the
// face's raycast setting as it was.
void ReplaceClick(engine::GameObject& root, std::function<void()> callback)
{
    auto* button = root.GetComponentInChildren<engine::Button>(true);
    if (button == nullptr) {
        return;
    }
    button->SwapOnClick();
    if (callback) {
        button->OnClick().Subscribe([callback = std::move(callback)](const auto&) { callback(); });
        // A thought cloud lets taps through to the map unless its tutorial answers them.
        if (auto* face = button->GetGameObject().GetComponent<engine::Image>()) {
            face->SetRaycastTarget(true);
        }
    }
}

void SetButtonText(engine::GameObject& root, const std::string& text)
{
    if (auto* label = root.GetComponentInChildren<engine::Text>(true)) {
        label->SetText(text);
    }
}

// Compares the class name as text, so renaming that screen would silently stop the check that
// follows a level-up.
bool IsLevelUpScreen(const AbstractWindow* window) { return window != nullptr && window->ClassName() == "LevelUpScreen"; }

using StartBuildListener = EventController::EventDelegate<MapEvents::UserMapObjectStartBuild>;

// Counts by the type of the user object behind each map object; a map object without one fails the
// cast and is not counted.
std::size_t HivesOnMap(const MapBase* map)
{
    if (map == nullptr) {
        return 0;
    }
    const std::vector<MapObject*> objects = map->MapObjects();
    return static_cast<std::size_t>(std::count_if(objects.begin(), objects.end(), [](const MapObject* object) {
        return dynamic_cast<const UserMapObjectHive*>(object->UserMapObject.get()) != nullptr;
    }));
}

} // namespace

TutorController::TutorController()
    : FarmerPass(std::make_unique<TutorFarmerPass>()), _zoo(std::make_unique<::TutorZoo>()),
      _pvp(std::make_unique<::TutorPVP>())
{
    if (WindowsController* windows = Game::Windows()) {
        _windowClosed = windows->WindowClosedEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowClosed(window); }));
    }
    _localeChanged = GameLocalization::OnChangeLocaleEvent.Subscribe(_alive.Wrap([this] { OnChangeLocale(); }));
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(StartBuildListener(this, _alive.Wrap([this](const MapEvents::UserMapObjectStartBuild& event) {
            OnUserMapObjectStartBuild(event.UserMapObject);
        })));
    }
}

TutorController::~TutorController()
{
    _windowClosed.Dispose();
    _localeChanged.Dispose();
    RemoveStartBuildListener();
}

// The callback is null here, so the owner pointer is all there is to match the listener by. Both
// Dispose and the destructor call this, so it may run twice.
void TutorController::RemoveStartBuildListener()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(StartBuildListener(this, nullptr));
    }
}

// The first hive on the map brings the bees' help page; a building placed by a
// player with enough of them may teach that buildings move.
void TutorController::OnUserMapObjectStartBuild(const std::shared_ptr<UserMapObject>& built)
{
    if (dynamic_cast<const UserMapObjectHive*>(built.get()) != nullptr) {
        Utils::NextFrame().Done(_alive.Wrap([] {
            // The count is taken a frame after the event. One hive gives 1 and opens the page; a
            // second gives 2 and does not.
            if (HivesOnMap(Game::Map()) < 2) {
                InfoImageScreen::OfBeesInfoWindow();
            }
        }));
    }
    // Asked beforehand because AddTutorAndStart would log a warning for each building placed while
    // this tutorial runs.
    if (ChangePositionTutor::NeedTutor() && !TutorsHasType<ChangePositionTutor>()) {
        AddTutorAndStart(std::make_shared<ChangePositionTutor>());
    }
}

// --- Running tutorials

void TutorController::AddTutorAndStart(std::shared_ptr<ITutor> tutor)
{
    if (tutor == nullptr) {
        return;
    }
    // Compares exact dynamic types, so a subclass and its base may run side by side.
    if (FindExactly(typeid(*tutor)) != nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "TUTOR " + tutor->ToString() + " is running already");
        return;
    }
    // An AbstractTutor is only listed here, without a call to Start, and one that is already
    // Disposed never enters the list.
    auto* selfSaving = dynamic_cast<AbstractTutor*>(tutor.get());
    if (selfSaving != nullptr && selfSaving->Disposed) {
        return;
    }
    // Listed before Start, because Start may end the tutorial at once, as TutorBuildingVisit does
    // without a building, and DisposeTutor acts only on listed ones.
    _tutors.push_back(tutor);
    if (selfSaving == nullptr) {
        tutor->Start();
        GameLogger::info("Started tutor: " + tutor->ToString());
    }
}

void TutorController::DisposeTutorsByKeyPart(std::string_view part)
{
    // Collected first, since ending a tutorial changes _tutors and would break the loop over it.
    // An empty part matches every AbstractTutor.
    std::vector<std::shared_ptr<ITutor>> matching;
    for (const auto& tutor : _tutors) {
        const auto* keyed = dynamic_cast<const AbstractTutor*>(tutor.get());
        if (keyed != nullptr && keyed->KeyToSave.find(part) != std::string::npos) {
            matching.push_back(tutor);
        }
    }
    for (const auto& tutor : matching) {
        // Dispose has to be called here because DisposeTutor only unlists an AbstractTutor. If the
        // tutorial has already unlisted itself, the second call finds nothing and returns.
        tutor->Dispose(false);
        DisposeTutor(tutor.get());
    }
}

void TutorController::DisposeTutor(const ITutor* tutor)
{
    auto found = std::find_if(_tutors.begin(), _tutors.end(), [tutor](const auto& held) { return held.get() == tutor; });
    if (found == _tutors.end()) {
        return;
    }
    // A self-saving tutorial is inside its own Dispose: it is only unlisted.
    const std::shared_ptr<ITutor> dropped = *found;
    // Unlisted before its Dispose runs, so a nested DisposeTutor for the same tutorial returns
    // early instead of disposing it again.
    _tutors.erase(found);
    KeepUntilUnwound(dropped);
    if (dynamic_cast<AbstractTutor*>(dropped.get()) == nullptr) {
        dropped->Dispose(false);
        GameLogger::info("Tutor disposed: " + dropped->ToString());
    }
}

void TutorController::KeepUntilUnwound(std::shared_ptr<ITutor> tutor)
{
    // The main-thread queue runs each action after the one before has returned.
    if (_ended.empty()) {
        // Scheduled only for the first entry of a batch; tutorials that end before the queue turns
        // join it and are freed together.
        Game::ExecuteOnUpdate(_alive.Wrap([this] { ReleaseEnded(); }));
    }
    _ended.push_back(std::move(tutor));
}

void TutorController::ReleaseEnded()
{
    // Taken out first: a tutorial's destructor may end another, which waits for the next turn.
    std::vector<std::shared_ptr<ITutor>> ended = std::exchange(_ended, {});
    ended.clear();
}

// For an unlisted tutorial this only calls Dispose; its lifetime stays with whoever holds it.
void TutorController::EndTutor(ITutor& tutor)
{
    const bool listed = std::any_of(_tutors.begin(), _tutors.end(), [&tutor](const auto& held) { return held.get() == &tutor; });
    if (listed) {
        DisposeTutor(&tutor);
    } else {
        tutor.Dispose(false);
    }
}

const ITutor* TutorController::FindExactly(const std::type_info& type) const
{
    // Unlike GetTutor, which accepts subclasses through dynamic_cast, this wants the very class.
    // The pointer returned does not own the tutorial.
    auto found = std::find_if(_tutors.begin(), _tutors.end(), [&type](const auto& held) { return typeid(*held) == type; });
    return found != _tutors.end() ? found->get() : nullptr;
}

// --- The main tutorial

int TutorController::CurrentStep() const { return _tutorBegin != nullptr ? _tutorBegin->CurrentStep() : 0; }

void TutorController::Refresh(const ServerUserInfo* data)
{
    // A block without a step leaves the old value standing. A reported 2.7 becomes 2, and a driver
    // that is already running is not told.
    if (data != nullptr && data->TutorStep) {
        MainTutorStep = static_cast<int>(std::trunc(*data->TutorStep));
    }
}

void TutorController::StartMainTutor()
{
    if (_tutorBegin != nullptr) {
        return;
    }
    if (GameReloader* reloader = Game::GameReloader()) {
        reloader->OnApplicationFocus(true);
        // Held until EndMainTutor or DisposeMainTutor unlocks the same key.
        reloader->UpdateLockOnce(MAIN_TUTOR_LOCK_KEY);
    }
    if (MainTutorStep == 1) {
        MainTutorStep = 0;
    }
    _tutorBegin = std::make_unique<::TutorBegin>(MainTutorStep);
    const ::Settings* settings = Game::Settings();
    // Without the video an already resolved promise takes the same path, so the first Update is
    // always reached through the callback below.
    const bool video = MainTutorStep == TutorBegin::TUTOR_CHOOSE_CHARACTER && settings != nullptr && settings->NEED_START_VIDEO;
    auto ready = video ? NewGameVideoScreen::Of() : engine::Promise<void>::Resolved();
    ready.Done(_alive.Wrap([this] {
        // DisposeMainTutor may have dropped the driver while the video was playing.
        if (_tutorBegin == nullptr) {
            return;
        }
        if (MapLoaderView* curtain = Game::MapLoaderView()) {
            curtain->ShowInstant();
        }
        _tutorBegin->Update();
        UncoverMap();
    }));
}

void TutorController::UncoverMap()
{
    MapLoaderView* curtain = Game::MapLoaderView();
    WindowsController* windows = Game::Windows();
    if (curtain == nullptr) {
        return;
    }
    // Looked at afresh after each wait, since another window may have opened by the time the
    // callback runs.
    if (windows != nullptr && windows->OpenedWindowsCount() > 0) {
        // The curtain opens once the windows over it have closed, never staying over the map.
        windows->WhenAllClosed().Done(_alive.Wrap([this] { UncoverMap(); }));
        return;
    }
    curtain->Hide().Done();
    curtain->ResumePlay();
}

void TutorController::EndMainTutor()
{
    if (GameReloader* reloader = Game::GameReloader()) {
        reloader->UpdateUnlockAll(MAIN_TUTOR_LOCK_KEY);
    }
    if (_tutorBegin != nullptr) {
        // The driver is the caller: it is kept until the controller goes.
        _endedTutorBegin = std::move(_tutorBegin);
        // By now _tutorBegin is null, so listeners see IsMainTutor() as false and may start a new
        // driver, while the finished one stays alive for its own call to return.
        OnMainTutorEnd.Invoke();
    }
}

engine::Promise<void> TutorController::DisposeMainTutor()
{
    auto release = [] {
        if (GameReloader* reloader = Game::GameReloader()) {
            reloader->UpdateUnlockAll(MAIN_TUTOR_LOCK_KEY);
        }
    };
    if (_tutorBegin == nullptr) {
        release();
        return engine::Promise<void>::Resolved();
    }
    // The driver stays in place until its promise resolves, so until then IsMainTutor() is true
    // and StartMainTutor does nothing. The lock is released last.
    return _tutorBegin->Dispose().Then(_alive.Wrap([this, release] {
        _tutorBegin.reset();
        release();
    }));
}

// --- The start check

void TutorController::Check(bool afterLevelUp)
{
    MapBase* map = Game::Map();
    if (map == nullptr || !map->IsEnabledForTutorController() || !map->IsHome()) {
        return;
    }
    // Step 19 still leads to the main tutorial and skips the rest of the check; step 20 goes on to
    // the ordered rows, unless a driver is still held.
    if (MainTutorStep < MAIN_TUTOR_END_STEP) {
        StartMainTutor();
        return;
    }
    if (_tutorBegin != nullptr) {
        return;
    }
    OnTutorsCheck.Invoke();
    TutorStartCheck(*this).Run(afterLevelUp, _firstTutorCheck);
    // Cleared only after a full run, so calls that returned early above do not use up the first
    // check.
    _firstTutorCheck = false;
    // Not one of the ordered rows: the expansion tutorial waits for a ticket itself.
    if (ExpansionTutor::NeedTutor() && !TutorsHasType<ExpansionTutor>()) {
        AddTutorAndStart(std::make_shared<ExpansionTutor>());
    }
}

// This and the three calls below each build a short-lived TutorStartCheck for one part of it,
// without the map and main-step conditions that Check applies.
void TutorController::CheckHelicopterTutor() { TutorStartCheck(*this).CheckHelicopterTutor(); }

void TutorController::RunMiniGameTutors() { TutorStartCheck(*this).RunMiniGameTutors(); }

void TutorController::CheckPartySubmarineTutor() { TutorStartCheck(*this).CheckPartySubmarineTutor(); }

void TutorController::CheckPartyForestTutor() { TutorStartCheck(*this).CheckPartyForestTutor(); }

void TutorController::OnWindowClosed(AbstractWindow* window)
{
    if (IsLevelUpScreen(window)) {
        Check(true);
    }
}

// --- The item-search slot

void TutorController::RunSearchItemTutor(std::shared_ptr<ISearchItemTutor> tutor)
{
    // The old tutorial ends before the new one takes the slot; passing null just empties it.
    DisposeSearchItemTutor();
    _searchItemTutor = std::move(tutor);
    if (_searchItemTutor != nullptr) {
        _searchItemTutor->Start();
    }
}

void TutorController::DisposeSearchItemTutor()
{
    // The slot is emptied before Dispose runs, so a nested call finds nothing, while the local
    // pointer keeps the tutorial alive until Dispose returns.
    if (const std::shared_ptr<ISearchItemTutor> held = std::exchange(_searchItemTutor, nullptr)) {
        held->Dispose();
    }
}

// --- Bubbles

void TutorController::AddBubble(MapObject& obj, const std::string& text, std::function<void()> callback)
{
    RemoveBubble();
    // RemoveBubble raises the counter too: from 0 it goes to 1 and this request becomes 2. A
    // removal during loading makes it 3, so the panel for 2 is destroyed on arrival.
    const int request = ++_bubbleRequest;
    MapObjectPanels::Instance().SpawnTextPanel(obj).Done(
        _alive.Wrap([this, request, text, callback](const MapObjectPanels::Panel& panel) {
            engine::GameObject* bubble = panel.Get();
            if (bubble == nullptr) {
                GameLogger::warning("[TutorController] No text bubble");
                return;
            }
            if (request != _bubbleRequest) {
                // A later request or a removal came first: this one is stale.
                engine::Object::Destroy(bubble);
                return;
            }
            _bubble = panel;
            SetButtonText(*bubble, text);
            ReplaceClick(*bubble, callback);
        }));
}

void TutorController::HoldBubble(UiPanelBase& panel)
{
    // Besides destroying the current bubble this outdates one still loading, which would otherwise
    // take the place of the given panel. From here on RemoveBubble destroys that panel as well.
    RemoveBubble();
    _bubble = engine::Handle<engine::GameObject>(&panel.GetGameObject());
}

void TutorController::RemoveBubble()
{
    ++_bubbleRequest;
    if (engine::GameObject* bubble = _bubble.Get()) {
        engine::Object::Destroy(bubble);
    }
    _bubble = {};
}

void TutorController::AddThoughtsBubble(MapObject& mapObject, const std::string& text, std::function<void()> callback)
{
    CloseThoughtsBubble();
    ::BubbleThoughts* bubble = ::BubbleThoughts::SpawnPanel(mapObject, text);
    if (bubble == nullptr) {
        return;
    }
    _bubbleThoughts = engine::Handle<::BubbleThoughts>(bubble);
    // Behind the other floating panels: a bubble the cloud overlaps still takes its tap first.
    if (auto* canvas = bubble->GetGameObject().GetComponent<engine::Canvas>()) {
        canvas->SetSortingOrder(THOUGHTS_SORTING_ORDER);
    }
    ReplaceClick(bubble->GetGameObject(), std::move(callback));
    mapObject.UiPanels.emplace_back(bubble);
}

void TutorController::AddThoughtsBubbleSelfLocalized(MapObject& mapObject, const std::string& key, std::function<void()> callback)
{
    AddThoughtsBubble(mapObject, Utils::Localize(key), std::move(callback));
    // Set after the call, because AddThoughtsBubble closes the old cloud and clears the key with
    // it. Clouds added with plain text keep an empty key, so a change of language leaves them
    // alone.
    _lastBubbleKey = key;
}

void TutorController::CloseThoughtsBubble()
{
    if (::BubbleThoughts* bubble = _bubbleThoughts.Get()) {
        bubble->Close();
    }
    _bubbleThoughts = {};
    _lastBubbleKey.clear();
}

void TutorController::OnChangeLocale()
{
    if (::BubbleThoughts* bubble = _bubbleThoughts.Get(); bubble != nullptr && !_lastBubbleKey.empty()) {
        bubble->SetText(Utils::Localize(_lastBubbleKey));
    }
}

// --- The darkening mask

void TutorController::SetMaskOnMapObject(engine::GameObject* mapContainer, MapObject* mapObj, bool moveToObj, engine::Vector3 delta)
{
    // Must come before the new target is stored: clearing restores the sorting order of whichever
    // object _tuturMapObject names.
    if (_tuturMapMask.Get() != nullptr) {
        ClearMaskOnMapObject();
    }
    _tuturMapObject = engine::Handle<MapObject>(mapObj);
    const int request = ++_maskRequest;
    AssetsManager* assets = AssetsManager::Instance();
    // The counter has already been raised, so even a call that stops here discards a mask still
    // loading. The container is only tested for null; the mask is parented to the object itself.
    if (mapContainer == nullptr || mapObj == nullptr || assets == nullptr) {
        return;
    }
    // The layout file becomes a template the loader can find.
    WindowTemplates::Load(MASK_PATH, AttachMapMaskShape);
    assets->Create<engine::GameObject>(MASK_PATH, &mapObj->GetGameObject())
        .Done([request, moveToObj, delta](const engine::Handle<engine::GameObject>& created) {
            engine::GameObject* mask = created.Get();
            if (mask == nullptr) {
                return;
            }
            MapObject* target = _tuturMapObject.Get();
            if (request != _maskRequest || target == nullptr) {
                // Superseded: the later request shows its own mask.
                engine::Object::Destroy(mask);
                return;
            }
            if (engine::GameObject* previous = _tuturMapMask.Get()) {
                engine::Object::Destroy(previous);
            }
            _tuturMapMask = created;
            const engine::Vector3 scale = mask->GetTransform().LocalScale();
            // Grows the mask to a tenth of the screen's size but never shrinks it: a width of 1920
            // gives at least 192, and a larger scale in the layout is kept.
            mask->GetTransform().SetLocalScale({std::max(scale.x, engine::Screen::Width() / 10.0f),
                std::max(scale.y, engine::Screen::Height() / 10.0f), scale.z});
            mask->SetAsFirstSibling();
            if (engine::SortingGroup* group = target->SortingGroup.Get()) {
                // Lifts the whole group, mask included, above groups of lower order;
                // ClearMaskOnMapObject puts the object's own order back.
                group->SetSortingOrder(1000);
            }
            MapBase* map = Game::Map();
            if (moveToObj && map != nullptr && map->ViewPort) {
                map->ViewPort->MoveTo(target, 1.0f, 5.0f, delta).Done();
            }
        });
}

void TutorController::ClearMaskOnMapObject()
{
    // Raised even when no mask is shown, so one still loading is destroyed on arrival.
    ++_maskRequest;
    if (engine::GameObject* mask = _tuturMapMask.Get()) {
        engine::Object::Destroy(mask);
    }
    _tuturMapMask = {};
    if (MapObject* target = _tuturMapObject.Get()) {
        if (engine::SortingGroup* group = target->SortingGroup.Get()) {
            // The order is asked of the object now rather than remembered from before the mask, so
            // a change made meanwhile is respected.
            group->SetSortingOrder(target->SortingOrder());
        }
    }
}

// --- Shutting down

engine::Promise<void> TutorController::Dispose()
{
    // Subscriptions go first, so a window closing or a building placed during the teardown cannot
    // start new tutorials.
    _windowClosed.Dispose();
    _localeChanged.Dispose();
    RemoveStartBuildListener();
    engine::Promise<void> done = DisposeMainTutor();
    // A copy, because DisposeTutor erases from _tutors while the loop runs.
    const auto running = _tutors;
    for (const auto& tutor : running) {
        DisposeTutor(tutor.get());
    }
    _tutors.clear();
    // Frees the ended tutorials at once instead of on the queue's next turn, so Dispose must not
    // be called from inside a listed tutorial's own code.
    ReleaseEnded();
    return done;
}
