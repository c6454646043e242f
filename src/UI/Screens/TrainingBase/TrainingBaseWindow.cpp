/*
 * Runs the training base screen: it decides which of four state views fits the selected animal and
 * sport, and keeps the parts around it in step. The selection lives in the bookmark and sport
 * strips, and the window reads it anew through SelectedAnimal and CurrentSportType. Selections and
 * button answers lead to CalculateCurrentState, which picks the view, and then to
 * UpdateCurrentState, which draws it. Init restores the last selection, then starts the timer and
 * the tutorials. When opened for choosing, the window also holds ChoosePromise, which Close
 * rejects if it is still pending.
 */
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "Static/Racing/SportType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/TrainingBase/TrainingBaseAbstractState.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmarks.h"
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseSports.h"
#include "UI/Screens/TrainingBase/TrainingBaseTipWindow.h"
#include "UI/Screens/TrainingBase/TrainingBaseTutor.h"
#include "UI/Screens/TrainingBase/TrainingBaseTutorBonus.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <exception>

namespace {

constexpr std::int64_t TRAINING_BASE_TICK_MS = 1000;

// The colour of an animal's picture while it has no art.
constexpr const char* ANIMAL_KIND = "racing_animal";

} // namespace

// Both callbacks are empty, so neither the end of the load nor its failure is reported to the
// caller.
void TrainingBaseWindow::LoadAnimal(engine::Image* image, const AnimalData& animal)
{
    IconPlacer::LoadOrStandIn(image, AnimalsPath + animal.ModelId, IconStandIn::SpriteOf(ANIMAL_KIND, animal.Nickname(), animal.ModelId))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

TrainingBaseWindow* TrainingBaseWindow::OfWindow()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<TrainingBaseWindow>(true);
}

// A plain call returns a resolved promise even when the window was refused, so its result does not
// tell whether the screen opened. Only choose mode rejects on a refusal. The first ScreenChange
// argument is the opposite of forChoose: choosing does not ask for the other windows to be closed,
// as OfWindow does.
engine::Promise<std::shared_ptr<UserRacingAnimal>> TrainingBaseWindow::Of(bool forChoose)
{
    using Chosen = engine::Promise<std::shared_ptr<UserRacingAnimal>>;
    WindowsController* windows = Game::Windows();
    TrainingBaseWindow* window = windows == nullptr ? nullptr
                                                    : windows->ScreenChange<TrainingBaseWindow>(!forChoose, nullptr, forChoose);
    if (!forChoose) {
        return Chosen::Resolved(nullptr);
    }
    if (window == nullptr) {
        Chosen refused;
        refused.Reject();
        return refused;
    }
    // InitChoose replaces ChoosePromise, so it has to run before the promise is returned;
    // otherwise the caller would wait on one that Close no longer rejects.
    window->InitChoose();
    return window->ChoosePromise;
}

void TrainingBaseWindow::OnAwake()
{
    BindLayout();
    Init();
}

void TrainingBaseWindow::Init()
{
    _inited = true;
    WindowLayout::SetText(titleField, Utils::Localize("animal_upgrader_title_free"));
    if (BasicButton* help = helpButton.Get()) {
        help->onClick().Subscribe([](const engine::Unit&) { TrainingBaseTipWindow::Of(); });
    }
    // Copied before the strips are initialised, so that whatever their Init does to these two
    // statics, the selection restored below is the one found on opening.
    const int lastBookmark = TrainingBaseBookmarks::LastSelectedBookmarkIndex;
    const int lastSport = TrainingBaseSports::LastSelectedSportIndex;
    if (TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get()) {
        bookmarks->Init(*this);
    }
    if (TrainingBaseSports* sports = trainingBaseSports.Get()) {
        sports->Init(*this);
    }
    // The clothes part is kept only when the check asks for it. Without Game::Checks it is
    // destroyed as well, and the handle is cleared.
    if (Game::Checks != nullptr && Game::Checks->IsNeedShowAnimalSkins()) {
        if (TrainingBaseClothes* clothes = trainingBaseClothes.Get()) {
            clothes->Init(*this);
        }
    } else {
        if (TrainingBaseClothes* clothes = trainingBaseClothes.Get()) {
            engine::Object::Destroy(&clothes->GetGameObject());
        }
        trainingBaseClothes = nullptr;
    }
    // The state views get their window before the opening selection below, which already picks one
    // of them and calls its UpdateState.
    for (const auto* state : {&trainingBaseStateLock, &trainingBaseStateTrain, &trainingBaseStateBuy, &trainingBaseStateSpeedUp}) {
        if (TrainingBaseAbstractState* view = state->Get()) {
            view->Init(*this);
        }
    }
    if (TrainingBaseBubble* bubble = trainingBaseBubble.Get()) {
        bubble->Init(*this);
    }
    OpenByBookmarkIdAndSportId(lastBookmark, lastSport);
    // The timer holds a handle, not a raw this, so a tick that arrives after the window is gone
    // finds null and does nothing.
    engine::Handle<TrainingBaseWindow> self(this);
    timerSubscribe = GameTime::Subscribe(
        [self] {
            if (TrainingBaseWindow* alive = self.Get()) {
                alive->OnTimer();
            }
        },
        TRAINING_BASE_TICK_MS);
    InitTutors();
}

// Runs two tutorials in sequence, the first-visit one and then the bonus one. A tutorial that is
// not due has its object destroyed and counts as finished, so TutorPromise still resolves when
// both are skipped. Without user settings the first one is skipped too.
void TrainingBaseWindow::InitTutors()
{
    TutorPromise = engine::Promise<void>();
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Starts out resolved, so that a skipped or absent first tutorial leads straight on to the
    // bonus step.
    engine::Promise<void> firstVisit = engine::Promise<void>::Resolved();
    if (TrainingBaseTutor* tutor = trainingBaseTutor.Get()) {
        if (settings != nullptr && !settings->WasAnimalUpgraderTutor2()) {
            firstVisit = tutor->Init();
        } else {
            engine::Object::Destroy(&tutor->GetGameObject());
        }
    }
    const engine::Handle<TrainingBaseWindow> self(this);
    firstVisit.Done([self] {
        TrainingBaseWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        TrainingBaseTutorBonus* bonus = window->trainingBaseTutorBonus.Get();
        // Checked only once the first tutorial has ended, so the answer reflects what is due at
        // that moment, not when the window opened.
        if (bonus == nullptr || Game::Checks == nullptr || !Game::Checks->IsNeedAnimalUpgraderBonusTutor()) {
            if (bonus != nullptr) {
                engine::Object::Destroy(&bonus->GetGameObject());
            }
            Utils::ResolveOnce(window->TutorPromise);
            return;
        }
        bonus->Init().Done([self] {
            if (TrainingBaseWindow* alive = self.Get()) {
                Utils::ResolveOnce(alive->TutorPromise);
            }
        });
    });
}

void TrainingBaseWindow::OnTimer()
{
    if (OnTimerUpdate.Count() > 0) {
        OnTimerUpdate.Invoke();
    }
}

// Each call makes a new promise. ForChoose is set before the redraw so that the current view's
// UpdateState already sees choose mode. The view itself is not picked again, since the selection
// has not changed.
void TrainingBaseWindow::InitChoose()
{
    ForChoose = true;
    ChoosePromise = engine::Promise<std::shared_ptr<UserRacingAnimal>>();
    UpdateCurrentState();
}

// Null when there is no bookmark strip, no current bookmark or no animal on it;
// CalculateCurrentState turns that null into the lock view.
std::shared_ptr<UserRacingAnimal> TrainingBaseWindow::SelectedAnimal() const
{
    const TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get();
    const TrainingBaseBookmark* current = bookmarks != nullptr ? bookmarks->CurrentTrainingBaseBookmark() : nullptr;
    return current != nullptr ? current->Animal : nullptr;
}

std::shared_ptr<const SportType> TrainingBaseWindow::CurrentSportType() const
{
    const TrainingBaseSports* sports = trainingBaseSports.Get();
    return sports != nullptr ? sports->CurrentSportType : nullptr;
}

// Looks the level up by the sport's ID, not by its tab position. Null when either the animal or
// the sport is missing; NextAnimalLevel follows the same rule.
const AnimalLevel* TrainingBaseWindow::CurrentAnimalLevel() const
{
    const std::shared_ptr<UserRacingAnimal> animal = SelectedAnimal();
    const std::shared_ptr<const SportType> sport = CurrentSportType();
    return animal != nullptr && sport != nullptr ? animal->GetProperty(sport->Id) : nullptr;
}

const AnimalLevel* TrainingBaseWindow::NextAnimalLevel() const
{
    const std::shared_ptr<UserRacingAnimal> animal = SelectedAnimal();
    const std::shared_ptr<const SportType> sport = CurrentSportType();
    return animal != nullptr && sport != nullptr ? animal->GetPropertyNextLevel(sport->Id) : nullptr;
}

// Compares shared pointers, so it finds only the very same object: another UserRacingAnimal with
// equal data gives null.
TrainingBaseBookmark* TrainingBaseWindow::GetBookmarkByAnimal(const std::shared_ptr<UserRacingAnimal>& animal) const
{
    const TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get();
    if (animal == nullptr || bookmarks == nullptr) {
        return nullptr;
    }
    for (const auto& bookmark : bookmarks->TrainingBaseBookmarksReadOnly()) {
        if (bookmark && bookmark->Animal == animal) {
            return bookmark.Get();
        }
    }
    return nullptr;
}

// Picks the sport whose highest level is greatest, and the first one on a tie: top levels of 10,
// 20 and 20 give position 1. A sport without levels counts as 0, which still beats the starting
// -1, so only an empty Properties list leaves no position. That position is then used as the
// tab's, so the tabs must follow the order of Properties.
void TrainingBaseWindow::OpenOnAnimal(const std::shared_ptr<UserRacingAnimal>& animal)
{
    if (animal == nullptr || animal->Data == nullptr) {
        return;
    }
    int position = -1;
    int mostLevels = -1;
    const std::vector<RacingType>& sports = animal->Data->Properties;
    for (std::size_t i = 0; i < sports.size(); ++i) {
        const AnimalLevel* max = sports[i].MaxLevel();
        const int levels = max != nullptr ? max->Level : 0;
        if (levels > mostLevels) {
            mostLevels = levels;
            position = static_cast<int>(i);
        }
    }
    TrainingBaseBookmark* bookmark = GetBookmarkByAnimal(animal);
    const TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get();
    if (position < 0 || bookmark == nullptr || bookmarks == nullptr) {
        return;
    }
    // The bookmark's list position, which differs from its ID once a hidden animal comes first.
    const auto& list = bookmarks->TrainingBaseBookmarksReadOnly();
    for (std::size_t p = 0; p < list.size(); ++p) {
        if (list[p].Get() == bookmark) {
            OpenByBookmarkIdAndSportId(static_cast<int>(p), position);
            return;
        }
    }
}

// The sport is selected after the bookmark because a refresh for a changed bookmark goes back to
// tab 0. For the same reason the closing refresh passes false: true would discard the requested
// tab.
void TrainingBaseWindow::OpenByBookmarkIdAndSportId(int bookmarkId, int sportElementId)
{
    if (TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get()) {
        bookmarks->SelectBookmark(bookmarkId);
    }
    if (TrainingBaseSports* sports = trainingBaseSports.Get()) {
        sports->SelectSportElement(sportElementId);
    }
    RefreshAfter(false, false);
}

void TrainingBaseWindow::CalculateCurrentState(bool changedBookmark)
{
    const std::shared_ptr<UserRacingAnimal> animal = SelectedAnimal();
    const std::shared_ptr<const SportType> sport = CurrentSportType();
    // After a bookmark change the tab still shows the previous selection and is only reset further
    // down, so ID 1 decides in place of its ID. With sport 3 selected and an upgrade running on
    // property 3, a plain refresh gives the speed-up view, but a changed bookmark compares 1 with
    // 3 and gives the training view.
    const int decidingSport = changedBookmark || sport == nullptr ? 1 : sport->Id;
    engine::Handle<TrainingBaseAbstractState> next;
    if (animal == nullptr) {
        GameLogger::debug("lock state");
        next = trainingBaseStateLock;
    } else if (!animal->Bought) {
        GameLogger::debug("buy state");
        next = trainingBaseStateBuy;
    } else if (animal->UpgradeTimeLeft() >= 1 && sport != nullptr && decidingSport == animal->UpgradingPropertyId) {
        GameLogger::debug("speed up state");
        next = trainingBaseStateSpeedUp;
    } else {
        GameLogger::debug("training state");
        next = trainingBaseStateTrain;
    }
    TrainingBaseAbstractState* previous = currentTrainingBaseState.Get();
    currentTrainingBaseState = next;
    // A view picked again is left enabled; only one that is really being replaced is disabled.
    if (previous != nullptr && previous != next.Get()) {
        previous->DisableState();
    }
    TrainingBaseSports* sports = trainingBaseSports.Get();
    if (sports == nullptr) {
        return;
    }
    // The tabs are locked on every pass for a missing or unbought animal, but unlocked only when
    // changedBookmark is true.
    if (animal == nullptr || !animal->Bought) {
        sports->LockEveything(animal == nullptr);
        if (changedBookmark) {
            sports->SelectSportElement(0);
        }
    } else if (changedBookmark) {
        sports->UnlockEverything();
        sports->SelectSportElement(0);
    }
}

void TrainingBaseWindow::UpdateCurrentState()
{
    if (TrainingBaseAbstractState* state = currentTrainingBaseState.Get()) {
        state->UpdateState();
    }
}

// The state must be picked before it is drawn, since UpdateCurrentState draws whatever
// CalculateCurrentState stored. With badges set, the current bookmark is redrawn first.
void TrainingBaseWindow::RefreshAfter(bool changedBookmark, bool badges)
{
    if (badges) {
        const TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get();
        if (TrainingBaseBookmark* current = bookmarks != nullptr ? bookmarks->CurrentTrainingBaseBookmark() : nullptr) {
            current->UpdateState();
        }
    }
    CalculateCurrentState(changedBookmark);
    UpdateCurrentState();
    OnTrainStateUpdateSportTabs();
    if (TrainingBaseBubble* bubble = trainingBaseBubble.Get()) {
        bubble->UpdateBubbleAnimal();
    }
}

// A lighter path than RefreshAfter: the animal stays the same, so the bubble, the bookmark and the
// tabs' progress are not redrawn.
void TrainingBaseWindow::OnChangedSelectedSport()
{
    CalculateCurrentState(false);
    UpdateCurrentState();
}

void TrainingBaseWindow::OnChangedSelectedBookmark() { RefreshAfter(true, false); }

void TrainingBaseWindow::InitContent() { RefreshAfter(true, false); }

// The bookmark is the same, yet true is passed: that is what unlocks the sport tabs for the animal
// just bought.
void TrainingBaseWindow::OnBuyAnimalUpdateState() { RefreshAfter(true, true); }

// False keeps the player on the trained sport's tab; true would jump to tab 0 and judge the state
// by ID 1.
void TrainingBaseWindow::OnTrainUpdateState() { RefreshAfter(false, true); }

void TrainingBaseWindow::OnSpeedUpUpgradeState() { RefreshAfter(false, true); }

void TrainingBaseWindow::OnCancelUpgradeState() { RefreshAfter(false, true); }

void TrainingBaseWindow::OnTrainStateUpdateSportTabs()
{
    if (TrainingBaseSports* sports = trainingBaseSports.Get()) {
        sports->UpdateProgress();
        // The temporary shared pointer lives until the call returns, so the raw pointer is valid
        // during it but must not be kept on its strength. It is null when no animal is selected.
        sports->UpdateSportTimers(SelectedAnimal().get());
    }
}

// Clearing ForChoose first stops Close from rejecting the promise. Nothing here resolves it, so
// delivering the picked animal is up to the caller.
void TrainingBaseWindow::CloseWithChoose()
{
    ForChoose = false;
    Close();
}

void TrainingBaseWindow::Close()
{
    // Only a pending promise is rejected, so a choice already delivered stands.
    if (ForChoose && ChoosePromise.IsPending()) {
        ChoosePromise.Reject();
    }
    timerSubscribe.Dispose();
    if (BasicButton* help = helpButton.Get()) {
        help->onClick().Clear();
    }
    AbstractWindow::Close();
}

void TrainingBaseWindow::OnDestroy()
{
    // Also ends the ticks for a window destroyed without passing through Close.
    timerSubscribe.Dispose();
    AbstractWindow::OnDestroy();
}
