/*
 * Opens the submarine lobby once its skeleton is loaded, switches between its three views and
 * starts the dive. Of leads to ScreenChange, which is given Init to run; Init needs the views and
 * pointers that OnAwake got from the layout. Arrow clicks pass through GoTo to ChangeView, which
 * sets the view number that the arrows, informers and bottom panels are drawn from. Openings asked
 * for during a load share one promise, kept in statics. Close, when allowed, and OnDestroy both go
 * through RemoveListeners, which gives up Instance and stops the timer.
 */
#include "UI/Screens/Party/PartySubmarineWindow.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "Tutors/Party/PartyTutor.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/OffersController.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/ChooseFarmInfoScreen.h"
#include "UI/Screens/Party/PartyMiniGameLayout.h"
#include "UI/Screens/Party/PartySubmarineWindowLayout.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineStoreView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Icon and GoesTo are both view constants: Icon picks from the sprite array in DrawArrows, GoesTo
// is handed to GoTo. The rows below follow the view numbers, so the right arrow runs main, store,
// fuel, main and the left one runs the other way round.
struct SubmarineArrow {
    const char* Text;
    int Icon;
    int GoesTo;
};

// By shown view: the left and the right arrow.
constexpr SubmarineArrow SUBMARINE_ARROWS[][2] = {
    {{"psubmarine_main_bm_2", PartySubmarineWindow::FUEL_VIEW, PartySubmarineWindow::FUEL_VIEW},
        {"psubmarine_main_bm_3", PartySubmarineWindow::STORE_VIEW, PartySubmarineWindow::STORE_VIEW}},
    {{"psubmarine_main_bm_3", PartySubmarineWindow::STORE_VIEW, PartySubmarineWindow::STORE_VIEW},
        {"psubmarine_main_bm_1", PartySubmarineWindow::MAIN_VIEW, PartySubmarineWindow::MAIN_VIEW}},
    {{"psubmarine_main_bm_1", PartySubmarineWindow::MAIN_VIEW, PartySubmarineWindow::MAIN_VIEW},
        {"psubmarine_main_bm_2", PartySubmarineWindow::FUEL_VIEW, PartySubmarineWindow::FUEL_VIEW}},
};

// Distance between neighbouring tool counters, as Line takes it.
constexpr float TOOL_COUNTERS_STEP = 150;

// The opening under way, which later openings share.
std::optional<engine::Promise<PartySubmarineWindow*>> SubmarineLobbyOpening;

std::runtime_error NoParty() { return std::runtime_error("No party"); }

// Without an asset loader the result is a null skeleton and not a failure, so the lobby still
// opens. A load that fails is passed on as a rejection.
engine::Promise<std::shared_ptr<const engine::SkeletonData>> LoadSubmarineSkeleton(const UserPartySubmarine& submarine)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || assets->Loader == nullptr) {
        return engine::Promise<std::shared_ptr<const engine::SkeletonData>>::Resolved(nullptr);
    }
    // Not cached: the lobby and the run each load their own.
    return assets->Loader->Load<engine::SkeletonData>(std::string(PartySubmarineWindow::SPINE_PATH) + std::string(submarine.SpineAssetName()))
        .Then([](const AssetsLoader::Loaded<engine::SkeletonData>& data) { return std::shared_ptr<const engine::SkeletonData>(data); });
}

} // namespace

engine::Promise<PartySubmarineWindow*> PartySubmarineWindow::Of() { return Of(Game::Windows()); }

// No party rejects, no controller gives null, a lobby that is already the current screen is
// returned as it is, and a load under way is shared. A new load starts only past all four checks,
// so the tutorial check and the loader are not repeated for openings that share it.
engine::Promise<PartySubmarineWindow*> PartySubmarineWindow::Of(WindowsController* windows)
{
    auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    if (party == nullptr || party->Submarine == nullptr) {
        return engine::Promise<PartySubmarineWindow*>::Rejected(std::make_exception_ptr(NoParty()));
    }
    if (windows == nullptr) {
        return engine::Promise<PartySubmarineWindow*>::Resolved(nullptr);
    }
    if (auto* shown = dynamic_cast<PartySubmarineWindow*>(windows->CurrentScreen.Value().Get())) {
        return engine::Promise<PartySubmarineWindow*>::Resolved(shown);
    }
    if (_waitingForScreen && SubmarineLobbyOpening) {
        return SubmarineLobbyOpening->Then([](PartySubmarineWindow* window) { return window; });
    }
    if (TutorController* tutor = Game::Tutor()) {
        tutor->CheckPartySubmarineTutor();
    }
    // Handed to the loader screen and left pending until settle resolves it.
    engine::Promise<void> loaded;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(loaded, LOADER_DELAY, true);
    }
    // Set before the load starts, because the chain below may settle at once and has to find it
    // set in order to clear it.
    _waitingForScreen = true;
    // Runs on success and on failure, and possibly twice if showing the window fails after a good
    // load; the pending check keeps the promise from being resolved again. The captured promise is
    // const in here, so a copy is made to resolve it.
    const auto settle = [loaded] {
        _waitingForScreen = false;
        SubmarineLobbyOpening.reset();
        if (engine::Promise<void> hide = loaded; hide.IsPending()) {
            hide.Resolve();
        }
    };
    // The controller is held by a handle, since it can go away while the skeleton loads; the
    // result is then null. The party is captured as a shared pointer and so stays alive through
    // the wait.
    engine::Promise<PartySubmarineWindow*> opening = LoadSubmarineSkeleton(*party->Submarine)
        .Then([party, settle, on = engine::Handle<WindowsController>(windows)](const std::shared_ptr<const engine::SkeletonData>& skeleton) {
            settle();
            WindowsController* shownOn = on.Get();
            return shownOn == nullptr ? nullptr
                : shownOn->ScreenChange<PartySubmarineWindow>(
                      false, [party, skeleton](PartySubmarineWindow& window) { window.Init(party, skeleton); }, true);
        })
        .Catch([settle](const std::exception_ptr& error) {
            // A failed load leaves the next opening free to try again.
            settle();
            return engine::Promise<PartySubmarineWindow*>::Rejected(error);
        });
    // False here means the chain has already settled. Storing it then would keep a finished
    // opening, as settle has done its clearing.
    if (_waitingForScreen) {
        SubmarineLobbyOpening = opening;
    }
    return opening;
}

void PartySubmarineWindow::OnAwake()
{
    ScaleOnAppear = false;
    ScaleOnDisappear = false;
    // Comes in the order of the view constants. A layout that lacks one of the views gives an
    // empty list, which Init checks for.
    _views = PartySubmarineWindowLayout::Build(*this);
}

void PartySubmarineWindow::Init(std::shared_ptr<UserStoryOfferPartyHawaii> party, std::shared_ptr<const engine::SkeletonData> skeletonDataAsset)
{
    Party = std::move(party);
    Instance = this;
    SubmarineSkeletonData = std::move(skeletonDataAsset);
    // An incomplete layout leaves the view pointers null, so this check has to stand before they
    // are used. Close does nothing while CanClose is false, hence the value set first; Close also
    // takes back the Instance set above.
    if (Party == nullptr || Submarine() == nullptr || _views.size() != 3) {
        CanClose.SetValue(true);
        Close();
        return;
    }
    mainView->Init(*this);
    fuelView->Init(*this);
    storeView->Init(*this);
    if (helpBtn != nullptr) {
        _clicks.Add(helpBtn->onClick().Subscribe([this](const engine::Unit&) { OnHelpClick(); }));
    }
    if (leftBtn != nullptr) {
        _clicks.Add(leftBtn->onClick().Subscribe([this](const engine::Unit&) { OnLeftClick(); }));
    }
    if (rightBtn != nullptr) {
        _clicks.Add(rightBtn->onClick().Subscribe([this](const engine::Unit&) { OnRightClick(); }));
    }
    DrawTools();
    const auto catalogue = Submarine()->Static();
    if (catalogue != nullptr && fuelPanel != nullptr && catalogue->FuelItem != nullptr) {
        fuelPanel->SetItem(catalogue->FuelItem).Done();
    }
    if (catalogue != nullptr && coinsPanel != nullptr && catalogue->CoinItem != nullptr) {
        coinsPanel->SetItem(catalogue->CoinItem).Done();
    }
    // _currentView starts at -1, so this first call is not taken for a repeat and draws
    // everything.
    ChangeView(MAIN_VIEW);
    _timer = engine::FrameStreams::Interval(1.0f, [this] { OnTimer(); });
}

UserPartySubmarine* PartySubmarineWindow::Submarine() const { return Party != nullptr ? Party->Submarine.get() : nullptr; }

// Shows the upgrade tools by rising Id. The counter already in the panel serves the first tool and
// copies are added for the rest: Ids 7, 3 and 5 put 3 in the existing counter and 5 and 7 in new
// ones, at -150, 0 and 150. Both ways out settle _toolsDrawPromise, since OnScaleComplete waits
// for it.
void PartySubmarineWindow::DrawTools()
{
    _toolViews.clear();
    std::vector<std::shared_ptr<Item>> tools
        = Submarine() != nullptr ? Submarine()->UpgradeItems().value_or(std::vector<std::shared_ptr<Item>>{}) : std::vector<std::shared_ptr<Item>>{};
    // Nulls have to go before the sort, which reads the Id of the entries.
    tools.erase(std::remove(tools.begin(), tools.end(), nullptr), tools.end());
    std::stable_sort(tools.begin(), tools.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    ItemCountReactiveUserAmount* first = nullptr;
    if (toolPanel != nullptr) {
        for (engine::GameObject* child : toolPanel->Children()) {
            if ((first = child->GetComponent<ItemCountReactiveUserAmount>()) != nullptr) {
                break;
            }
        }
    }
    // With no tools the lone counter is hidden, and with nothing to wait for the promise is
    // resolved at once.
    if (first == nullptr || tools.empty()) {
        if (first != nullptr) {
            first->GetGameObject().SetActive(false);
        }
        _toolsDrawPromise.Resolve();
        return;
    }
    for (std::size_t k = 0; k < tools.size(); ++k) {
        engine::GameObject* node = k == 0 ? &first->GetGameObject() : PartySubmarineWindowLayout::AddCounter(*toolPanel);
        auto* counter = node != nullptr ? node->GetComponent<ItemCountReactiveUserAmount>() : nullptr;
        if (counter != nullptr) {
            counter->SetItem(tools[k]).Done();
            // GetDropTarget searches this list, so a tool whose counter could not be made has no
            // target.
            _toolViews.push_back(counter);
        }
    }
    PartySubmarineWindowLayout::Line(*toolPanel, TOOL_COUNTERS_STEP, true);
    const engine::Handle<PartySubmarineWindow> self(this);
    // The promise is settled a frame later. The window may be gone by then, which the handle
    // shows.
    Utils::NextFrame().Done([self] {
        if (PartySubmarineWindow* window = self.Get(); window != nullptr && window->_toolsDrawPromise.IsPending()) {
            window->_toolsDrawPromise.Resolve();
        }
    });
}

// The end of the opening is reported when both the scaling and the drawing of the tools are done,
// whichever comes last.
void PartySubmarineWindow::OnScaleComplete()
{
    EndOpening();
    const engine::Handle<PartySubmarineWindow> self(this);
    _toolsDrawPromise.Done([self] {
        if (PartySubmarineWindow* window = self.Get()) {
            window->ResolveOpenAnimEnd();
        }
    });
}

PartySubmarineWindow* PartySubmarineWindow::OpenMain()
{
    ChangeView(MAIN_VIEW);
    return this;
}

PartySubmarineWindow* PartySubmarineWindow::OpenFuel()
{
    ChangeView(FUEL_VIEW);
    return this;
}

PartySubmarineWindow* PartySubmarineWindow::OpenStore()
{
    ChangeView(STORE_VIEW);
    return this;
}

// A repeat of the shown view or a number outside the list changes nothing. An empty store is not
// refused here: OpenStore shows it, while the arrows are stopped earlier, in GoTo.
void PartySubmarineWindow::ChangeView(int view)
{
    if (view == _currentView || view < 0 || view >= static_cast<int>(_views.size())) {
        return;
    }
    for (std::size_t k = 0; k < _views.size(); ++k) {
        _views[k]->SetActive(static_cast<int>(k) == view);
    }
    // Set before the drawing calls below, which read it. At -1 DrawArrows would index outside its
    // table.
    _currentView = view;
    if (title != nullptr) {
        title->SetText(Game::Localize(view == STORE_VIEW ? "party_submarine_store" : "submarine_main_bm_1"));
    }
    DrawArrows();
    UpdateInformers();
    DrawBottomPanel();
}

void PartySubmarineWindow::DrawArrows()
{
    // In the order of the view constants, because Icon is one of them.
    const std::string icons[] = {submarineSprite, fuelSprite, storeSprite};
    const SubmarineArrow& left = SUBMARINE_ARROWS[_currentView][0];
    const SubmarineArrow& right = SUBMARINE_ARROWS[_currentView][1];
    PartyMiniGameLayout::DrawArrow(leftBtn, Game::Localize(left.Text), icons[left.Icon], PartyMiniGameLayout::Way::Left);
    PartyMiniGameLayout::DrawArrow(rightBtn, Game::Localize(right.Text), icons[right.Icon], PartyMiniGameLayout::Way::Right);
}

// The store's buttons show only in the store view and only while it has items. The tool, fuel and
// coin counters show in the other two views; hiding them also stops them from being drop targets.
void PartySubmarineWindow::DrawBottomPanel()
{
    const bool store = _currentView == STORE_VIEW;
    if (storeView != nullptr) {
        WindowLayout::SetActive(storeView->buttonContainer, store && !IsStoreEmpty());
    }
    for (engine::GameObject* panel : {toolPanel, fuelPanel != nullptr ? &fuelPanel->GetGameObject() : nullptr,
             coinsPanel != nullptr ? &coinsPanel->GetGameObject() : nullptr}) {
        WindowLayout::SetActive(panel, !store);
    }
}

// A missing submarine counts as an empty store, so the arrows do not lead there.
bool PartySubmarineWindow::IsStoreEmpty() const { return Submarine() == nullptr || Submarine()->Store.IsEmpty(); }

// Before the first ChangeView the number is -1, and max turns that into the main view's row.
void PartySubmarineWindow::OnLeftClick() { GoTo(SUBMARINE_ARROWS[std::max(_currentView, 0)][0].GoesTo, leftHintPos); }

void PartySubmarineWindow::OnRightClick() { GoTo(SUBMARINE_ARROWS[std::max(_currentView, 0)][1].GoesTo, rightHintPos); }

// An empty store is not entered: the hint floats at the arrow's side and the view stays as it is.
// The arrow does not skip on to the view behind the store.
void PartySubmarineWindow::GoTo(int view, engine::GameObject* hintPos)
{
    if (view == STORE_VIEW && IsStoreEmpty()) {
        if (hintPos != nullptr) {
            Utils::ShowFloatingText(hintPos->GetTransform(), Game::Localize("ps_store_empty"));
        }
        return;
    }
    ChangeView(view);
}

// Marks the way to the fuel view when fuel can be had, free or for money, once the launch tutorial
// is done. The sides repeat the arrow table: fuel lies to the left of the main view and to the
// right of the store. A change in the table has to be made here as well.
void PartySubmarineWindow::UpdateInformers()
{
    bool fuelToHave = false;
    if (PartySubmarineTutor::WasTutor(PartySubmarineTutor::LaunchTutor) && _currentView != FUEL_VIEW && Submarine() != nullptr) {
        fuelToHave = Submarine()->CanGetFreeFuel() || Submarine()->CanGetFuelForMoney();
    }
    WindowLayout::SetActive(leftInformer, fuelToHave && _currentView == MAIN_VIEW);
    WindowLayout::SetActive(rightInformer, fuelToHave && _currentView == STORE_VIEW);
}

void PartySubmarineWindow::OnTimer()
{
    UpdateInformers();
    if (fuelView != nullptr) {
        fuelView->OnTimer();
    }
}

// A store with items turns the click to the store view, too little fuel turns it to the fuel view,
// and otherwise the game is started and the lobby closes. The store is checked first, so with both
// in the way the player sees the store.
void PartySubmarineWindow::OnStartClick()
{
    // The field is emptied before the call, so a callback set from inside it is kept for the next
    // click. It is used up even when the dive does not start.
    if (std::function<void()> callback = std::exchange(OnStartCallback, nullptr)) {
        callback();
    }
    UserPartySubmarine* submarine = Submarine();
    if (submarine == nullptr) {
        return;
    }
    if (!submarine->Store.IsEmpty()) {
        ChangeView(STORE_VIEW);
        ChooseFarmInfoScreen::OfNeedClearPartyStorage();
        return;
    }
    const auto map = submarine->Map();
    const auto catalogue = submarine->Static();
    // Missing data of the map, the catalogue or the user counts as too little fuel.
    const bool enough = map != nullptr && catalogue != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && Game::User->Items->HaveItems(catalogue->FuelItem.get(), map->FuelNeed, Areas::FARM, false);
    if (!enough) {
        ChangeView(FUEL_VIEW);
        return;
    }
    // The lobby may be gone when the start is answered, hence the handle. A failed start is
    // swallowed and leaves the lobby open.
    const engine::Handle<PartySubmarineWindow> self(this);
    submarine->StartGame()
        .Then([self] {
            if (PartySubmarineWindow* window = self.Get()) {
                window->Close();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void PartySubmarineWindow::OnHelpClick()
{
    if (Party == nullptr) {
        return;
    }
    // Without a tutor the icon and the name are empty strings, and the help still opens.
    const std::string host = Party->Tutor != nullptr ? Party->Tutor->TutorPersIcon() : std::string();
    const std::string hostName = Party->Tutor != nullptr ? Game::Localize(Party->Tutor->PERS_NAME()) : std::string();
    CarouselHelpWindow::Of(host,
        {{Party->GetFilePath("tutors/sm/Tutorial_1"), "sm_info_1"}, {Party->GetFilePath("tutors/sm/Tutorial_2"), "sm_info_2"}},
        hostName);
}

// A call with false has to be followed by one with true, or Close keeps returning early.
void PartySubmarineWindow::Tutor1Prepare(bool enable)
{
    CanClose.SetValue(enable);
    if (mainView != nullptr && mainView->openUpgradeButton != nullptr) {
        mainView->openUpgradeButton->SetButtonEnabled(enable);
    }
    // The casts give the list a single element type, as the arrows are ButtonTextIcon pointers.
    for (BasicButton* button : {static_cast<BasicButton*>(helpBtn), static_cast<BasicButton*>(leftBtn), static_cast<BasicButton*>(rightBtn)}) {
        if (button != nullptr) {
            button->SetButtonEnabled(enable);
        }
    }
    if (mainView != nullptr) {
        // Takes enable as it is, in spite of the method's name: true lets the items react.
        mainView->LockUpgradesButtons(enable);
    }
}

// Tries tool, fuel and coin in turn. A hidden counter, as in the store view, gives null, and so
// does a closed lobby. Tools are matched by Id, so another object for the same item still finds
// its counter.
engine::GameObject* PartySubmarineWindow::GetDropTarget(const Item& item) const
{
    const auto catalogue = Submarine() != nullptr ? Submarine()->Static() : nullptr;
    if (WasClose() || catalogue == nullptr) {
        return nullptr;
    }
    if (catalogue->IsToolItem(item)) {
        if (toolPanel == nullptr || !toolPanel->ActiveInHierarchy()) {
            return nullptr;
        }
        const auto found = std::find_if(_toolViews.begin(), _toolViews.end(), [&item](const ItemCountReactiveUserAmount* view) {
            return view->GetItem() != nullptr && view->GetItem()->Id == item.Id;
        });
        return found != _toolViews.end() ? &(*found)->GetGameObject() : nullptr;
    }
    const auto shownPanel = [](ItemCountReactiveUserAmount* panel) -> engine::GameObject* {
        return panel != nullptr && panel->GetGameObject().ActiveInHierarchy() ? &panel->GetGameObject() : nullptr;
    };
    if (catalogue->IsFuelItem(item)) {
        return shownPanel(fuelPanel);
    }
    if (catalogue->IsCoinItem(item)) {
        return shownPanel(coinsPanel);
    }
    return nullptr;
}

// While CanClose is false nothing happens at all, and the timer and Instance stay as they are.
void PartySubmarineWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    RemoveListeners();
    AbstractWindow::Close();
}

// Runs in Close and again in OnDestroy, so what is added here must bear being repeated. Instance
// is cleared only if it is this lobby, as a later one may have taken its place.
void PartySubmarineWindow::RemoveListeners()
{
    if (Instance.Get() == this) {
        Instance = {};
    }
    _timer.Dispose();
    if (fuelView != nullptr) {
        fuelView->RemoveListeners();
    }
    if (mainView != nullptr) {
        mainView->RemoveListeners();
    }
}

// Also covers a lobby destroyed without Close. The click subscriptions capture this and are
// dropped here, not in Close.
void PartySubmarineWindow::OnDestroy()
{
    RemoveListeners();
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
