/*
 * Runs a 2048 game on the party's saloon model inside a window. OnAwake finds the nodes, then Init
 * takes the party, subscribes to the model, fills counters and panels and hands the board its
 * callbacks. A swipe goes to the board, which reports a new layout to DoMove for saving and the
 * end of a game to OnGameEnd. EndOfGame blocks play until moves arrive again, and WaitPromise
 * holds back plug and field updates until the end window and the reward flight are over. Close and
 * OnDestroy both drop the listeners and the input lock.
 */
#include "UI/Screens/Party/BeautySalonWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Party/PartyTutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/IconPlacer.h"
#include "UI/OffersController.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Field.h"
#include "UI/Screens/Party/BeautySalonLayout.h"
#include "UI/Screens/Party/BeautySalonWindowWaitPlug.h"
#include "UI/Screens/Party/BeautySaloonAnimTutorWindow.h"
#include "UI/Screens/Party/BeautySaloonBuyStepsWindow.h"
#include "UI/Screens/Party/BeautySaloonEndWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/BeautySaloon.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/GestureController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float SALON_HINT_PIVOT_X = 0.5f;
// A pivot below zero lies outside the bubble, a quarter of its height past the edge, which leaves
// a gap between the bubble and the point it is shown at.
constexpr float SALON_HINT_PIVOT_Y = -0.25f;

// The help pages: a picture of the party's content folder and its text.
constexpr std::pair<const char*, const char*> SALON_HELP_PAGES[] = {{"tutors/bs/Tutorial_1", "bs_info_1"},
    {"tutors/bs/Tutorial_2", "bs_info_2"}, {"tutors/bs/Tutorial_3", "bs_info_3"}, {"tutors/bs/Tutorial_4", "bs_info_4"}};

} // namespace

// The cast gives null both when there is no party and when the running one is of another kind. The
// callback holds its own reference to the party, so the party outlives the opening of the window
// until Init takes it over.
BeautySalonWindow* BeautySalonWindow::Of()
{
    auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    WindowsController* windows = Game::Windows();
    if (party == nullptr || windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<BeautySalonWindow>(false, [party](BeautySalonWindow& window) { window.Init(party); }, true);
}

BeautySalonWindow::BeautySalonWindow() = default;

BeautySalonWindow::~BeautySalonWindow() = default;

// Any node may be missing from the layout: its member then stays null or empty, and the methods
// below test for that before use. Templates are bound here as ordinary counters and are hidden
// later, once copies stand in their place.
void BeautySalonWindow::OnAwake()
{
    WindowLayout::AddCloser(*this);
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    panelTitle = WindowLayout::TextAt(root, "panelTitle");
    infoButton = WindowLayout::BasicButtonAt(root, "infoButton");
    playField = BeautySalonLayout::Field(root, "playField");
    couponCounter = BeautySalonLayout::Counter(root, "couponCounter");
    moveCounter = BeautySalonLayout::Counter(root, "moveCounter");
    boxOutline = WindowLayout::ImageAt(root, "boxOutline");
    // Direct children that carry an Image are collected; the others are passed over.
    if (engine::GameObject* images = WindowLayout::Node(root, "RewardboxImages")) {
        for (engine::GameObject* image : images->Children()) {
            if (auto* picture = image->GetComponent<engine::Image>()) {
                RewardboxImages.emplace_back(picture);
            }
        }
    }
    helpRewardBtn = WindowLayout::BasicButtonAt(root, "helpRewardBtn");
    rewardTemplate = BeautySalonLayout::Counter(root, "rewardTemplate");
    cellRewardTemplate = BeautySalonLayout::Counter(root, "cellRewardTemplate");
    // The plug component sits on the plug's own node, but its parts are looked up from the
    // window's root, so they need not lie below that node.
    if (engine::GameObject* plug = WindowLayout::Node(root, "waitPlug")) {
        waitPlug = &plug->AddComponent<BeautySalonWindowWaitPlug>();
        waitPlug->waitPlug = plug;
        waitPlug->waitBoard = WindowLayout::Node(root, "waitBoard");
        waitPlug->waitTitle = WindowLayout::TextAt(root, "waitTitle");
        waitPlug->waitTime = WindowLayout::TextAt(root, "waitTime");
        waitPlug->waitTitleBig = WindowLayout::TextAt(root, "waitTitleBig");
        waitPlug->speedupButton = WindowLayout::IconButtonAt(root, "speedupButton");
    }
}

// Without a saloon nothing is subscribed or filled, and the setup methods called from here rely on
// that: several of them use Saloon() without a test of their own. Calling them before Init, or
// with a party that has no saloon, would dereference null.
void BeautySalonWindow::Init(std::shared_ptr<UserStoryOfferPartyHawaii> party)
{
    Party = std::move(party);
    BeautySaloon* saloon = Saloon();
    if (saloon == nullptr) {
        return;
    }
    if (infoButton != nullptr) {
        _subscriptions.Add(infoButton->onClick().Subscribe([this](engine::Unit) { OnInfoClick(); }));
    }
    if (waitPlug != nullptr) {
        waitPlug->Init(this, Party->BeautySaloon);
    }
    gestureController = std::make_unique<GestureController>(SWIPE_THRESHOLD, true);
    _subscriptions.Add(gestureController->SwipeEvent.Subscribe([this](const GestureEventArgs& args) { OnSwipe(args); }));
    _subscriptions.Add(saloon->RewardUpdated.Subscribe([this] { OnRewardUpdated(); }));
    _subscriptions.Add(Party->TimerEnd.Subscribe([this] { Party_TimerEnd(); }));
    LoadRewardBoxPictures();
    // Taken before the setup but acted on at the very end, because the board needs its field and
    // its callbacks from SetupBoard before it can report an ended game.
    const bool needEndGame = NeedEndGame();
    SetupTexts();
    SetupCounters();
    UpdatePanels();
    UpdatePlugPromise();
    SetupBoard();
    // The tutorial opens when a move can be made at once, not over a plug or a finished game.
    if (BeautySaloonAnimTutorWindow::NeedTutor() && CanPlay() && !NeedEndGame()) {
        BeautySaloonAnimTutorWindow::Of();
    }
    SetupRewardHint();
    if (needEndGame && playField != nullptr) {
        playField->CheckForGameEnd();
    }
}

void BeautySalonWindow::SetupTexts()
{
    WindowLayout::SetText(title, Utils::Localize("beauty_saloon_title"));
    WindowLayout::SetText(panelTitle, Utils::Localize("beauty_saloon_panel_title"));
}

// The subscriptions belong to _subscriptions, so the counters stop following the model once
// RemoveListeners has run. The item's picture is set once; later changes touch the number alone.
void BeautySalonWindow::SetupCounters()
{
    BeautySaloon* saloon = Saloon();
    if (moveCounter != nullptr && saloon->MoveItem() != nullptr) {
        moveCounter->SetItem(saloon->MoveItem()).Done();
    }
    if (const auto moves = saloon->MoveCount()) {
        _subscriptions.Add(moves->Subscribe([this](int count) {
            if (moveCounter != nullptr) {
                // Moves that can't be used now, for example during a wait, are shown as 0.
                moveCounter->SetCount(CanPlay() ? count : 0);
            }
            // Moves arriving after a finished game open the next one: EndOfGame goes back to false
            // here and nowhere else in this class.
            if (count > 0) {
                EndOfGame = false;
            }
        }));
    }
    // Static data, items and user are each tested, so the coupon counter simply stays unfilled
    // when one of them is absent.
    const auto coupon = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->PartyCoupon() : nullptr;
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (couponCounter != nullptr && coupon != nullptr && items != nullptr) {
        couponCounter->SetItem(coupon).Done();
        _subscriptions.Add(items->GetReactiveProperty(*coupon)->Subscribe([this](int count) {
            if (couponCounter != nullptr) {
                couponCounter->SetCount(count);
            }
        }));
    }
}

void BeautySalonWindow::UpdateMoveCounter()
{
    if (moveCounter != nullptr && Saloon() != nullptr) {
        moveCounter->SetCount(CanPlay() ? Saloon()->Moves() : 0);
    }
}

// Rebuilds the reward counters from the model and runs again on each RewardUpdated. The highest
// kind is kept out of the row and shown through its own template instead. Old copies are destroyed
// before new ones are made, otherwise they would pile up on the same places.
void BeautySalonWindow::UpdatePanels()
{
    DestroyCounters(CellRewardItems);
    BeautySaloon* saloon = Saloon();
    const auto& kinds = saloon->GetAllCells();
    if (kinds.empty()) {
        return;
    }
    std::shared_ptr<Cell> maxKind;
    for (const auto& kind : kinds) {
        if (kind->IsMax()) {
            maxKind = kind;
            continue;
        }
        if (cellRewardTemplate == nullptr) {
            continue;
        }
        // The number of copies made so far is the next place: the first copy covers the template,
        // the second stands one step to its right, and so on. A skipped kind therefore leaves no
        // gap in the row.
        ItemCountView* copy = BeautySalonLayout::CopyBeside(*cellRewardTemplate, static_cast<int>(CellRewardItems.size()));
        if (copy == nullptr) {
            continue;
        }
        if (engine::Image* tile = BeautySalonLayout::TilePicture(*copy)) {
            IconPlacer::LoadFromAssets(tile, kind->Icon()).Done();
            // "value" is a sibling of the picture, so the search starts from the picture's parent,
            // the tile.
            WindowLayout::SetText(
                WindowLayout::TextAt(*tile->GetGameObject().Parent(), "value"), BeautySalonLayout::TileNumber(kind->Id()));
        }
        const auto reward = kind->Reward();
        // Just the first item of a reward is shown; a kind without a reward keeps its counter,
        // with an empty item.
        copy->SetItemCount(reward.empty() ? std::nullopt : std::optional(reward.front())).Done();
        CellRewardItems.push_back(copy);
    }
    // The first copy lies exactly on the template, so both would be visible if it stayed active.
    // Copies can still be made from it while it is hidden, since CopyBeside activates each copy
    // itself.
    if (cellRewardTemplate != nullptr) {
        cellRewardTemplate->GetGameObject().SetActive(false);
    }
    const auto maxReward = maxKind != nullptr ? maxKind->Reward() : std::vector<ItemCount>{};
    if (maxReward.empty() || rewardTemplate == nullptr) {
        return;
    }
    DestroyCounters(RewardItems);
    if (ItemCountView* copy = BeautySalonLayout::CopyBeside(*rewardTemplate, 0)) {
        copy->SetItemCount(maxReward.front()).Done();
        RewardItems.push_back(copy);
    }
    rewardTemplate->GetGameObject().SetActive(false);
}

// Runs at once when no game end is under way, otherwise after the end window and the flight. The
// handle covers a window destroyed during that wait.
void BeautySalonWindow::UpdatePlugPromise()
{
    engine::Handle<BeautySalonWindow> self(this);
    WaitPromiseSafe().Done([self] {
        if (self) {
            self->UpdatePlug();
        }
    });
}

// The plug shows when play is blocked for a reason other than a game that still has to be ended.
// With moves left and a wait time of 30, CanPlay and NeedEndGame are both false and it turns on;
// at wait time 0 with no request pending CanPlay is true and it turns off.
void BeautySalonWindow::UpdatePlug()
{
    if (waitPlug != nullptr) {
        waitPlug->Turn(!NeedEndGame() && !CanPlay());
    }
}

// Waits for the end-of-game chain first, because clearing the board earlier would remove tiles
// that the reward flight still uses.
void BeautySalonWindow::ReloadField()
{
    engine::Handle<BeautySalonWindow> self(this);
    WaitPromiseSafe().Done([self] {
        BeautySalonWindow* window = self.Get();
        if (window == nullptr || window->playField == nullptr || window->Saloon() == nullptr) {
            return;
        }
        BeautySaloon* saloon = window->Saloon();
        window->playField->ClearPlayField();
        // The vertical size goes first, as in SetupBoard; swapped arguments would show just on a
        // board that isn't square.
        window->playField->InitField(saloon->SizeY(), saloon->SizeX(), [saloon] { return saloon->GetField(); });
    });
}

void BeautySalonWindow::DoMove(const std::vector<std::shared_ptr<ICell>>& cells)
{
    if (BeautySaloon* saloon = Saloon()) {
        saloon->SaveField(cells);
    }
}

// The window must also be the controller's current screen, so a swipe made over another screen on
// top of it doesn't move the board.
void BeautySalonWindow::OnSwipe(const GestureEventArgs& args)
{
    if (!CanPlay() || playField == nullptr || !Controller || Controller->CurrentScreen.Value().Get() != this) {
        return;
    }
    switch (args.Direction) {
    case GestureEventArgs::SwipeDirection::Up:
        playField->MoveUp();
        break;
    case GestureEventArgs::SwipeDirection::Down:
        playField->MoveDown();
        break;
    case GestureEventArgs::SwipeDirection::Left:
        playField->MoveLeft();
        break;
    case GestureEventArgs::SwipeDirection::Right:
        playField->MoveRight();
        break;
    }
}

// Called by the board. With moves left the game ends directly; with none, the player is first
// offered more, and a purchase leaves the current game running. The animations are passed on
// unstarted, since they must wait for the end window.
void BeautySalonWindow::OnGameEnd(RewardFunction animationsPromise)
{
    BeautySaloon* saloon = Saloon();
    if (saloon == nullptr) {
        return;
    }
    if (saloon->CanMove()) {
        OnGameEndInner(std::move(animationsPromise));
        return;
    }
    engine::Handle<BeautySalonWindow> self(this);
    BeautySaloonBuyStepsWindow::Of(Party->BeautySaloon).Done([self, animationsPromise](bool bought) {
        if (!bought && self) {
            self->OnGameEndInner(animationsPromise);
        }
    });
}

// Ends the game in the model at once, then shows it in order: end window, its closing, the reward
// flight, the plug. The new chain is appended to the previous WaitPromise, so two endings can't
// overlap on screen.
void BeautySalonWindow::OnGameEndInner(RewardFunction animationsPromise)
{
    BeautySaloon* saloon = Saloon();
    if (saloon == nullptr) {
        return;
    }
    // From here CanPlay and NeedEndGame both answer false, which stops swipes and a second ending.
    EndOfGame = true;
    // The flag and the rewards are read before EndSaloonGame, so the end window describes the game
    // just finished whatever that call changes in the saloon.
    const bool noMove = !saloon->CanMove();
    const std::vector<ItemCount> reward = saloon->GetFieldRewards();
    saloon->EndSaloonGame();
    engine::Handle<BeautySalonWindow> self(this);
    WaitPromise = WaitPromiseSafe()
                      .Then([noMove, reward] {
                          BeautySaloonEndWindow* window = BeautySaloonEndWindow::Of(noMove, reward);
                          // If the end window doesn't open there is nothing to wait for, and the
                          // chain goes straight on to the flight.
                          return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
                      })
                      .Then([self, animationsPromise] {
                          // The flight runs on the board, which goes with the window.
                          if (!self || !animationsPromise) {
                              return engine::Promise<void>::Resolved();
                          }
                          // Locked this late on purpose: the player needs input to close the end
                          // window before it.
                          if (Game::Locker != nullptr) {
                              Game::Locker->Lock(WINDOW_LOCK);
                          }
                          return animationsPromise();
                      })
                      .Finally([self] {
                          // A failed flight or a closed window leaves no input locked.
                          if (Game::Locker != nullptr && Game::Locker->IsLockedByKey(WINDOW_LOCK)) {
                              Game::Locker->Unlock(WINDOW_LOCK);
                          }
                          if (self) {
                              self->UpdatePlug();
                          }
                      });
}

// The pictures are resolved to paths through the party, while the texts are handed over as keys.
// Without a tutor the help opens with an empty icon and name.
void BeautySalonWindow::OnInfoClick()
{
    if (Party == nullptr) {
        return;
    }
    const PartyTutor* tutor = Party->Tutor.get();
    std::vector<CarouselHelpWindow::Page> pages;
    for (const auto& [picture, text] : SALON_HELP_PAGES) {
        pages.emplace_back(Party->GetFilePath(picture), text);
    }
    CarouselHelpWindow::Of(tutor != nullptr ? tutor->TutorPersIcon() : std::string(), pages,
        tutor != nullptr ? Utils::Localize(tutor->PERS_NAME()) : std::string());
}

// A refused close changes nothing, as the test comes before any clean-up. The end of the party's
// timer arrives here too.
void BeautySalonWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    if (boxOutline.Get() != nullptr) {
        engine::Handle<engine::Image> outline = boxOutline;
        // The outline is made fully opaque first, so the fade starts from 1 whatever alpha it had.
        // The tween works through a copied handle and is linked to the outline's object, not to
        // this window's members.
        outline->SetColor({outline->GetColor().r, outline->GetColor().g, outline->GetColor().b, 1});
        _outlineFade = engine::Tween::To([outline] { return outline ? outline->GetColor().a : 0.0f; },
            [outline](float alpha) {
                if (outline) {
                    engine::Color color = outline->GetColor();
                    color.a = alpha;
                    outline->SetColor(color);
                }
            },
            0.0f, HIDE_OUTLINE_TIME)
                           .SetLink(outline->GetGameObject().LifeToken());
    }
    RemoveListeners();
    ReleaseLock();
    AbstractWindow::Close();
}

// Differs from NeedEndGame just in CanMove: the two are never true together, and both are false
// during a wait, during a request and after an ended game.
bool BeautySalonWindow::CanPlay() const
{
    const BeautySaloon* saloon = Saloon();
    return saloon != nullptr && !EndOfGame && saloon->CanMove() && saloon->WaitTimeLeft() == 0 && !saloon->WaitingForRequest;
}

bool BeautySalonWindow::NeedEndGame() const
{
    const BeautySaloon* saloon = Saloon();
    return saloon != nullptr && !EndOfGame && !saloon->CanMove() && saloon->WaitTimeLeft() == 0
        && !saloon->WaitingForRequest;
}

// Gives callers one path for both cases: before the first game end there is no promise yet, and a
// resolved one stands in for it.
engine::Promise<void> BeautySalonWindow::WaitPromiseSafe() const
{
    return WaitPromise ? *WaitPromise : engine::Promise<void>::Resolved();
}

BeautySaloon* BeautySalonWindow::Saloon() const { return Party != nullptr ? Party->BeautySaloon.get() : nullptr; }

// Repeats the clean-up of Close for a window destroyed without it. After Close the subscriptions
// are already empty and the lock is already released.
void BeautySalonWindow::OnDestroy()
{
    RemoveListeners();
    ReleaseLock();
    AbstractWindow::OnDestroy();
}

void BeautySalonWindow::SetupBoard()
{
    BeautySaloon* saloon = Saloon();
    if (playField == nullptr) {
        return;
    }
    // The callbacks hold the saloon as a raw pointer, which relies on Party, held by this window,
    // keeping its saloon for as long as the board may call them.
    playField->InitField(saloon->SizeY(), saloon->SizeX(), [saloon] { return saloon->GetField(); });
    playField->SetupActions([saloon] { return std::static_pointer_cast<ICell>(saloon->GetNextCell()); },
        [saloon](std::int32_t id) { return std::static_pointer_cast<ICell>(saloon->GetCellById(id, std::nullopt)); },
        [this](Play2048Field::Layout cells) { DoMove(cells); },
        [this](Play2048Field::RewardFunction animations) { OnGameEnd(std::move(animations)); },
        [saloon] { return saloon->Moves() == 0; });
    playField->DropTarget = couponCounter != nullptr ? &couponCounter->GetTransform() : nullptr;
}

void BeautySalonWindow::SetupRewardHint()
{
    if (helpRewardBtn == nullptr) {
        return;
    }
    HintBuilder::SetupHintShower<HintDisplayClickWithDelayHide, TextHintBubble>("TextHintBubble",
        helpRewardBtn->GetGameObject(),
        [](TextHintBubble& hint) { hint.SetData({std::string(), Utils::Localize("party_bs_reward_hint")}); })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(SALON_HINT_PIVOT_X, SALON_HINT_PIVOT_Y);
}

void BeautySalonWindow::LoadRewardBoxPictures()
{
    const auto& kinds = Saloon()->GetAllCells();
    // A set of kinds without a highest one leaves the box pictures as the layout has them.
    const auto maxKind = std::find_if(kinds.begin(), kinds.end(), [](const auto& kind) { return kind->IsMax(); });
    if (maxKind == kinds.end()) {
        return;
    }
    // Without art the box still shows which tile earns its reward.
    for (const auto& image : RewardboxImages) {
        if (image.Get() != nullptr) {
            IconPlacer::LoadOrStandIn(image.Get(), (*maxKind)->Icon(), BeautySalonLayout::TileStandIn((*maxKind)->Id())).Done();
        }
    }
}

// Clearing the list belongs to the destruction: the pointers are plain, so entries left behind
// would refer to destroyed counters. The templates are never in these lists and survive.
void BeautySalonWindow::DestroyCounters(std::vector<ItemCountView*>& counters)
{
    for (ItemCountView* counter : counters) {
        engine::Object::Destroy(&counter->GetGameObject());
    }
    counters.clear();
}

// Tests the key first, so it can be called at any time, including when no flight was running. It
// matters when the window goes away during a flight, as input would otherwise stay locked until
// the chain finishes.
void BeautySalonWindow::ReleaseLock()
{
    if (Game::Locker != nullptr && Game::Locker->IsLockedByKey(WINDOW_LOCK)) {
        Game::Locker->Unlock(WINDOW_LOCK);
    }
}

// Clearing the subscriptions matters most for the party and the saloon: their callbacks capture
// this window as a plain pointer, and both can outlive it.
void BeautySalonWindow::RemoveListeners()
{
    _subscriptions.Clear();
    if (gestureController != nullptr) {
        gestureController->Dispose();
    }
}
