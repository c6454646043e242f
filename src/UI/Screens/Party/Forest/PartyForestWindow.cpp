/*
 * Runs the party forest's window from opening to closing. Of finds the running party and opens the
 * window, whose Init fills the views, subscribes to the timer, item drops and party end, and shows
 * the game view once the map is ready. From then on ChangeView is the one place that switches
 * views, and the buttons, panels and markers are drawn from _currentView. Views are known by
 * index, so the layout's view order, the button table and the icon list have to agree with the
 * view constants. Close and OnDestroy both undo the subscriptions.
 */
#include "UI/Screens/Party/Forest/PartyForestWindow.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Items/Item.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartyTutor.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/OffersController.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestToolsView.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/Screens/Party/Forest/PartyForestWindowLayout.h"
#include "UI/Screens/Party/PartyMiniGameLayout.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string_view>

namespace {

// One row of the table below, which is indexed by the shown view. Rows have to agree with PageLeft
// and PageRight: from the game view (0), left gives (0 + 2) % 3 = 2, the keys view, and right
// gives 1, the tools view, as row 0 says.
struct ViewButtons {
    const char* LeftText;
    int LeftIcon;
    const char* RightText;
    int RightIcon;
};

// By shown view: the texts of the buttons and the view whose icon each shows.
constexpr ViewButtons VIEW_BUTTONS[] = {
    {"pforest_main_bm_2", PartyForestWindow::KEYS_VIEW, "pforest_main_bm_3", PartyForestWindow::TOOLS_VIEW},
    {"pforest_main_bm_1", PartyForestWindow::GAME_VIEW, "pforest_main_bm_2", PartyForestWindow::KEYS_VIEW},
    {"pforest_main_bm_3", PartyForestWindow::TOOLS_VIEW, "pforest_main_bm_1", PartyForestWindow::GAME_VIEW},
};

} // namespace

engine::Promise<PartyForestWindow*> PartyForestWindow::Of()
{
    // The cast gives null both when no story party runs and when the running one is of another
    // kind, so both cases are rejected.
    auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    WindowsController* windows = Game::Windows();
    if (party == nullptr || windows == nullptr) {
        return engine::Promise<PartyForestWindow*>::Rejected(std::make_exception_ptr(std::runtime_error("No party")));
    }
    if (TutorController* tutor = Game::Tutor()) {
        tutor->CheckPartyForestTutor();
    }
    // The callback holds the party by shared pointer, so it stays alive until the window's Init
    // takes it over.
    return windows->ScreenChangeAsync<PartyForestWindow>(
        false, [party](PartyForestWindow& window) { return window.Init(party); }, true, true);
}

void PartyForestWindow::OnAwake()
{
    ScaleOnAppear = false;
    ScaleOnDisappear = false;
    // Build has to return the views in the order of GAME_VIEW, TOOLS_VIEW and KEYS_VIEW, because
    // ChangeView compares the index in _views with the view number.
    _views = PartyForestWindowLayout::Build(*this);
}

engine::Promise<void> PartyForestWindow::Init(std::shared_ptr<UserStoryOfferPartyHawaii> party)
{
    // Has to come first: Forest() reads _party, and the views ask the window for the forest in
    // their own Init.
    _party = std::move(party);
    Instance = this;
    _timer = engine::FrameStreams::Interval(1.0f, [this] { OnTimer(); });
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _dropListener = Game::User->Items->OnDropFinishEvent.Subscribe([this](const ItemCount& drop) { OnDrop(drop); });
    }
    // Goes through Close, so the end of the party does not shut the window while CanClose is
    // false.
    _partyEndListener = _party->TimerEnd.Subscribe([this] { Close(); });
    if (title != nullptr) {
        title->SetText(Game::Localize("forest_start_title"));
    }
    if (toolsView != nullptr) {
        toolsView->Init(this);
        if (toolsView->itemsContainer != nullptr) {
            // Laid out only after Init has put the pack items into the container.
            PartyForestWindowLayout::Row(*toolsView->itemsContainer, 360);
        }
    }
    if (gameView != nullptr) {
        gameView->Init(this);
    }
    if (keysView != nullptr) {
        keysView->Init(this);
        if (keysView->chestsContainer != nullptr) {
            PartyForestWindowLayout::Row(*keysView->chestsContainer, 440);
        }
    }
    // All views start hidden and _currentView stays -1 until the map is there; meanwhile the
    // markers stay off, as no view test holds.
    for (engine::GameObject* view : _views) {
        view->SetActive(false);
    }
    if (helpBtn != nullptr) {
        _clicks.Add(helpBtn->onClick().Subscribe([this](engine::Unit) { ShowHelp(); }));
    }
    if (leftBtn != nullptr) {
        _clicks.Add(leftBtn->onClick().Subscribe([this](engine::Unit) { PageLeft(); }));
    }
    if (rightBtn != nullptr) {
        _clicks.Add(rightBtn->onClick().Subscribe([this](engine::Unit) { PageRight(); }));
    }
    const PartyForestStatic* items = Forest() != nullptr ? Forest()->Static() : nullptr;
    if (items != nullptr) {
        MakeCounters(candiesPanel, items->Candies(), _candiesViews);
        MakeCounters(keysPanel, items->Keys(), _keysViews);
        if (flowersPanel != nullptr && items->Flower != nullptr) {
            flowersPanel->SetItem(items->Flower).Done();
        }
    }
    UserPartyForest* forest = Forest();
    if (forest == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The map may arrive after the window is destroyed, so the continuation goes through a handle
    // rather than this.
    engine::Handle<PartyForestWindow> self(this);
    return forest->TryGenerateMap(nullptr).Then([self] {
        PartyForestWindow* window = self.Get();
        if (window == nullptr || window->gameView == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        // The view is switched on before StartGame, so the board is set up inside an active view.
        window->ChangeView(GAME_VIEW);
        return window->gameView->StartGame();
    });
}

void PartyForestWindow::ChangeView(int view)
{
    // Choosing the shown view again does nothing, and numbers outside _views are ignored.
    if (view == _currentView || view < 0 || view >= static_cast<int>(_views.size())) {
        return;
    }
    for (std::size_t k = 0; k < _views.size(); ++k) {
        _views[k]->SetActive(static_cast<int>(k) == view);
    }
    // Set before drawing, because DrawButtons and DrawPanels read the view from here.
    _currentView = view;
    DrawButtons();
    DrawPanels();
}

UserPartyForest* PartyForestWindow::Forest() const { return _party != nullptr ? _party->Forest.get() : nullptr; }

engine::GameObject* PartyForestWindow::GetDropTarget(const Item& item) const
{
    const PartyForestStatic* items = Forest() != nullptr ? Forest()->Static() : nullptr;
    if (items == nullptr) {
        return nullptr;
    }
    // Relies on MakeCounters keeping counters and items in the same order, so the index of the
    // matching item is also the index of its counter.
    const auto counterOf = [&item](const std::vector<ItemCountReactiveUserAmount*>& views,
                               const std::vector<std::shared_ptr<Item>>& shown) -> engine::GameObject* {
        for (std::size_t k = 0; k < views.size() && k < shown.size(); ++k) {
            if (shown[k] != nullptr && shown[k]->Id == item.Id) {
                return &views[k]->GetGameObject();
            }
        }
        return nullptr;
    };
    if (items->IsCandy(&item)) {
        // DrawPanels hides the candy and key panels at the tools view, so a hidden counter gives
        // no target.
        return candiesPanel != nullptr && candiesPanel->ActiveInHierarchy() ? counterOf(_candiesViews, items->Candies()) : nullptr;
    }
    if (items->IsKey(&item)) {
        return keysPanel != nullptr && keysPanel->ActiveInHierarchy() ? counterOf(_keysViews, items->Keys()) : nullptr;
    }
    if (items->IsFlower(&item)) {
        return flowersPanel != nullptr && flowersPanel->GetGameObject().ActiveInHierarchy() ? &flowersPanel->GetGameObject()
                                                                                          : nullptr;
    }
    if (!items->IsTool(&item)) {
        return nullptr;
    }
    // At the game view a tool has its own button, found by its index among the static tools.
    if (IsAtGameView() && gameView != nullptr) {
        for (std::size_t k = 0; k < items->Tools.size() && k < gameView->BoostsOnPanel.size(); ++k) {
            if (items->Tools[k] != nullptr && items->Tools[k]->Id == item.Id) {
                return &gameView->BoostsOnPanel[k]->GetGameObject();
            }
        }
        return nullptr;
    }
    // Elsewhere the tool buttons are out of sight, so the target is the arrow that leads to the
    // game: left from the tools view, right from the keys view. Before a view is chosen there is
    // none.
    ButtonTextIcon* towardsGame = IsAtToolsView() ? leftBtn : IsAtKeysView() ? rightBtn : nullptr;
    return towardsGame != nullptr ? &towardsGame->GetGameObject() : nullptr;
}

void PartyForestWindow::Close()
{
    // Leaves everything untouched while closing is barred, so the window goes on working with its
    // listeners.
    if (!CanClose.Value()) {
        return;
    }
    // Cleared only if it still points here, so that closing an old window does not wipe out a
    // newer one's entry.
    if (Instance.Get() == this) {
        Instance = {};
    }
    if (Game::Sound) {
        Game::Sound->PlayMusic(std::string(SoundManager::DefaultMusic));
        Game::Sound->PlayAtmosphere(std::string(SoundManager::DefaultAtmosphere));
    }
    RemoveListeners();
    // A hidden game view stops listening to the user's items now; a visible one keeps its tool
    // buttons up to date until its own OnDestroy.
    if (gameView != nullptr && !gameView->GetGameObject().ActiveInHierarchy()) {
        gameView->RemoveItemsListener();
    }
    // Unlocks only a lock held under this window's key, leaving locks set by others alone.
    if (Game::Locker != nullptr && Game::Locker->IsLockedByKey(LOCK_KEY)) {
        Game::Locker->Unlock(LOCK_KEY, false);
    }
    AbstractWindow::Close();
}

void PartyForestWindow::OnTimer()
{
    if (keysView != nullptr) {
        keysView->OnTimer();
    }
    if (toolsView != nullptr) {
        toolsView->OnTimer();
    }
    DrawMarkers();
}

void PartyForestWindow::OnScaleComplete()
{
    AbstractWindow::OnScaleComplete();
    // The forest's music starts only once the appearing is complete; Close puts the default music
    // and atmosphere back.
    if (Game::Sound && Forest() != nullptr) {
        Game::Sound->PlayMusic(Forest()->Music());
        Game::Sound->StopAtmosphere(true);
    }
}

void PartyForestWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

void PartyForestWindow::OnDestroy()
{
    // Repeats the clean-up for a window destroyed without Close. After a normal Close it runs a
    // second time, so these steps have to bear repeating.
    RemoveListeners();
    _clicks.Clear();
    if (Instance.Get() == this) {
        Instance = {};
    }
    AbstractWindow::OnDestroy();
}

void PartyForestWindow::DrawButtons()
{
    if (_currentView < 0) {
        return;
    }
    const ViewButtons& shown = VIEW_BUTTONS[_currentView];
    // Ordered by view number, game, tools, keys, since LeftIcon and RightIcon are used as indexes.
    const std::string icons[] = {forestSprite, toolsSprite, keysSprite};
    PartyMiniGameLayout::DrawArrow(leftBtn, Game::Localize(shown.LeftText), icons[shown.LeftIcon], PartyMiniGameLayout::Way::Left);
    PartyMiniGameLayout::DrawArrow(
        rightBtn, Game::Localize(shown.RightText), icons[shown.RightIcon], PartyMiniGameLayout::Way::Right);
    DrawMarkers();
}

void PartyForestWindow::DrawPanels()
{
    const bool counters = !IsAtToolsView();
    if (candiesPanel != nullptr) {
        candiesPanel->SetActive(counters);
    }
    if (keysPanel != nullptr) {
        keysPanel->SetActive(counters);
    }
}

void PartyForestWindow::DrawMarkers()
{
    const UserPartyForest* forest = Forest();
    bool left = false;
    bool right = false;
    // No marker shows until the start tutor has been passed.
    if (forest != nullptr && PartyForestStartTutor::WasTutor()) {
        const bool packs = forest->CanGetForFlower() || forest->CanGetFreePack();
        const bool chests = forest->CanGetChest();
        // A marker sits on the arrow leading to the view with something to take. At the game view
        // that is left for chests and right for packs; at the tools view only right, for chests;
        // at the keys view only left, for packs. The arrow to the game is never marked.
        left = IsAtGameView() ? chests : IsAtKeysView() && packs;
        right = IsAtGameView() ? packs : IsAtToolsView() && chests;
    }
    if (leftInformer != nullptr) {
        leftInformer->SetActive(left);
    }
    if (rightInformer != nullptr) {
        rightInformer->SetActive(right);
    }
}

void PartyForestWindow::ShowHelp()
{
    if (_party == nullptr) {
        return;
    }
    const PartyTutor* tutor = _party->Tutor.get();
    CarouselHelpWindow::Of(tutor != nullptr ? tutor->TutorPersIcon() : std::string(),
        {{_party->GetFilePath("tutors/pf/Tutorial_1"), "pf_info_1"}, {_party->GetFilePath("tutors/pf/Tutorial_2"), "pf_info_2"}},
        tutor != nullptr ? Game::Localize(tutor->PERS_NAME()) : std::string());
}

void PartyForestWindow::MakeCounters(engine::GameObject* panel, const std::vector<std::shared_ptr<Item>>& items,
    std::vector<ItemCountReactiveUserAmount*>& views)
{
    views = PartyForestWindowLayout::Counters(panel, items.size());
    for (std::size_t k = 0; k < views.size() && k < items.size(); ++k) {
        // A null item leaves its counter unset but still in the list, so later indexes keep
        // matching.
        if (items[k] != nullptr) {
            views[k]->SetItem(items[k]).Done();
        }
    }
}

void PartyForestWindow::OnDrop(const ItemCount& drop)
{
    const auto item = drop.GetItem();
    // Drops come from all of the user's items; one without a visible place in this window is
    // passed over.
    engine::GameObject* target = item != nullptr ? GetDropTarget(*item) : nullptr;
    if (target != nullptr) {
        TweenUtils::OnSelectAnimation(*target);
    }
}

void PartyForestWindow::RemoveListeners()
{
    _timer.Dispose();
    _dropListener.Dispose();
    _partyEndListener.Dispose();
}
