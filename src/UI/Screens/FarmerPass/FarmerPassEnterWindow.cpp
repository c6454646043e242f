/*
 * Shows the list of pass seasons with a text on the player's present standing, and walks a new
 * player through an introduction. Of first tries to start the spring season if it is still new,
 * then opens the window; Init picks the season to show, the button's label and the tutorial step,
 * and then draws the text and the cards. The step in curStep decides both the text in PassDesc and
 * what a tap does in onTutorClick. Close resolves the promise given out by Of and may hand over to
 * the board tutorial. StartSeason also serves FarmerPassContinueWindow.
 */
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferInitOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/FarmerPass/FarmerPassSeasonView.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/ServerDataUpdater.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

constexpr engine::Vector2 SEASON_CARD_SIZE{300, 420};

const FarmerPass* EntrySeasons() { return Game::Static != nullptr ? Game::Static->FarmerPass.get() : nullptr; }

std::shared_ptr<FarmerPassSeason> EntrySeasonOf(int id)
{
    const FarmerPass* seasons = EntrySeasons();
    return seasons != nullptr ? seasons->getSeasonById(id) : nullptr;
}

// Without a tutorial controller the pass tutorials count as played.
TutorFarmerPass* EntryTutorials()
{
    TutorController* tutor = Game::Tutor();
    return tutor != nullptr ? tutor->FarmerPass.get() : nullptr;
}

// Joins a key and a number: "window_fp_text" and 2 give "window_fp_text2".
std::string EntryKey(const char* key, int number) { return key + std::to_string(number); }

} // namespace

// --- Opening

engine::Promise<void> FarmerPassEnterWindow::Of()
{
    // A second call while the first season is still being started opens nothing, so one slow
    // request cannot lead to two windows.
    if (isCheckingFirstFP) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> closed;
    // The window opens whether or not a season was started, so the result is ignored. The lambda's
    // `closed` stands for the same promise that is returned below, which is how the caller hears
    // of the close.
    checkFirstFarmerPass().Done([closed](bool) mutable {
        WindowsController* windows = Game::Windows();
        auto* window = windows != nullptr
            ? windows->ScreenChange<FarmerPassEnterWindow>(false, [](FarmerPassEnterWindow& made) { made.Init(); })
            : nullptr;
        // A refused window will never close, so the promise is resolved here or the caller would
        // wait forever.
        if (window == nullptr) {
            closed.Resolve();
            return;
        }
        window->closePromise.Done([closed]() mutable { Utils::ResolveOnce(closed); });
    });
    return closed;
}

engine::Promise<bool> FarmerPassEnterWindow::checkFirstFarmerPass()
{
    const auto first = EntrySeasonOf(FarmerPassSeason::SPRING);
    // Answers false without a request when a check is already under way, the spring season is
    // unknown, or it is not new to the player.
    if (isCheckingFirstFP || first == nullptr || !UserOfferFarmerPass::isSeasonNewToPlay(FarmerPassSeason::SPRING)) {
        return engine::Promise<bool>::Resolved(false);
    }
    isCheckingFirstFP = true;
    // StartSeason turns a failed request into false instead of passing the error on, so this step
    // also runs after a failure and the flag is cleared. If it stayed set, Of would open nothing
    // from then on.
    return StartSeason(*first).Then([](bool started) {
        isCheckingFirstFP = false;
        return started;
    });
}

// Asks the server to start the season and reports success as a bool. A missing network, a season
// without an offer id, an empty answer and a failed request all come out as false, so callers need
// no error handler of their own.
engine::Promise<bool> FarmerPassEnterWindow::StartSeason(const FarmerPassSeason& season)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr || !season.OfferId) {
        return engine::Promise<bool>::Resolved(false);
    }
    return queries->RequestPromise(OfferInitOperation::ForFarmerPassSeason(season.OfferId), true)
        .Then(
            [](const std::shared_ptr<BaseApiResponse>& answer) {
                // The answer is applied to the user's data before true is reported, so callers
                // such as Init already read the new state.
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                return answer != nullptr;
            },
            [id = season.Id](const std::exception_ptr&) {
                GameLogger::warning("[FarmerPassEnterWindow] Season " + std::to_string(id) + " did not start");
                return false;
            });
}

void FarmerPassEnterWindow::ResetClassState()
{
    // curSeasonId and isCheckingFirstFP belong to the class and not to one window, so they keep
    // their values after a window has closed until something sets them again.
    wasComplete = false;
    curSeasonId = 0;
    isCheckingFirstFP = false;
}

// --- Filling

void FarmerPassEnterWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Desc = WindowLayout::TextAt(root, "Desc");
    ScrollView = ScrollViewAdvanced::AddHorizontal(WindowLayout::Node(root, "ScrollView"),
        ScrollViewAdvanced::FixedRow("FarmerPassSeasonRow", SEASON_CARD_SIZE.x, SEASON_CARD_SIZE.y),
        WindowTemplates::Load("Windows/FarmerPassSeasonView", FarmerPassSeasonView::Attach));
    if (ScrollView) {
        auto& controller = ScrollView->GetGameObject().AddComponent<::ScrollRectController>();
        controller.ScrollRect = ScrollView->ScrollRect();
        ScrollRectContr = &controller;
    }
    BtnOk = WindowLayout::ButtonAt(root, "BtnOk");
    BtnClose = WindowLayout::BasicButtonAt(root, "BtnClose");
    TutorLocker = WindowLayout::Node(root, "TutorLocker");
    // The locker stays hidden unless StartIntroduction shows it.
    WindowLayout::SetActive(TutorLocker.Get(), false);
}

void FarmerPassEnterWindow::Init()
{
    WindowLayout::SetText(Title, Utils::Localize("fp"));
    offer = UserOfferFarmerPass::getOfferFarmerPass();
    // The running pass names its own season; without a pass the last available season is taken.
    curSeasonId = offer != nullptr ? offer->curSeason : UserOfferFarmerPass::getLastAvailableSeason();
    // After a season change the list first stands at the former season, and wasComplete switches
    // the texts and the tap handling away from the introduction.
    if (UserOfferFarmerPass::needChangeAnim()) {
        curSeasonId = UserOfferFarmerPass::getWasSeason();
        wasComplete = true;
    }
    engine::Handle<FarmerPassEnterWindow> self(this);
    if (BasicButton* close = BtnClose.Get()) {
        close->onClick().Clear();
        close->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassEnterWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
    std::string text = Utils::Localize("get_start");
    // After a season change the introduction could never advance, so it waits for a later visit.
    if (needInitTutor() && offer != nullptr && !wasComplete) {
        StartIntroduction();
        text = Utils::Localize("tutor_continue");
    } else if (needCompleteTutor()) {
        curStep = COMPLETE_STEP;
    } else {
        text = Utils::Localize("ok");
    }
    if (offer == nullptr || offer->Season == nullptr || !offer->Season->canPlay()) {
        text = Utils::Localize("ok");
    }
    if (ButtonText* ok = BtnOk.Get()) {
        ok->SetText(text);
        ok->onClick().Clear();
        if (!needInitTutor() || offer != nullptr) {
            ok->onClick().Subscribe([self](engine::Unit) {
                if (FarmerPassEnterWindow* window = self.Get()) {
                    window->onClick();
                }
            });
        }
    }
    // Drawn only now, because the text depends on curStep and wasComplete, which the branches
    // above have just settled.
    drawDesc();
    FillSeasons();
}

// Holds the player in the window: the locker is shown, the close button loses its handler and
// CanClose turns false. It has to run after Init has subscribed the close button, or that handler
// would survive. The last step in onTutorClick allows closing again.
void FarmerPassEnterWindow::StartIntroduction()
{
    TutorFarmerPass::isFPMapTutor = true;
    WindowLayout::SetActive(TutorLocker.Get(), true);
    curStep = 1;
    if (BasicButton* close = BtnClose.Get()) {
        close->onClick().Clear();
    }
    CanClose.SetValue(false);
    if (ButtonText* ok = BtnOk.Get()) {
        ok->StartGrowAnimation();
    }
}

// The cards, newest season first, filled once the window has settled; the
// list then stands at the card of `curSeasonId`.
void FarmerPassEnterWindow::FillSeasons()
{
    _seasons.clear();
    if (const FarmerPass* seasons = EntrySeasons()) {
        for (const auto& [id, season] : *seasons->All) {
            _seasons.push_back(season);
        }
    }
    // Sorts by falling id, so ids 1, 2, 3 are listed as 3, 2, 1. The list holds the seasons
    // through a more general pointer, hence the casts.
    std::sort(_seasons.begin(), _seasons.end(), [](const auto& a, const auto& b) {
        return static_cast<const FarmerPassSeason*>(a.get())->Id > static_cast<const FarmerPassSeason*>(b.get())->Id;
    });
    engine::Handle<FarmerPassEnterWindow> self(this);
    Utils::Wait(LIST_DELAY_SECONDS).Done([self] {
        // The window may have been closed during the wait, in which case there is no list left to
        // fill.
        FarmerPassEnterWindow* window = self.Get();
        if (window == nullptr || !window->ScrollView) {
            return;
        }
        // The view receives the address of the window's own vector, and the index worked out below
        // counts in that same order.
        window->ScrollView->Init(&window->_seasons);
        const auto card = std::find_if(window->_seasons.begin(), window->_seasons.end(), [](const auto& season) {
            return static_cast<const FarmerPassSeason*>(season.get())->Id == curSeasonId;
        });
        // The card's place in the sorted list is its index: with ids 3, 2, 1 and curSeasonId 2 the
        // list snaps to index 1. If no season has that id, the list stays where it is.
        if (window->ScrollRectContr && card != window->_seasons.end()) {
            window->ScrollRectContr->SnapToItemIndex(static_cast<int>(card - window->_seasons.begin()), true, true);
        }
    });
}

bool FarmerPassEnterWindow::needInitTutor()
{
    const TutorFarmerPass* tutorials = EntryTutorials();
    return tutorials != nullptr && !tutorials->isFpMapInitTutorComplete();
}

// Does more than ask: when the answer is true it also saves the step as shown. Call it once for
// each filling, as Init does, and not as a mere test.
bool FarmerPassEnterWindow::needCompleteTutor() const
{
    TutorFarmerPass* tutorials = EntryTutorials();
    if (needInitTutor() || !wasComplete || tutorials == nullptr || tutorials->isFpMapCompleteTutorComplete()) {
        return false;
    }
    tutorials->saveFpMapCompleteTutor();
    return true;
}

// --- Description

void FarmerPassEnterWindow::drawDesc()
{
    const std::string base
        = Utils::Localize(UserOfferFarmerPass::isSomeSeasonAvailableToContinue() ? "window_fp_text8" : "window_fp_text7");
    // PassDesc reads the offer without checking it, so it may be called only on this branch.
    if (offer != nullptr) {
        WindowLayout::SetText(Desc, PassDesc(base));
        return;
    }
    const auto current = EntrySeasonOf(UserOfferFarmerPass::getCurrentSeason());
    // The level text appears only if the current season exists, is active and asks for a higher
    // level than the player has; otherwise the general text stands.
    const bool plain = current == nullptr || !current->isActive() || current->canPlayByLevel();
    WindowLayout::SetText(Desc, plain ? base : Utils::Localize("need_level_desc", {std::to_string(current->Level)}));
}

// Picks the text by the first case that applies: a tutorial step, then a level that is too low,
// then the state of the following season. The season that follows is simply the one with the next
// number.
std::string FarmerPassEnterWindow::PassDesc(const std::string& base) const
{
    const FarmerPassSeason* own = offer->Season.get();
    const auto next = EntrySeasonOf(offer->curSeason + 1);
    const std::string nextName
        = next != nullptr && next->isActive() ? next->getName() : Utils::Localize("soon_in_game");
    // During a tutorial the step number selects the text, so step 2 reads "window_fp_text2". After
    // a season change the arguments are the former season's name and the present pass's title,
    // otherwise the pass's title and the next season's name.
    if (curStep >= 1) {
        const std::string key = EntryKey("window_fp_text", curStep);
        if (wasComplete) {
            // The sound belongs to building this text, so each redraw in this state plays it
            // again.
            PlaySoundNextSeason();
            const auto shown = EntrySeasonOf(curSeasonId);
            return Utils::Localize(key, {shown != nullptr ? shown->getName() : "", offer->Title()});
        }
        return Utils::Localize(key, {offer->Title(), nextName});
    }
    if (own != nullptr && !own->canPlayByLevel()) {
        // Without a later season the level asked is the running season's own.
        return Utils::Localize("need_level_desc", {std::to_string(next != nullptr ? next->Level : own->Level)});
    }
    if (next == nullptr) {
        return base;
    }
    // A next season that was already played or is not active gets the text that names the present
    // pass alone. Past this point the next season is active, so nextName holds its real name and
    // not the "soon_in_game" text.
    if (UserOfferFarmerPass::isSeasonPlayed(next->Id) || !next->isActive()) {
        return Utils::Localize("window_fp_text6", {offer->Title()});
    }
    return Utils::Localize("window_fp_text3", {offer->Title(), nextName});
}

void FarmerPassEnterWindow::PlaySoundNextSeason() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayNextSeason();
    }
}

// --- Buttons and closing

void FarmerPassEnterWindow::onClick()
{
    // A tap that the introduction does not use closes the window.
    if (!onTutorClick()) {
        Close();
    }
}

bool FarmerPassEnterWindow::onTutorClick()
{
    if (wasComplete || !IntroductionShown()) {
        return false;
    }
    // Taps raise curStep from 1 up to INIT_STEPS, redrawing the text each time. The tap made at
    // INIT_STEPS ends the introduction and leaves curStep there, which Close relies on.
    if (curStep < INIT_STEPS) {
        ++curStep;
        drawDesc();
        return true;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(this);
    }
    // This must come before Close, which with CanClose still false would neither resolve the
    // promise nor start the board tutorial.
    CanClose.SetValue(true);
    if (TutorFarmerPass* tutorials = EntryTutorials()) {
        tutorials->saveFpMapInitTutor();
    }
    Close();
    return true;
}

void FarmerPassEnterWindow::Close()
{
    // A close that is forbidden, or one after the promise has been resolved, goes straight to the
    // base class, so the steps below run at most once.
    if (!CanClose.Value() || !closePromise.IsPending()) {
        AbstractWindow::Close();
        return;
    }
    TutorFarmerPass* tutorials = EntryTutorials();
    // Worked out before the window closes, since it reads the window's fields. It holds when the
    // introduction has reached its last step, the season can be played and the board tutorial has
    // not been shown.
    const bool boardTutorDue = offer != nullptr && offer->Season != nullptr && offer->Season->canPlay()
        && curStep == INIT_STEPS && tutorials != nullptr && !tutorials->isFpBorderTutor();
    if (boardTutorDue && Game::ServerWindowsController != nullptr
        && !Game::ServerWindowsController->IsStartWindowsShowed()) {
        // Empties the queue if the start windows have not been shown yet, so they do not come
        // between this window and the board tutorial.
        Game::ServerWindowsController->ClearQueue();
    }
    closePromise.Resolve();
    AbstractWindow::Close();
    if (boardTutorDue) {
        // Started after the base class has closed the window, using only local values. The pointer
        // is known to be set, because boardTutorDue includes that check.
        tutorials->StartFarmerPassBoardTutorAfterEnterWindow();
    }
}
