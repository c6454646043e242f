/*
 * Teaches the submarine mini-game in stages, each kept as one bit of a single saved integer, so
 * progress survives between sessions. Window openings drive it: the lobby sets up the launch,
 * upgrade and fuel stages, the game window the animation, energy and item stages. Those set-ups
 * mostly leave callbacks behind, which later show a text, lift the element it speaks of and point
 * a hand at it. Each stage ends in SaveTutor, which also ends the tutorial when no bit is missing.
 * Callbacks that use the tutorial go through Guard, while undoing a lift or a pause stays outside
 * it.
 */
#include "Tutors/Party/PartySubmarineTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Tutors/Events/SubmarineEventTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/OffersController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradePanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

// One item stage of a run: the bit it saves, the test that picks its items by type, and the key of
// its text.
struct ItemStage {
    int Tutor;
    PartySubmarineTutor::ItemKind Kind;
    const char* Key;
};

// In the order their actions are added to a run.
constexpr ItemStage ITEM_STAGES[] = {
    {PartySubmarineTutor::IngredientTutor, &SubmarineGameItemType::IsIngredient, "party_sub_tut_ingredient"},
    {PartySubmarineTutor::ToolsTutor, &SubmarineGameItemType::IsPart, "submarine_tut_parts"},
    {PartySubmarineTutor::BatteryTutor, &SubmarineGameItemType::IsBattery, "submarine_tut_battery"},
    {PartySubmarineTutor::BoostTutor, &SubmarineGameItemType::IsBoost, "submarine_tut_boost"},
    {PartySubmarineTutor::FlowTutor, &SubmarineGameItemType::IsFlow, "party_sub_tut_flow"},
};

// Null without a user. State then reads 0, so every stage counts as not done, and SaveTutor writes
// nothing.
UserSettings* StageSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// The handle can still lead to a window that has already been closed, so WasClose is checked to
// avoid closing it twice.
void CloseIfOpen(const engine::Handle<LineTutorWindow>& text)
{
    if (LineTutorWindow* window = text.Get(); window != nullptr && !window->WasClose()) {
        window->Close();
    }
}

void PauseRun(SubmarineGameController* controller, bool pause)
{
    if (controller != nullptr) {
        controller->SetPause(pause);
    }
}

} // namespace

PartySubmarineTutor::PartySubmarineTutor() : AbstractTutor(std::string(KEY))
{
    const MapBase* map = Game::Map();
    // Nothing is started or disposed here while another instance is active, or without a user and
    // a map that allows tutorials.
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsEnabledForTutorController()) {
        return;
    }
    if (TutorsLeft()) {
        Start();
    } else {
        Dispose(false);
    }
}

PartySubmarineTutor::~PartySubmarineTutor() { RemoveListeners(); }

int PartySubmarineTutor::State()
{
    const UserSettings* settings = StageSettings();
    return settings != nullptr ? settings->GetInt(std::string(KEY)) : 0;
}

// Example: a state of 5 is binary 101, so stage 2 gives 5 & 4 = 4 and is done, while stage 1 gives
// 5 & 2 = 0 and is not. The range check comes first because shifting by a negative number is
// undefined.
bool PartySubmarineTutor::WasTutor(int tutor)
{
    if (tutor < 0 || tutor >= TUTORS_COUNT) {
        return false;
    }
    return (State() & (1 << tutor)) != 0;
}

bool PartySubmarineTutor::TutorsLeft()
{
    for (int tutor = 0; tutor < TUTORS_COUNT; ++tutor) {
        if (!WasTutor(tutor)) {
            return true;
        }
    }
    return false;
}

// Null when there is no party offer or the current one is of another type, so callers have to
// check.
std::shared_ptr<UserPartySubmarine> PartySubmarineTutor::GetSubmarine()
{
    const auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    return party != nullptr ? party->Submarine : nullptr;
}

void PartySubmarineTutor::SaveTutor(int tutor)
{
    if (UserSettings* settings = StageSettings()) {
        // Adds the stage's bit to those already saved: a state of 5 with stage 1 becomes 5 | 2 =
        // 7. Saving a stage twice changes nothing.
        settings->Set(std::string(KEY), State() | (1 << tutor), true);
    }
    // Checked after each save, as any stage can be the last. Callers therefore put SaveTutor at
    // the end of their work: it may dispose the tutorial.
    if (!TutorsLeft()) {
        AfterAll();
    }
}

void PartySubmarineTutor::AfterAll()
{
    CloseHand();
    Dispose(false);
}

void PartySubmarineTutor::AddListeners()
{
    // The only subscription made at this point; everything else is hooked up from the windows as
    // they open.
    if (WindowsController* windows = Game::Windows()) {
        _windowOpen = windows->WindowOpenEvent.Subscribe(Guard([this](AbstractWindow* win) { OnWindowOpen(win); }));
    }
}

void PartySubmarineTutor::RemoveListeners()
{
    _windowOpen.Dispose();
    _elementUpgrade.Dispose();
}

// Returns null when no window could be shown, and callers must then undo what they prepared for
// it. Without an alpha the backdrop keeps its own look.
LineTutorWindow* PartySubmarineTutor::ShowLineTutorWindow(
    TutorAlign align, std::string_view key, std::function<void()> onClose, std::optional<float> alpha, bool needTapToCont)
{
    LineTutorWindow* window = LineTutorWindow::Of(HEAD, Utils::Localize(key), true, needTapToCont, std::move(onClose), align);
    if (window != nullptr && alpha.has_value()) {
        window->SetBackAlpha(*alpha);
    }
    return window;
}

void PartySubmarineTutor::CreateHand(engine::Transform* parent, engine::Transform& target, bool rotate, float turn)
{
    // The hand arrives later, when the target may be gone, so a handle is kept instead of the
    // reference. A hand whose target has vanished is left unplaced.
    const engine::Handle<engine::GameObject> aim(&target.GetGameObject());
    MakeHand(parent, [aim, rotate, turn](::TutorHand& hand) {
        if (engine::GameObject* point = aim.Get()) {
            SubmarineEventTutor::AimHand(hand, point->GetTransform(), rotate, turn);
        }
    });
}

void PartySubmarineTutor::CreateHand(engine::Transform* parent, engine::Vector3 position, bool rotate)
{
    MakeHand(parent, [position, rotate](::TutorHand& hand) { SubmarineEventTutor::PlaceHand(hand, position, rotate); });
}

// Replaces the current hand. Creation is asynchronous, so the handle is stored and `place` is run
// only once the hand exists. A failed creation is swallowed: the text then stands without a hand,
// and the stage can still be finished.
void PartySubmarineTutor::MakeHand(engine::Transform* parent, std::function<void(::TutorHand&)> place)
{
    CloseHand();
    ::TutorHand::CreateHandUI(parent, 0)
        .Done(Guard([this, place = std::move(place)](const engine::Handle<::TutorHand>& created) {
            if (::TutorHand* hand = created.Get()) {
                TutorHand = created;
                place(*hand);
            }
        }),
            [](const std::exception_ptr&) {});
}

void PartySubmarineTutor::CloseHand()
{
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    // Emptied at once, because OnItemCollect takes a live hand as a sign that a text is being
    // shown and would skip the item.
    TutorHand = {};
}

// The listener stays with the button, not the tutorial: a text left open by a
// disposed tutorial still goes at the click and gives its element back.
void PartySubmarineTutor::CloseTextOnClick(BasicButton& button, LineTutorWindow& text, bool once)
{
    const engine::Handle<LineTutorWindow> shown(&text);
    // The handler needs its own subscription to end it, yet the subscription exists only after the
    // handler has been made. The shared holder is captured empty and filled by the assignment.
    // With `once` false the listener stays, and later clicks find the text closed and do nothing.
    auto listener = std::make_shared<engine::Disposable>();
    *listener = button.onClick().Subscribe([shown, listener, once](const engine::Unit&) {
        if (once) {
            listener->Dispose();
        }
        CloseIfOpen(shown);
    });
}

void PartySubmarineTutor::OnWindowOpen(AbstractWindow* win)
{
    if (auto* main = dynamic_cast<PartySubmarineWindow*>(win)) {
        OnSubmarineMainWindowShow(*main);
    } else if (auto* run = dynamic_cast<PartySubmarineGameWindow*>(win)) {
        OnSubmarineGameWindowShow(*run);
    }
}

// --- The lobby

void PartySubmarineTutor::OnSubmarineMainWindowShow(PartySubmarineWindow& win)
{
    // Remembered for StartEnergyTutor, which calls Tutor1Prepare(true) on the lobby again when a
    // run opens.
    _mainWindow = &win;
    // The launch stage keeps the lobby to itself. Upgrade and fuel are set up from the next
    // opening on, and both may be set up in the same one, since each waits for its own trigger.
    if (!WasTutor(LaunchTutor)) {
        StartLaunchTutor(win);
        return;
    }
    if (!WasTutor(UpgradeTutor)) {
        StartUpgradeTutor(win);
    }
    if (!WasTutor(FuelTutor)) {
        StartFuelTutor(win);
    }
}

// The stage is saved by the start itself and not by the closing of the text, so a player who
// closes the text without starting gets the stage again at the next lobby opening.
void PartySubmarineTutor::StartLaunchTutor(PartySubmarineWindow& win)
{
    win.Tutor1Prepare(false);
    CloseHand();
    const engine::Handle<PartySubmarineWindow> lobby(&win);
    // Set before anything can fail, and unguarded, so that the start always unlocks the lobby.
    win.OnStartCallback = [lobby, save = Guard([this] { SaveTutor(LaunchTutor); })]() mutable {
        if (PartySubmarineWindow* window = lobby.Get()) {
            window->Tutor1Prepare(true);
        }
        save();
    };
    PartySubmarineMainView* view = win.mainView;
    ButtonText* start = view != nullptr ? view->startButton : nullptr;
    if (start == nullptr) {
        return;
    }
    // The callback holds its own copy of the lift, so the button goes back to its place even if
    // the tutorial has ended by then.
    LineTutorWindow* text = ShowLineTutorWindow(TutorAlign::TopRight, "submarine_tut_start",
        [lift = _launchLift] { lift->Restore(); }, SubmarineEventTutor::CLEAR_BACK, false);
    engine::Transform* handParent = &view->GetTransform();
    if (text != nullptr) {
        _launchLift->Lift(&start->GetGameObject(), &text->GetGameObject());
        CloseTextOnClick(*start, *text, false);
        // Drawn over the lifted button rather than under it.
        handParent = &text->GetTransform();
    }
    // From where neither the submarine's name above nor the fuel count beside the button lies.
    CreateHand(handParent, start->GetTransform(), false, SubmarineEventTutor::HAND_FROM_THE_UPPER_LEFT);
}

void PartySubmarineTutor::StartUpgradeTutor(PartySubmarineWindow& win)
{
    CloseHand();
    const auto submarine = GetSubmarine();
    // With nothing to upgrade the stage is skipped but not saved, so it is tried again when the
    // lobby next opens.
    if (submarine == nullptr || submarine->CanUpgradeAnyElement() == nullptr || win.mainView == nullptr) {
        return;
    }
    const engine::Handle<PartySubmarineWindow> lobby(&win);
    // The text waits for the end of the opening animation, since it lifts a button and aims a hand
    // at it. The lobby may close before that, hence the handle.
    win.OpenAnimEndPromise().Done(Guard([this, lobby] {
        if (PartySubmarineWindow* window = lobby.Get()) {
            ShowUpgradeText(*window);
        }
    }));
    if (PartySubmarineUpgradePanel* panel = win.mainView->upgradePanel) {
        // Second half of the stage: the panel's opening moves the hand from the lobby button to
        // the panel's own button.
        panel->OpenCallback = Guard([this, lobby, submarine] {
            if (PartySubmarineWindow* window = lobby.Get()) {
                OnUpgradePanelOpen(*window, submarine);
            }
        });
    }
}

void PartySubmarineTutor::ShowUpgradeText(PartySubmarineWindow& win)
{
    ButtonTextIcon* button = win.mainView != nullptr ? win.mainView->openUpgradeButton : nullptr;
    if (button == nullptr) {
        return;
    }
    LineTutorWindow* text = ShowLineTutorWindow(TutorAlign::TopLeft, "submarine_tut_upgrade",
        [lift = _upgradeLift] { lift->Restore(); }, SubmarineEventTutor::CLEAR_BACK, false);
    if (text == nullptr) {
        return;
    }
    _upgradeLift->Lift(&button->GetGameObject(), &text->GetGameObject());
    // One click is enough here: it opens the panel, where OnUpgradePanelOpen takes over.
    CloseTextOnClick(*button, *text, true);
    // The last element's row, its name and count, lies just above the button.
    CreateHand(&text->GetTransform(), button->GetTransform(), false, SubmarineEventTutor::HAND_FROM_THE_UPPER_RIGHT);
}

void PartySubmarineTutor::OnUpgradePanelOpen(PartySubmarineWindow& win, const std::shared_ptr<UserPartySubmarine>& submarine)
{
    CloseHand();
    PartySubmarineUpgradePanel* panel = win.mainView != nullptr ? win.mainView->upgradePanel : nullptr;
    if (panel != nullptr && panel->okButton != nullptr) {
        // The element's price lies just above the button.
        CreateHand(&panel->GetTransform(), panel->okButton->GetTransform(), false, SubmarineEventTutor::HAND_FROM_THE_RIGHT);
    }
    // The panel may be opened several times before an upgrade is made. Dropping the earlier
    // subscription leaves just one, and the stage is saved only when an element has really been
    // upgraded.
    _elementUpgrade.Dispose();
    _elementUpgrade = submarine->OnElementUpgrade.Subscribe(Guard([this] {
        CloseHand();
        _elementUpgrade.Dispose();
        SaveTutor(UpgradeTutor);
    }));
}

// Only sets the hook: the text comes when the fuel view is shown, which may be much later or not
// at all during this visit.
void PartySubmarineTutor::StartFuelTutor(PartySubmarineWindow& win)
{
    CloseHand();
    if (win.fuelView == nullptr) {
        return;
    }
    const engine::Handle<PartySubmarineWindow> lobby(&win);
    win.fuelView->OnShowCallback = Guard([this, lobby] {
        if (PartySubmarineWindow* window = lobby.Get()) {
            ShowFuelText(*window);
        }
    });
}

void PartySubmarineTutor::ShowFuelText(PartySubmarineWindow& win)
{
    PartySubmarineFuelView* fuel = win.fuelView;
    if (fuel == nullptr) {
        return;
    }
    // Unlike the launch and upgrade stages, this one is done as soon as its text closes, whether
    // or not any fuel was taken. The lift is restored first and without Guard; only the save
    // depends on the tutorial.
    LineTutorWindow* text = ShowLineTutorWindow(TutorAlign::TopRight, "party_sub_tut_fuel",
        [lift = _fuelLift, save = Guard([this] { SaveTutor(FuelTutor); })]() mutable {
            lift->Restore();
            save();
        },
        SubmarineEventTutor::CLEAR_BACK, false);
    if (text == nullptr) {
        return;
    }
    // The first tap on any fuel item takes the text away; the item's own action still runs.
    const engine::Handle<LineTutorWindow> shown(text);
    // Shared by the handlers of all the items, so a tap on one of them drops the listeners of the
    // others too.
    auto listeners = std::make_shared<engine::CompositeDisposable>();
    for (PartySubmarineFuelItem* item : fuel->AllItems()) {
        if (item != nullptr && item->Button() != nullptr) {
            listeners->Add(item->Button()->onClick().Subscribe([shown, listeners](const engine::Unit&) {
                listeners->Clear();
                CloseIfOpen(shown);
            }));
        }
    }
    _fuelLift->Lift(fuel->itemsContainer, &text->GetGameObject());
}

// --- The run

void PartySubmarineTutor::OnSubmarineGameWindowShow(PartySubmarineGameWindow& win)
{
    // The stages of a run do not exclude each other: all that are still missing are set up
    // together, each with its own trigger.
    if (!WasTutor(AnimTutor)) {
        StartAnimTutor();
    }
    if (!WasTutor(EnergyTutor)) {
        StartEnergyTutor(win);
    }
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr) {
        return;
    }
    // Finished stages get no callback. A callback made here serves this opening of the window, and
    // a stage not reached in it is set up again at the next.
    for (const ItemStage& stage : ITEM_STAGES) {
        if (!WasTutor(stage.Tutor)) {
            controller->SetOnCollectCallback(OnItemCollect(win, stage.Kind, TutorAlign::TopRight, stage.Key, stage.Tutor));
        }
    }
}

void PartySubmarineTutor::StartAnimTutor()
{
    // The submarine calls back when its animation tutorial is over, and only then is the stage
    // saved. Without a submarine it stays open for a later run.
    if (const auto submarine = GetSubmarine()) {
        submarine->ShowAnimTutor(Guard([this] { SaveTutor(AnimTutor); }));
    }
}

void PartySubmarineTutor::StartEnergyTutor(PartySubmarineGameWindow& win)
{
    if (PartySubmarineWindow* lobby = _mainWindow.Get()) {
        lobby->Tutor1Prepare(true);
    }
    CloseHand();
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr) {
        return;
    }
    const engine::Handle<PartySubmarineGameWindow> run(&win);
    // The text is left to the controller's half callback, by which time the window may have gone,
    // so it is looked up through the handle.
    controller->SetOnHalfCallback(Guard([this, run] {
        if (PartySubmarineGameWindow* window = run.Get()) {
            ShowEnergyText(*window);
        }
    }));
}

// Pauses the run before the text shows. Each pause has one matching resume, either in the close
// callback or in the branch for a text that could not be shown; in that branch the stage is not
// saved and will come again.
void PartySubmarineTutor::ShowEnergyText(PartySubmarineGameWindow& win)
{
    PauseRun(win.GameController(), true);
    const engine::Handle<PartySubmarineGameWindow> run(&win);
    auto done = Guard([this] {
        CloseHand();
        SaveTutor(EnergyTutor);
    });
    // The only text that keeps the backdrop's own colour.
    LineTutorWindow* text = ShowLineTutorWindow(TutorAlign::BottomLeft, "submarine_tut_battery_count",
        [lift = _energyLift, run, done]() mutable {
            // These steps run even without the tutorial, so the run goes on in any case; `done` is
            // guarded and comes last because it may end the tutorial.
            lift->Restore();
            if (PartySubmarineGameWindow* window = run.Get()) {
                PauseRun(window->GameController(), false);
                window->SetTutorText(Utils::Localize("submarine_ingame_tut_text"));
            }
            done();
        },
        std::nullopt, false);
    if (text == nullptr) {
        // No text can show: the run must not stay paused.
        PauseRun(win.GameController(), false);
        return;
    }
    engine::GameObject* group = win.CollectBattery != nullptr ? win.CollectBattery->GetGameObject().Parent() : nullptr;
    engine::Image* backdrop = text->BlockTanner.Get();
    // The battery group is placed relative to the text's backdrop, or to the whole text window if
    // that has no backdrop.
    _energyLift->Lift(group, backdrop != nullptr ? &backdrop->GetGameObject() : &text->GetGameObject());
    if (engine::Text* counter = win._batteryText.Get()) {
        CreateHand(&text->GetTransform(), counter->GetTransform(), true);
    }
}

// Builds the collect callback of one item stage. It fires at most once, for the first matching
// item collected while no hand is shown, and queues its text behind those already waiting.
std::function<void(SubmarineGameItem&)> PartySubmarineTutor::OnItemCollect(
    PartySubmarineGameWindow& win, ItemKind checkItem, TutorAlign align, std::string key, int tutor)
{
    auto fired = std::make_shared<bool>(false);
    const engine::Handle<PartySubmarineGameWindow> run(&win);
    return Guard([this, run, checkItem, align, key, tutor, fired](SubmarineGameItem& item) {
        // An item passed over because of a hand does not set `fired`, so a later item of the same
        // kind can still start the stage.
        if (!checkItem(item.ItemType()) || *fired || TutorHand.Get() != nullptr) {
            return;
        }
        *fired = true;
        engine::Promise<void> shown;
        const engine::Promise<void> previous = _currentTutor;
        // The tail of the queue now settles only after this text's `shown` has. If an ingredient
        // and a battery are collected together, the battery's text waits for `previous`, which is
        // the ingredient's tail, and so comes after the first text has closed.
        _currentTutor = previous.Then([shown] { return shown; });
        const engine::Handle<SubmarineGameItem> collected(&item);
        previous.Done(Guard([this, run, collected, align, key, tutor, shown] {
            if (PartySubmarineGameWindow* window = run.Get()) {
                ShowItemText(*window, collected, align, key, tutor, shown);
            } else {
                // With the window gone no text will close and resolve `shown`, so it is resolved
                // here; otherwise the texts queued behind it would wait for ever.
                Utils::ResolveOnce(shown);
            }
        }),
            [](const std::exception_ptr&) {});
    });
}

// Whichever way this goes, `shown` must be resolved and the pause lifted: by the close callback if
// a text is up, or directly if none could be shown.
void PartySubmarineTutor::ShowItemText(PartySubmarineGameWindow& win, const engine::Handle<SubmarineGameItem>& item,
    TutorAlign align, const std::string& key, int tutor, engine::Promise<void> shown)
{
    SubmarineGameController* controller = win.GameController();
    PauseRun(controller, true);
    const engine::Handle<SubmarineGameController> game(controller);
    auto done = Guard([this, tutor] {
        CloseHand();
        SaveTutor(tutor);
    });
    // The run goes on and the next text may come even when the tutorial has gone meanwhile.
    LineTutorWindow* text = ShowLineTutorWindow(align, key,
        [game, done, shown]() mutable {
            PauseRun(game.Get(), false);
            done();
            Utils::ResolveOnce(shown);
        },
        SubmarineEventTutor::CLEAR_BACK, false);
    if (text == nullptr) {
        // No text can show: the run goes on and the next queued text may come.
        PauseRun(controller, false);
        Utils::ResolveOnce(shown);
        return;
    }
    const SubmarineGameItem* collected = item.Get();
    // Texts ahead in the queue may have outlasted the item. The text then stays up without a hand
    // and still saves the stage when it closes.
    if (collected == nullptr) {
        return;
    }
    // A frame later, so that the items collected in the same moment all queue their texts.
    const engine::Vector3 position = collected->GetTransform().Position();
    const engine::Handle<LineTutorWindow> shownText(text);
    Utils::NextFrame().Done(Guard([this, shownText, position] {
        // The player may close the text within that frame, and a hand made afterwards would have
        // no text to belong to.
        if (LineTutorWindow* window = shownText.Get(); window != nullptr && !window->WasClose()) {
            CreateHand(&window->GetTransform(), position, true);
        }
    }));
}
