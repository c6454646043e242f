/*
 * Shows the treasury as a strip with one page per battle pass threshold and a curtain page at the
 * end, and lets the player take a reward. Of opens the screen and hands it to Init, which builds
 * the strip, moves to the start panel and, after a delay, plays the panels' state changes one by
 * one. Taking a reward updates the user's data at once, while the display of it waits for the
 * panel's animation and then closes the window. Deferred callbacks reach the window through a
 * handle, because it can close before they run.
 */
#include "UI/Screens/Estate/EstateTreasuryWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/HUD/Estate2LevelSlider.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Estate/EstateTreasuryCurtain.h"
#include "UI/Screens/Estate/EstateTreasuryElement.h"
#include "UI/Screens/Estate/EstateTreasuryHelpWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* TREASURY_PET_TYPE = "pet";

engine::Promise<void> TreasuryGoHome(bool goToFarm)
{
    const MapBase* map = Game::Map();
    // Nothing to do when no trip is asked for or the farm is already open. A missing map does not
    // count as the farm, so the switch is still requested.
    if (!goToFarm || (map != nullptr && map->IsFarm())) {
        return engine::Promise<void>::Resolved();
    }
    Game* game = Game::Instance();
    return game != nullptr ? game->GoToUserFarm(nullptr)
                           : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No game to go home")));
}

void TreasuryIgnore(const std::exception_ptr&) {}

// The taken threshold's items, hidden ones included, join the inventory in
// the same step as the command, before its answer: the answer's counts
// already hold them, so adding them later would count them twice.
void TreasuryAddItems(const EstateBattlePassThreshold& threshold)
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr) {
        return;
    }
    if (!threshold.HiddenItemsReward.empty()) {
        items->AddItems(threshold.HiddenItemsReward);
    }
    if (!threshold.ItemsReward.empty()) {
        items->AddItems(threshold.ItemsReward);
    }
}

// What a taken threshold shows once its panel has played: the items window,
// entities flying to the shop, the way home.
void TreasuryGrant(const EstateBattlePassThreshold& threshold, WindowsController* windows)
{
    const bool goToFarm = threshold.GoToFarm;
    // The trip home waits for the items window's promise, so the map does not change underneath
    // it. If that promise is rejected, this branch makes no trip.
    if (!threshold.ItemsReward.empty()) {
        engine::Promise<void> shown = windows != nullptr
            ? YouGotItemsWindow::Of(*windows, threshold.ItemsReward, 0, nullptr, nullptr, nullptr, std::nullopt, true, true)
            : YouGotItemsWindow::Of(threshold.ItemsReward, 0, nullptr, nullptr, nullptr, std::nullopt, true, true);
        shown.Done([goToFarm] { TreasuryGoHome(goToFarm).Done([] {}, TreasuryIgnore); }, TreasuryIgnore);
    }
    if (threshold.EntityReward.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Entity>> flown;
    DropController* drops = DropController::Instance();
    for (const EntityCount& entry : threshold.EntityReward) {
        std::shared_ptr<Entity> entity = entry.Entity();
        // Pets are left out altogether: they do not fly to the shop and cannot be the entity the
        // shop opens on.
        if (entity == nullptr || entity->Type == TREASURY_PET_TYPE) {
            continue;
        }
        // One drop per unit, but one entry in the list per kind: a count of 3 makes three
        // DropEntities calls and adds a single element to flown.
        for (int i = 0; drops != nullptr && i < entry.Count; ++i) {
            drops->DropEntities(entity, {}, true);
        }
        // The move empties the local pointer, so it has to come after the drops.
        flown.push_back(std::move(entity));
    }
    // The shop is opened only after a trip home with something flown. Without a trip this call
    // resolves at once and changes nothing.
    if (flown.empty() || !goToFarm) {
        TreasuryGoHome(goToFarm).Done([] {}, TreasuryIgnore);
        return;
    }
    const engine::Handle<WindowsController> opener(windows);
    TreasuryGoHome(goToFarm).Done(
        [opener, first = flown.front()] {
            // The controller that opened the treasury may not survive the map switch; the game's
            // current one then takes its place.
            WindowsController* live = opener.Get() != nullptr ? opener.Get() : Game::Windows();
            if (live != nullptr) {
                // The shop opens on the first flown entity only. The local shared pointer keeps
                // the entry alive during the call, which gets a raw pointer.
                const std::shared_ptr<ShopItemEntity> entry = ShopItemEntity::FakeShopItem(first);
                WindowsControllerExtension::OpenShopScreen(*live, entry.get());
            }
        },
        // A refused switch (the map still loading) opens no shop.
        TreasuryIgnore);
}

// A hand over the HUD's home button that the button's first tap removes.
void TreasuryPointHome()
{
    ::HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    engine::GameObject* home = content != nullptr ? content->homeButton.Get() : nullptr;
    if (home == nullptr) {
        return;
    }
    const engine::Handle<engine::GameObject> button(home);
    TutorHand::CreateHandUI(&home->GetTransform(), 0.0f)
        .Done(
            [button](const engine::Handle<TutorHand>& hand) {
                // The hand arrives asynchronously, so the button is looked up again through its
                // handle.
                auto* tap = button ? button->GetComponent<engine::Button>() : nullptr;
                if (tap == nullptr) {
                    return;
                }
                // The subscription sits in a shared holder so that the handler can end it from
                // within, on the first tap.
                auto once = std::make_shared<engine::Disposable>();
                *once = tap->OnClick().Subscribe([hand, once](const engine::Unit&) {
                    once->Dispose();
                    if (TutorHand* shown = hand.Get()) {
                        engine::Object::Destroy(&shown->GetGameObject());
                    }
                });
            },
            TreasuryIgnore);
}

std::exception_ptr TreasuryPanelMissing()
{
    return std::make_exception_ptr(std::runtime_error("A treasury panel is gone"));
}

} // namespace

EstateTreasuryWindow* EstateTreasuryWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : Of(*windows);
}

EstateTreasuryWindow* EstateTreasuryWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<EstateTreasuryWindow>(false, [](EstateTreasuryWindow& window) { window.Init(); }, true);
}

UserEstate2Battlepass* EstateTreasuryWindow::Battlepass()
{
    return Game::User != nullptr && Game::User->UserEstate2Data != nullptr
        ? Game::User->UserEstate2Data->UserEstate2Battlepass.get()
        : nullptr;
}

bool EstateTreasuryWindow::WasTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->Get<bool>(THRESHOLD_TUTOR);
}

void EstateTreasuryWindow::SetWasTutor(bool value)
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set(THRESHOLD_TUTOR, value, true);
    }
}

// The returned Id is used as a page index, which relies on Thresholds being listed by Id from 0. A
// reward waiting to be taken comes first; otherwise it is the threshold before the one that was
// current at the last view. If that previous one has Id 3, the strip opens at page 3; with no
// previous one it opens at 0.
int EstateTreasuryWindow::StartIndex(const UserEstate2Battlepass& pass)
{
    if (const EstateBattlePassThreshold* ready = pass.LastRewardThreshold()) {
        return ready->Id;
    }
    const EstateBattlePassThreshold* was = pass.WasCurrentThreshold();
    const EstateBattlePassThreshold* reached = was != nullptr ? was->PrevThreshold() : nullptr;
    return reached != nullptr ? reached->Id : 0;
}

engine::Promise<void> EstateTreasuryWindow::TryGoHome(const EstateBattlePassThreshold& threshold)
{
    return TreasuryGoHome(threshold.GoToFarm);
}

EstateTreasuryWindow::~EstateTreasuryWindow() { _subscriptions.Dispose(); }

void EstateTreasuryWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _scrollSnap = WindowLayout::CarouselAt(root, "_scrollSnap");
    // The strip's page is one panel wide; its neighbours show through up to the viewport's edges.
    if (engine::GameObject* viewport = WindowLayout::Node(root, "_viewport");
        viewport != nullptr && viewport->GetComponent<engine::RectMask2D>() == nullptr) {
        viewport->AddComponent<engine::RectMask2D>();
    }
    _titleTextField = WindowLayout::TextAt(root, "_titleTextField");
    _helpButton = WindowLayout::BasicButtonAt(root, "_helpButton");
    _nextViewButton = WindowLayout::BasicButtonAt(root, "_nextViewButton");
    _prevViewButton = WindowLayout::BasicButtonAt(root, "_prevViewButton");
    WindowLayout::AddCloser(*this);
}

void EstateTreasuryWindow::OnDestroy()
{
    // Covers a window destroyed without Close; after a normal Close the flag is already down and
    // this does nothing.
    ReleaseSlider();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}

void EstateTreasuryWindow::Init()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundTreasureOpen();
    }
    // The flag pairs each added key with one removal. It is raised only when the bar was there to
    // take the key, so ReleaseSlider never removes a key this window did not add.
    if (Estate2LevelSlider* bar = Estate2LevelSlider::OfHud(); bar != nullptr && !_sliderHeld) {
        bar->AddTopKey(CUPS_SLIDER_KEY);
        _sliderHeld = true;
    }
    WindowLayout::SetText(_titleTextField, Utils::Localize("treasury_title"));
    // The pages have to exist before the strip can be moved to one of them.
    DrawScroll();
    MoveToStartPoint();
    if (_helpButton != nullptr) {
        // Earlier handlers are dropped first, so one tap opens the help once.
        _helpButton->onClick().Clear();
        _subscriptions.Add(_helpButton->onClick().Subscribe(
            [](engine::Unit) { EstateTreasuryHelpWindow::Of(EstateTreasuryHelpWindow::PAGE_POSTMAN); }));
    }
    const engine::Handle<EstateTreasuryWindow> self(this);
    // The player sees the old state for PROGRESS_DELAY before the panels change. If the window has
    // closed by then, the chain is rejected, and the rejection is ignored below.
    _progress = Utils::Wait(PROGRESS_DELAY).Then([self] {
        EstateTreasuryWindow* window = self.Get();
        if (window == nullptr) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("The treasury is closed")));
        }
        return window->ShowProgress();
    });
    _progress.Done([] {}, TreasuryIgnore);
}

void EstateTreasuryWindow::DrawScroll()
{
    engine::PageScroller* strip = _scrollSnap.Get();
    UserEstate2Battlepass* pass = Battlepass();
    if (strip == nullptr) {
        return;
    }
    const engine::Handle<EstateTreasuryWindow> self(this);
    _subscriptions.Add(strip->OnPageChanged().Subscribe([self](const int&) {
        if (EstateTreasuryWindow* window = self.Get()) {
            window->OnPanelChanged();
        }
    }));
    // The init-capture copies the flag because a structured binding cannot be captured by name
    // before C++20.
    for (auto [arrow, next] : {std::pair{_nextViewButton, true}, std::pair{_prevViewButton, false}}) {
        if (arrow != nullptr) {
            _subscriptions.Add(arrow->onClick().Subscribe([self, next = next](engine::Unit) {
                if (EstateTreasuryWindow* window = self.Get()) {
                    next ? window->OnNextViewButton() : window->OnPrevViewButton();
                }
            }));
        }
    }
    const std::optional<engine::Template> panel = WindowTemplates::Load(ELEMENT_TEMPLATE);
    // Without a pass or a panel template the strip holds no threshold panels, but the curtain is
    // still tried.
    if (pass != nullptr && panel) {
        auto onGetReward = [self](EstateTreasuryElement& element) {
            if (EstateTreasuryWindow* window = self.Get()) {
                window->OnGetReward(element);
            }
        };
        auto moveCamera = [self](EstateTreasuryElement& element) {
            if (EstateTreasuryWindow* window = self.Get()) {
                window->MoveViewPortToPicture(element);
            }
        };
        for (const auto& threshold : pass->Thresholds) {
            EstateTreasuryElement& element = EstateTreasuryElement::On(strip->AddPage(*panel));
            element.Init(*threshold, onGetReward, moveCamera);
            // Handles are stored in page order, so a position in _elements doubles as a page index
            // for MoveViewPortToPicture and TryShowByTutor. The curtain is not in this list.
            _elements.emplace_back(&element);
        }
    }
    if (const std::optional<engine::Template> curtain = WindowTemplates::Load(CURTAIN_TEMPLATE)) {
        EstateTreasuryCurtain& last = EstateTreasuryCurtain::On(strip->AddPage(*curtain));
        last.Draw();
        _curtainHolder = &last;
    }
    OnPanelChanged();
}

void EstateTreasuryWindow::MoveToStartPoint()
{
    const UserEstate2Battlepass* pass = Battlepass();
    GoToPanel(pass != nullptr ? StartIndex(*pass) : 0);
}

int EstateTreasuryWindow::PanelCount() const
{
    const engine::PageScroller* strip = _scrollSnap.Get();
    return strip != nullptr ? strip->PageCount() : 0;
}

void EstateTreasuryWindow::GoToPanel(int index)
{
    if (engine::PageScroller* strip = _scrollSnap.Get()) {
        strip->GoToPage(index, true);
    }
    OnPanelChanged();
}

engine::Promise<void> EstateTreasuryWindow::ShowProgress()
{
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const engine::Handle<EstateTreasuryElement>& element : _elements) {
        // Each panel starts only after the one before has finished. The first rejection skips the
        // remaining panels as well as the final step, and a panel destroyed meanwhile is such a
        // rejection.
        chain = chain.Then([element] {
            EstateTreasuryElement* live = element.Get();
            return live != nullptr ? live->SetStateWithAnim() : engine::Promise<void>::Rejected(TreasuryPanelMissing());
        });
    }
    const engine::Handle<EstateTreasuryWindow> self(this);
    // A rejected chain records nothing here: the close still records the view.
    return chain.Then([self] {
        EstateTreasuryWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        // The pass is marked as viewed only now, after the panels have played their changes from
        // the previously seen state.
        if (UserEstate2Battlepass* pass = Battlepass()) {
            pass->SetViewed();
        }
        window->TryShowByTutor();
    });
}

void EstateTreasuryWindow::OnPanelChanged()
{
    const engine::PageScroller* strip = _scrollSnap.Get();
    // The target page is read, not the one currently passing by, so the arrows are right as soon
    // as a move begins.
    const int target = strip != nullptr ? strip->TargetPage() : 0;
    WindowLayout::SetActive(_prevViewButton != nullptr ? &_prevViewButton->GetGameObject() : nullptr, target > 1);
    // The last page is the curtain, so the arrow disappears at the page before it. With 10
    // thresholds and a curtain there are 11 pages: the arrow shows up to target 8 and is hidden at
    // 9, the last threshold.
    WindowLayout::SetActive(
        _nextViewButton != nullptr ? &_nextViewButton->GetGameObject() : nullptr, target < PanelCount() - 2);
}

void EstateTreasuryWindow::OnNextViewButton()
{
    engine::PageScroller* strip = _scrollSnap.Get();
    if (strip == nullptr) {
        return;
    }
    // The step is cut to the same limit that hides the arrow, so a click stops at the last
    // threshold and not on the curtain.
    strip->GoToPage(std::min(strip->TargetPage() + VIEW_SCROLL_PER_CLICK, PanelCount() - 2));
    OnPanelChanged();
}

void EstateTreasuryWindow::OnPrevViewButton()
{
    engine::PageScroller* strip = _scrollSnap.Get();
    if (strip == nullptr) {
        return;
    }
    // The lower limit is 1, matching the arrow's condition; page 0 is not reached by this button.
    strip->GoToPage(std::max(strip->TargetPage() - VIEW_SCROLL_PER_CLICK, 1));
    OnPanelChanged();
}

void EstateTreasuryWindow::MoveViewPortToPicture(EstateTreasuryElement& element)
{
    engine::PageScroller* strip = _scrollSnap.Get();
    const auto found = std::find_if(_elements.begin(), _elements.end(),
        [&element](const engine::Handle<EstateTreasuryElement>& held) { return held.Get() == &element; });
    // The panel is matched by address, and one that is not in the list leaves the strip where it
    // is.
    if (strip != nullptr && found != _elements.end()) {
        strip->GoToPage(static_cast<int>(found - _elements.begin()));
        OnPanelChanged();
    }
}

void EstateTreasuryWindow::OnGetReward(EstateTreasuryElement& element)
{
    EstateBattlePassThreshold* threshold = element.Threshold;
    // Only one reward is taken per window: the flag blocks further taps during the animation, and
    // the grant closes the window afterwards.
    if (_wasGotReward || threshold == nullptr) {
        return;
    }
    _wasGotReward = true;
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundTreasureTakeReward();
    }
    engine::Promise<void> shown = element.AnimStateProgress();
    // Taken at once: the animation's second half reads the threshold Completed.
    threshold->GetReward();
    TreasuryAddItems(*threshold);
    const engine::Handle<EstateTreasuryWindow> self(this);
    // The pass is held so that a reload meanwhile leaves the threshold alive.
    std::shared_ptr<UserEstate2Battlepass> pass = Game::User != nullptr && Game::User->UserEstate2Data != nullptr
        ? Game::User->UserEstate2Data->UserEstate2Battlepass
        : nullptr;
    // The closure copies the shared pointer to the pass, because threshold is a raw pointer into
    // it and is read only after the animation.
    auto grant = [self, pass, threshold] {
        EstateTreasuryWindow* window = self.Get();
        const EstateBattlePassThreshold* taken = pass != nullptr ? pass->Threshold(threshold->Id) : nullptr;
        // If the window has closed during the animation, the reward is still shown, through the
        // game's current controller.
        TreasuryGrant(taken != nullptr ? *taken : *threshold, window != nullptr ? window->Controller.Get() : Game::Windows());
        if (window != nullptr) {
            window->Close();
        }
    };
    // A failed animation grants as well: the reward is already taken at this point, so the player
    // must still see it.
    shown.Done(grant, [grant](const std::exception_ptr&) { grant(); });
}

void EstateTreasuryWindow::TryShowByTutor()
{
    const UserEstate2Battlepass* pass = Battlepass();
    const EstateBattlePassThreshold* ready = pass != nullptr ? pass->LastRewardThreshold() : nullptr;
    // With no reward ready the setting stays unset, so the hint waits for a later opening.
    if (WasTutor() || ready == nullptr) {
        return;
    }
    // The Id is used as an index here, so it is checked against the panels actually built.
    if (ready->Id >= 0 && ready->Id < static_cast<int>(_elements.size())) {
        if (EstateTreasuryElement* element = _elements[static_cast<std::size_t>(ready->Id)].Get()) {
            element->AddTutorHandToRewardBtn();
        }
    }
    // The setting is written even if the panel was not found, so the hint runs only once.
    SetWasTutor(true);
    TreasuryPointHome();
}

void EstateTreasuryWindow::ReleaseSlider()
{
    if (!_sliderHeld) {
        return;
    }
    // Lowered before the bar is looked up, so a missing bar does not leave a release pending for
    // OnDestroy.
    _sliderHeld = false;
    if (Estate2LevelSlider* bar = Estate2LevelSlider::OfHud()) {
        bar->RemoveTopKey(CUPS_SLIDER_KEY);
    }
}

void EstateTreasuryWindow::Close()
{
    // Recorded here too, because closing early can cut off the chain in ShowProgress before it
    // reaches its own SetViewed.
    if (UserEstate2Battlepass* pass = Battlepass()) {
        pass->SetViewed();
    }
    ReleaseSlider();
    AbstractWindow::Close();
}
