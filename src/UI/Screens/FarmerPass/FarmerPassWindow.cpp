/*
 * Carries the farmer pass screen from the request to open it through to its teardown. Of opens it
 * at once, or holds the request behind an input lock while pass tokens are in flight; static
 * members keep the shared promise and listener. Init locks input and closing, fills both tracks
 * from the offer, wires the buttons and starts a timer that keeps re-reading the offer. OpenAnim
 * then walks the rows with one shared plan if the token count grew since it was last shown. Both
 * its paths end in Unlock, which must be reached before Close does its full teardown.
 */
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Static/Areas/Areas.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/FarmerPass/FarmerPassBackItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// AddTrack gives this size to both the front and the back track, so their rows keep the same
// width.
constexpr engine::Vector2 PASS_ROW_SIZE{260, 640};
// Frames the track waits on a first fill before its rows animate, so the layout has settled.
constexpr int PASS_FIRST_ANIM_FRAMES = 25;
const engine::Color PASS_REGULAR_FILL{1, 0.93f, 0.7f, 1};
const engine::Color PASS_PREMIUM_FILL{1, 0.84f, 0.25f, 1};
const engine::Color PASS_REGULAR_TEXT{1, 1, 1, 1};
const engine::Color PASS_PREMIUM_TEXT{1, 0.9f, 0.45f, 1};
const engine::Color PASS_REGULAR_OUTLINE{1, 0.97f, 0.88f, 1};
const engine::Color PASS_PREMIUM_OUTLINE{1, 0.8f, 0.3f, 1};

// Each counter of the top bar beside the item it counts.
struct PassTopBarIcon {
    const char* Node;
    // A getter rather than an item, so the table can be built before the static data is loaded;
    // ShowTopBarIcons calls it on the live catalogue.
    std::shared_ptr<Item> (Items::*Known)() const;
};
const std::array<PassTopBarIcon, 4> PASS_TOP_BAR_ICONS{{{"tokenIcon", &Items::FPToken},
    {"doubleTokenIcon", &Items::FPDoubleToken}, {"carTokenIcon", &Items::FPCar}, {"trainTokenIcon", &Items::FPTrainItem}}};

// A horizontal track of rows over the node's child "scrollContent".
ScrollViewAdvanced* AddTrack(engine::GameObject* node, const char* contentPath, void (*attach)(engine::GameObject&))
{
    return ScrollViewAdvanced::AddHorizontal(node, ScrollViewAdvanced::FixedRow("FarmerPassRow", PASS_ROW_SIZE.x, PASS_ROW_SIZE.y), WindowTemplates::Load(contentPath, attach));
}

// Takes direct children only, not deeper ones. A missing node gives an empty list, which ApplyLook
// simply walks over.
std::vector<engine::Handle<engine::GameObject>> ChildrenOf(engine::GameObject& root, std::string_view name)
{
    std::vector<engine::Handle<engine::GameObject>> found;
    engine::GameObject* node = WindowLayout::Node(root, name);
    // Both arms yield a vector, and the range-for keeps that temporary alive for the whole loop.
    for (engine::GameObject* child : node != nullptr ? node->Children() : std::vector<engine::GameObject*>{}) {
        found.emplace_back(child);
    }
    return found;
}

// Null until a user exists, so callers check it. The pointer is borrowed from the user and is
// fetched anew instead of being stored.
UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

// Counts the item in the farm area alone. Without a user, a catalogue or the item itself the count
// is 0, so the counters still show a number.
int FarmCount(std::shared_ptr<Item> (Items::*known)() const)
{
    const UserItems* items = PlayerItems();
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const auto item = catalogue != nullptr ? (*catalogue.*known)() : nullptr;
    return items != nullptr && item != nullptr ? items->Get(item->Id, Areas::FARM) : 0;
}

// Anything missing counts as "not flying". That way Of opens straight away instead of waiting for
// a drop event that might not come.
bool PassTokensFlying()
{
    const UserItems* items = PlayerItems();
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const auto token = catalogue != nullptr ? catalogue->FPToken() : nullptr;
    return items != nullptr && token != nullptr && items->GetDropedCount(token->Id) >= 1;
}

// The waiting phase and the open window use different keys, so releasing one does not release the
// other. Without a locker nothing is locked.
void SetLocked(std::string_view key, bool locked)
{
    if (Game::Locker == nullptr) {
        return;
    }
    if (locked) {
        Game::Locker->Lock(key);
    } else {
        Game::Locker->Unlock(key);
    }
}

} // namespace

// The state of one animation run, held by shared pointer in the callbacks of each step. The counts
// are fixed at the start, so tokens earned during the run do not shift the bars halfway. Of
// wasThresholds only the size matters; nowThresholds also holds the row after the reached ones,
// whose bar may be partly filled.
struct FarmerPassWindow::AnimPlan {
    int was = 0;
    int now = 0;
    std::vector<Threshold> wasThresholds;
    std::vector<Threshold> nowThresholds;
    engine::Promise<void> done;
};

// --- Opening

engine::Promise<void> FarmerPassWindow::Of(bool closeAllOther)
{
    // While a request is waiting, later callers join its promise. Their closeAllOther is ignored:
    // the value captured by the first caller's subscription is the one used.
    if (waitForOpen) {
        return currentPromise;
    }
    UserItems* items = PlayerItems();
    if (!PassTokensFlying() || items == nullptr) {
        currentPromise = OpenNow(closeAllOther);
        return currentPromise;
    }
    waitForOpen = true;
    SetLocked(WAIT_LOCK_KEY, true);
    // Replaces the previous, possibly resolved promise with a pending one; this must happen before
    // anyone can join the wait above.
    currentPromise = engine::Promise<void>();
    _dropListener = items->OnDropFinishEvent.Subscribe([closeAllOther](const ItemCount&) { OnTokensLanded(closeAllOther); });
    return currentPromise;
}

// Init runs inside the callback given to ScreenChange. When no window comes back the promise is
// already resolved, so callers never wait on a window that does not exist.
engine::Promise<void> FarmerPassWindow::OpenNow(bool closeAllOther)
{
    WindowsController* windows = Game::Windows();
    FarmerPassWindow* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassWindow>(closeAllOther, [](FarmerPassWindow& made) { made.Init(); }, !closeAllOther)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

// Runs for each finished drop of any item, so it first checks whether pass tokens are still on
// their way. The flag, the lock and the listener are released before any decision about opening,
// so none of them stays behind on the early returns.
void FarmerPassWindow::OnTokensLanded(bool closeAllOther)
{
    if (PassTokensFlying()) {
        return;
    }
    waitForOpen = false;
    SetLocked(WAIT_LOCK_KEY, false);
    _dropListener.Dispose();
    WindowsController* windows = Game::Windows();
    if (windows != nullptr && windows->CurrentScreen.Value().IsAlive()) {
        // Another window took the screen meanwhile: the waiting callers are released, not left pending.
        if (currentPromise.IsPending()) {
            currentPromise.Resolve();
        }
        return;
    }
    engine::Promise<void> opened = OpenNow(closeAllOther);
    // Callers hold the promise handed out while waiting, so it is resolved when the new window
    // closes. If it has been settled already, the window's own promise takes its place.
    if (!currentPromise.IsPending()) {
        currentPromise = opened;
        return;
    }
    opened.Done([waiting = currentPromise]() mutable {
        if (waiting.IsPending()) {
            waiting.Resolve();
        }
    });
}

std::vector<FarmerPassItemView*> FarmerPassWindow::ScrollItems()
{
    std::vector<FarmerPassItemView*> views;
    WindowsController* windows = Game::Windows();
    FarmerPassWindow* window = windows != nullptr ? windows->GetOpenWindow<FarmerPassWindow>() : nullptr;
    if (window == nullptr || !window->ScrollView) {
        return views;
    }
    for (const auto& row : window->ScrollView->Items()) {
        if (row && row->Content) {
            // Rows whose content has not been built, or is of another type, are skipped, so the
            // list can be shorter than the number of rows.
            if (auto* view = dynamic_cast<FarmerPassItemView*>(row->Content.Get())) {
                views.push_back(view);
            }
        }
    }
    return views;
}

// --- Filling

void FarmerPassWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    FPTokens = WindowLayout::TextAt(root, "FPTokens");
    Timer = WindowLayout::TextAt(root, "Timer");
    ScrollView = AddTrack(WindowLayout::Node(root, "ScrollView"), "Windows/FarmerPassItemView", FarmerPassItemView::Attach);
    ScrollViewBack = AddTrack(WindowLayout::Node(root, "ScrollViewBack"), "Windows/FarmerPassBackItemView", FarmerPassBackItemView::Attach);
    if (ScrollView) {
        // The leading :: is needed because the member ScrollRectController hides the class of the
        // same name. Only the front track gets a controller; the back one is moved by
        // onScrollChange.
        auto& controller = ScrollView->GetGameObject().AddComponent<::ScrollRectController>();
        controller.ScrollRect = ScrollView->ScrollRect();
        controller.scrollToCenter = true;
        ScrollRectController = &controller;
    }
    FPDoubleToken = WindowLayout::TextAt(root, "FPDoubleToken");
    FPCarTokens = WindowLayout::TextAt(root, "FPCarTokens");
    FPTrainTokens = WindowLayout::TextAt(root, "FPTrainTokens");
    FPTrainTokensObj = WindowLayout::Node(root, "FPTrainTokensObj");
    BtnHelp = WindowLayout::BasicButtonAt(root, "BtnHelp");
    BtnOk = WindowLayout::ButtonAt(root, "BtnOk");
    BtnPlus = WindowLayout::BasicButtonAt(root, "BtnPlus");
    BtnPremium = WindowLayout::IconButtonAt(root, "BtnPremium");
    premiumContainer = WindowLayout::Node(root, "premiumContainer");
    premiumDesc = WindowLayout::TextAt(root, "premiumDesc");
    skySeasonRect = WindowLayout::ImageAt(root, "skySeasonRect");
    regularBack = ChildrenOf(root, "regularBack");
    premiumBack = ChildrenOf(root, "premiumBack");
    // These groups copy the handles, so they must be filled after the text fields above; a field
    // assigned later would miss its colour in ApplyLook.
    outlineText = {Title, Timer};
    fillText = {FPTokens, FPDoubleToken, FPCarTokens, FPTrainTokens};
    clockImage = WindowLayout::ImageAt(root, "clockImage");
    ScaleOnDisappear = true;
    WindowLayout::AddCloser(*this);
}

void FarmerPassWindow::ShowTopBarIcons()
{
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    for (const PassTopBarIcon& icon : PASS_TOP_BAR_ICONS) {
        engine::Image* image = WindowLayout::ImageAt(GetGameObject(), icon.Node).Get();
        const auto item = catalogue != nullptr ? (catalogue->*icon.Known)() : nullptr;
        if (image != nullptr && item != nullptr) {
            IconPlacer::LoadItemImage(image, *item).Done();
        }
    }
    if (clockImage) {
        IconPlacer::LoadOrStandIn(clockImage.Get(), CLOCK_PICTURE,
            IconStandIn::SpriteOf(CLOCK_KIND, Game::Localize("fp_time_left"), CLOCK_KIND)).Done();
    }
}

void FarmerPassWindow::Init()
{
    _isAtFarmerPass = true;
    // The lock and CanClose go together: Unlock releases both once the opening animation is over
    // or has been found unnecessary.
    SetLocked(LOCK_KEY, true);
    CanClose.SetValue(false);
    offer = UserOfferFarmerPass::getOfferFarmerPass();
    // An offer without a season or without an offer id falls back to the last available season, so
    // the title key still gets a number.
    const bool seasonOffer = offer != nullptr && offer->Season != nullptr && offer->Season->OfferId.has_value();
    curSeasonId = seasonOffer ? *offer->Season->OfferId : UserOfferFarmerPass::getLastAvailableSeason();
    WindowLayout::SetText(Title, Game::Localize("offer_title_" + std::to_string(curSeasonId)));
    WindowLayout::SetText(premiumDesc, Game::Localize("forest_buy_pass_desc"));
    ShowTopBarIcons();
    if (skySeasonRect && offer != nullptr) {
        IconPlacer::LoadFromAssets(skySeasonRect.Get(), "img/fp/" + std::to_string(offer->Id) + "/FP_back", true, false)
            .Done([sky = skySeasonRect](const std::optional<engine::Sprite>& sprite) {
                // The picture can arrive after the window is gone, hence the check of the captured
                // handle.
                if (sky) {
                    sky->SetPreserveAspect(false);
                    // Without the season's sky the layout's own sky below shows.
                    sky->GetGameObject().SetActive(sprite.has_value());
                }
            });
    }
    const int tokens = UserOfferFarmerPass::TokenCount();
    UpdateTokens();
    if (offer != nullptr) {
        // The bars run only if an earlier count was recorded and has grown. From 12 to 25 they
        // run, and 12 stays stored until FinishAnim, so a run cut short is not marked as shown.
        // With -1 or an equal count there is nothing to run and the current count is stored at
        // once.
        const int was = offer->wasLastAnimTokens;
        _isAnim = was >= 0 && was < tokens;
        if (!_isAnim) {
            offer->wasLastAnimTokens = tokens;
        }
    }
    // The tracks receive a pointer to this vector, so it has to live as long as they do. Its
    // elements are untyped; each one put in must be a UserOfferFarmerPassThreshold, as the cast
    // further down relies on it.
    _rows.clear();
    int curPanel = 0;
    if (offer != nullptr) {
        for (const auto& [id, threshold] : offer->thresholds) {
            _rows.push_back(threshold);
            // Finds the first threshold not yet reached, with 0 meaning none so far. With ids 1,
            // 2, 3 needing 10, 20, 30 and 12 tokens held, this gives 2, and row index 1 is
            // centred.
            if (curPanel == 0 && threshold->NeedTokens > tokens) {
                curPanel = id;
            }
        }
        // The door row is not one of the offer's thresholds; it is added to the rows alone, and
        // last.
        auto door = std::make_shared<UserOfferFarmerPassThreshold>(FarmerPassItemView::END_ROW_ID, *offer);
        _rows.push_back(door);
        if (curPanel == 0) {
            // With every threshold reached the door is the target: three thresholds give 4, which
            // is row index 3.
            curPanel = static_cast<int>(offer->thresholds.size()) + 1;
        }
    }
    canOpen = ComputeCanOpen();
    if (ScrollView) {
        ScrollView->Init(&_rows);
    }
    if (ScrollViewBack) {
        ScrollViewBack->Init(&_rows);
    }
    engine::Handle<FarmerPassWindow> self(this);
    // Centring waits a frame and is left out when bars will run, since the animation moves the
    // track itself. The inited flag is still false when OpenAnim is called below, which sends the
    // first AnimStep through its longer wait.
    Utils::NextFrame().Done([self, curPanel] {
        FarmerPassWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        if (!window->_isAnim && window->ScrollRectController) {
            window->ScrollRectController->CenterItemIndex(std::max(curPanel - 1, 0), true, true);
        }
        window->inited = true;
    });
    if (BtnPremium) {
        // Old listeners go first, so running Init again would not make one click act twice. The
        // other buttons follow the same pattern.
        BtnPremium->onClick().Clear();
        BtnPremium->onClick().Subscribe([self](engine::Unit) {
            FarmerPassPremiumWindow::Of([self] {
                if (FarmerPassWindow* window = self.Get()) {
                    window->Refresh();
                }
            }).Done();
        });
        BtnPremium->SetText(Game::Localize("activate"));
        if (engine::Image* icon = BtnPremium->Icon()) {
            const std::string logo = FarmerPassPremiumWindow::Logo();
            IconPlacer::LoadOrStandIn(icon, logo,
                IconStandIn::SpriteOf(FarmerPassPremiumWindow::LOGO_KIND, Game::Localize("fp_premium_title"), logo)).Done();
        }
    }
    if (BtnOk) {
        BtnOk->onClick().Clear();
        BtnOk->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassWindow* window = self.Get()) {
                window->onOkClick(false).Done();
            }
        });
        BtnOk->SetText(Game::Localize("take_all"));
        BtnOk->SetLock(!canOpen);
    }
    if (ScrollRectController) {
        ScrollRectController->onValueChanged = [self](engine::Vector2) {
            if (FarmerPassWindow* window = self.Get()) {
                window->onScrollChange();
            }
        };
    }
    if (BtnHelp) {
        BtnHelp->onClick().Clear();
        BtnHelp->onClick().Subscribe([](engine::Unit) { FarmerPassTutorWindow::Of().Done(); });
    }
    if (BtnPlus) {
        BtnPlus->onClick().Clear();
        BtnPlus->onClick().Subscribe([](engine::Unit) { BankScreen::Of(BankScreen::BankType::Money, true); });
    }
    _isPremiumMode = offer != nullptr && offer->premiumBought;
    ApplyLook();
    if (UserItems* items = PlayerItems()) {
        // Item changes refresh the three side counters at once; the main token count is renewed by
        // the timer.
        _itemsListener = items->Updated.Subscribe([self] {
            if (FarmerPassWindow* window = self.Get()) {
                window->UpdatePanel();
            }
        });
    }
    Refresh();
    TimerListener.Dispose();
    TimerListener = engine::FrameStreams::Interval(TIMER_SECONDS, [self] {
        if (FarmerPassWindow* window = self.Get()) {
            window->OnTimer();
        }
    });
    // The first tick is run by hand, so the time left and the premium block are right before the
    // first interval has passed.
    OnTimer();
    // The rows are refreshed again once the bars have stopped. The tutorial check waits for this
    // moment too, because by then Unlock has run and the first reward can be tapped.
    OpenAnim().Done([self] {
        FarmerPassWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        window->Refresh();
        // This cast from an untyped pointer has no check at run time and holds only because of
        // what was put into _rows above.
        const auto first = window->_rows.empty() ? nullptr : std::static_pointer_cast<UserOfferFarmerPassThreshold>(window->_rows.front());
        TutorController* tutor = Game::Tutor();
        if (first != nullptr && first->canOpenThreshold() && tutor != nullptr && tutor->FarmerPass != nullptr) {
            tutor->FarmerPass->CheckFirstRewardTutorCompleted(*window);
        }
    });
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->StopAllPlayingSounds();
        sound->StopAllLoopedSounds();
        // The music volume set here lasts for the visit; Close hands the music back to the map.
        sound->SetMusicVolume(0.5f, 2);
    }
}

void FarmerPassWindow::Refresh()
{
    for (FarmerPassItemView* view : ScrollItems()) {
        view->Refresh();
    }
}

// True when at least one threshold can be taken right now. End thresholds do not count, and
// premium ones count only after the purchase: a reached premium row alone leaves the take-all
// button locked.
bool FarmerPassWindow::ComputeCanOpen() const
{
    if (offer == nullptr) {
        return false;
    }
    return std::any_of(offer->thresholds.begin(), offer->thresholds.end(), [this](const auto& entry) {
        const Threshold& threshold = entry.second;
        return threshold->canOpenThreshold() && !threshold->End && (!threshold->Premium || offer->premiumBought);
    });
}

// Reads _isPremiumMode, so the flag must be set before the call. It can run repeatedly, as it sets
// both looks in full instead of toggling them.
void FarmerPassWindow::ApplyLook()
{
    const bool premium = _isPremiumMode;
    for (const auto& node : regularBack) {
        if (node) {
            node->SetActive(!premium);
        }
    }
    for (const auto& node : premiumBack) {
        if (node) {
            node->SetActive(premium);
        }
    }
    for (const auto& text : outlineText) {
        if (text) {
            text->SetColor(premium ? PASS_PREMIUM_OUTLINE : PASS_REGULAR_OUTLINE);
        }
    }
    for (const auto& text : fillText) {
        if (text) {
            text->SetColor(premium ? PASS_PREMIUM_TEXT : PASS_REGULAR_TEXT);
        }
    }
    if (clockImage) {
        clockImage->SetColor(premium ? PASS_PREMIUM_FILL : PASS_REGULAR_FILL);
    }
}

// The car and train counters add the free ones to those in the farm area: 1 free and 2 owned show
// 3. Without a user all three show 0.
void FarmerPassWindow::UpdatePanel()
{
    const UserItems* items = PlayerItems();
    const int free = items != nullptr ? items->FPFreeCarCount() : 0;
    const int freeTrain = items != nullptr ? items->FPFreeTrainCount() : 0;
    WindowLayout::SetText(FPDoubleToken, std::to_string(FarmCount(&Items::FPDoubleToken)));
    WindowLayout::SetText(FPCarTokens, std::to_string(free + FarmCount(&Items::FPCar)));
    WindowLayout::SetText(FPTrainTokens, std::to_string(freeTrain + FarmCount(&Items::FPTrainItem)));
}

void FarmerPassWindow::UpdateTrainCounter()
{
    // On any map other than the home one the cast gives null, and the counter is left as it is.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    const MapObjectRailwayStation* station = home != nullptr ? home->RailwayStation.Get() : nullptr;
    // The station still in ruins has no train, so its tokens mean nothing yet.
    if (FPTrainTokensObj && station != nullptr && !station->IsBuilt()) {
        FPTrainTokensObj->SetActive(false);
    }
}

void FarmerPassWindow::UpdateTokens()
{
    WindowLayout::SetText(FPTokens, std::to_string(UserOfferFarmerPass::TokenCount()));
    UpdatePanel();
    UpdateTrainCounter();
}

void FarmerPassWindow::OnTimer()
{
    // The offer is fetched afresh on each tick, so an offer that has ended, or a purchase made
    // elsewhere, is noticed here without an event.
    offer = UserOfferFarmerPass::getOfferFarmerPass();
    if (offer == nullptr) {
        Close();
        return;
    }
    const std::int64_t left = std::max<std::int64_t>(offer->TimeLeft(), 0);
    WindowLayout::SetText(Timer, TextFormatting::GetCharNumericTime(left, false, -1, false, true));
    // There is no return here, as the offer is still there for the lines below. If the time runs
    // out while closing is barred, Close skips this window's teardown and a later tick calls it
    // again.
    if (left == 0) {
        Close();
    }
    if (premiumContainer) {
        premiumContainer->SetActive(!offer->premiumBought);
    }
    // Repaints only on a change of state, not on every tick.
    if (offer->premiumBought != _isPremiumMode) {
        _isPremiumMode = offer->premiumBought;
        ApplyLook();
    }
    UpdateTokens();
    canOpen = ComputeCanOpen();
    if (BtnOk) {
        BtnOk->SetLock(!canOpen);
    }
}

void FarmerPassWindow::onScrollChange()
{
    if (!ScrollView || !ScrollViewBack || !ScrollView->scrollContent || !ScrollViewBack->scrollContent) {
        return;
    }
    // Starts from the back track's own position so that its y is kept. With the front at x -500
    // the back goes to -300, which makes it look further away.
    engine::Vector2 back = ScrollViewBack->scrollContent->AnchoredPosition();
    back.x = ScrollView->scrollContent->AnchoredPosition().x * PARALLAX;
    ScrollViewBack->scrollContent->SetAnchoredPosition(back);
}

// --- Opening animation

engine::Promise<void> FarmerPassWindow::OpenAnim()
{
    if (_isAnim && offer != nullptr) {
        auto plan = std::make_shared<AnimPlan>();
        plan->was = offer->wasLastAnimTokens;
        plan->now = UserOfferFarmerPass::TokenCount();
        plan->wasThresholds = offer->getThresholdsFromCountToCount(0, plan->was);
        plan->nowThresholds = offer->getThresholdsFromCountToCount(0, plan->now);
        // The next unreached row joins the list, since tokens beyond the last reached threshold
        // already fill part of its bar. If there is none, the list ends with the last threshold.
        if (const auto next = offer->GetThresholdAtIndex(static_cast<int>(plan->nowThresholds.size()))) {
            plan->nowThresholds.push_back(next);
        }
        if (!plan->nowThresholds.empty()) {
            // Starts at the last row the old count had reached, because its right half may still
            // have been filling. An old list of three entries starts at index 2, an empty one at
            // 0.
            AnimStep(plan, plan->wasThresholds.empty() ? 0 : plan->wasThresholds.size() - 1);
            return plan->done;
        }
    }
    _isAnim = false;
    Unlock();
    return engine::Promise<void>::Resolved();
}

void FarmerPassWindow::Unlock()
{
    SetLocked(LOCK_KEY, false);
    CanClose.SetValue(true);
}

// Each step animates one row and calls the next when that row is done, so the bars fill one after
// another. The chain stops by itself if the window goes away.
void FarmerPassWindow::AnimStep(const std::shared_ptr<AnimPlan>& plan, std::size_t i)
{
    engine::Handle<FarmerPassWindow> self(this);
    if (i >= plan->nowThresholds.size()) {
        // With three thresholds and the door there are four rows, so at i = 3 just the door is
        // left.
        const bool lastRow = ScrollView && ScrollView->Items().size() == i + 1;
        if (lastRow && offer != nullptr && offer->haveMaxTokens()) {
            // AnimateRow adds 1 to the index, so -2 looks for the row with Id -1. The following
            // step has i one higher, no longer matches the row count and goes on to FinishAnim.
            AnimateRow(-2, 0, 2).Done([self, plan, i] {
                if (FarmerPassWindow* window = self.Get()) {
                    window->AnimStep(plan, i + 1);
                }
            });
            return;
        }
        FinishAnim(plan);
        return;
    }
    if (inited) {
        AnimRow(plan, i);
        return;
    }
    // First step of the run: the track is centred without delay and given time to settle, as a row
    // whose view does not exist yet would be passed over by AnimateRow.
    Utils::NextFrame()
        .Then([self, i] {
            if (FarmerPassWindow* window = self.Get(); window != nullptr && window->ScrollRectController) {
                window->ScrollRectController->CenterItemIndex(static_cast<int>(i) + 1, true, true);
            }
            return Utils::NextFrame(PASS_FIRST_ANIM_FRAMES);
        })
        .Done([self, plan, i] {
            if (FarmerPassWindow* window = self.Get()) {
                window->AnimRow(plan, i);
            }
        });
}

// A bar has two halves meeting at the row's own threshold, each reaching to the midpoint towards
// its neighbour, and a full half counts as 1. With needs 10, 20, 30 and 18 tokens, row 1 has a
// left half of length 5 starting at 15, of which 3 is covered. The first row has no neighbour
// before it, so its left half covers the whole way from 0.
void FarmerPassWindow::AnimRow(const std::shared_ptr<AnimPlan>& plan, std::size_t i)
{
    const auto& now = plan->nowThresholds;
    const auto need = [&now](std::size_t k) { return static_cast<float>(now[k]->NeedTokens); };
    const float was = static_cast<float>(plan->was);
    const float held = static_cast<float>(plan->now);
    const float prev = i > 0 ? need(i - 1) : 0.0f;
    const float half = i > 0 ? (need(i) - prev) / 2 : need(i);
    const auto leftShare = [&](float count) {
        return i > 0 ? FarmerPassItemView::HalfBarShare(count - prev - half, half) : FarmerPassItemView::HalfBarShare(count, need(0));
    };
    const float fromLeft = plan->wasThresholds.size() < i ? 0.0f : leftShare(was);
    const float toLeft = leftShare(held);
    const auto next = offer != nullptr ? offer->GetThresholdAtIndex(static_cast<int>(i) + 1) : nullptr;
    // Reads next without a check, so it may be called only where next is known to be set.
    const auto rightShare = [&](float count) {
        return FarmerPassItemView::HalfBarShare(count - need(i), (static_cast<float>(next->NeedTokens) - need(i)) / 2);
    };
    float toRight = 1.0f;
    // Rows further from the end have a reached threshold after them, so their right half ends
    // full. The last two are worked out from the count; with no next threshold the right half
    // simply follows the left.
    if (i + 2 >= now.size()) {
        toRight = next != nullptr ? rightShare(held) : (toLeft == 1.0f ? 1.0f : 0.0f);
    }
    const float fromRight = next != nullptr ? rightShare(was) : (was < need(i) ? 0.0f : 1.0f);
    const float from = fromLeft + fromRight;
    const float to = toLeft + toRight;
    // A row whose bar does not move is not scrolled to, so the track does not wander over
    // unchanged rows.
    if (from != to && ScrollRectController) {
        ScrollRectController->CenterItemIndex(static_cast<int>(i) + 1, false, true);
    }
    engine::Handle<FarmerPassWindow> self(this);
    AnimateRow(static_cast<int>(i), from, to).Done([self, plan, i] {
        if (FarmerPassWindow* window = self.Get()) {
            window->AnimStep(plan, i + 1);
        }
    });
}

// Rows are found by Id, which is the index plus 1. If no view exists for the row, the promise is
// already resolved and the run carries on with the next one.
engine::Promise<void> FarmerPassWindow::AnimateRow(int index, float from, float to)
{
    for (FarmerPassItemView* view : ScrollItems()) {
        if (view->Threshold() != nullptr && view->Threshold()->Id == index + 1) {
            return view->MakeAnim(from, to);
        }
    }
    return engine::Promise<void>::Resolved();
}

void FarmerPassWindow::FinishAnim(const std::shared_ptr<AnimPlan>& plan)
{
    _isAnim = false;
    if (offer != nullptr) {
        offer->wasLastAnimTokens = UserOfferFarmerPass::TokenCount();
    }
    // Unlocking comes before the promise is resolved, so whoever waits on it finds the window free
    // to use and to close.
    Unlock();
    if (plan->done.IsPending()) {
        plan->done.Resolve();
    }
}

// --- Taking and closing

engine::Promise<void> FarmerPassWindow::onOkClick(bool close)
{
    // With nothing to take the button just closes the window.
    if (!canOpen) {
        Close();
        return engine::Promise<void>::Resolved();
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundGetPrize();
    }
    // The take starts before Close, so the alarm check made there comes after it. The promise
    // belongs to the take and not to the window, and can be waited on after closing.
    engine::Promise<void> taken = UserOfferFarmerPass::OpenAndDropAllCurrentThresholds(close);
    Close();
    return taken;
}

void FarmerPassWindow::Close()
{
    // While closing is barred, or on a second call, only the base class acts. The teardown below
    // therefore runs at most once, and not in the middle of the bars.
    if (!CanClose.Value() || _closed) {
        AbstractWindow::Close();
        return;
    }
    _closed = true;
    _itemsListener.Dispose();
    tween.Kill();
    if (offer != nullptr) {
        offer->CheckAlarmThresholds();
    }
    AbstractWindow::Close();
    _isAtFarmerPass = false;
    if (MapBase* map = Game::Map()) {
        map->SetDefaultMusic();
    }
}

void FarmerPassWindow::OnDestroy()
{
    // Close leaves the timer running, so it is stopped here, at the end of the window's life.
    TimerListener.Dispose();
    _itemsListener.Dispose();
    tween.Kill();
    // A window that closed properly has already cleared the flag, and its lock was released by
    // Unlock. Leaving both alone here means its late destruction cannot undo those of a newer
    // window.
    if (!_closed) {
        _isAtFarmerPass = false;
        // A window destroyed mid-animation must not leave the input locked.
        SetLocked(LOCK_KEY, false);
    }
    AbstractWindow::OnDestroy();
}
