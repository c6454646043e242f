/*
 * Opens the estate orders window, draws it from the user's orders and plays the hand-in of a
 * finished order. Of() runs Init() before the window is passed on. From then on the estate and
 * advert events, like the answers to the player's clicks, lead to Redraw(), which repaints
 * everything from `orders`. The scene is handled through handles that are tested before use, so a
 * template that lacks a node loses that part only. Once the opening scale is done,
 * OnScaleComplete() may start ShowAnim(), which chains the requests, the stars, the bar and the
 * houses as promises. While it runs, `animationProcess` turns Redraw() away and `state` holds the
 * score that the bar counts from.
 */
#include "UI/Screens/Helicopter/OrdersHelicopterWindow.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Helicopter/OrdersHelicopterBuyItem.h"
#include "UI/Screens/Helicopter/OrdersHelicopterHelpWindow.h"
#include "UI/Screens/Helicopter/OrdersHelicopterItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/EstateOrders/UserEstateBuyData.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The colour of the pilot's portrait while it has no art.
constexpr const char* PILOT_KIND = "pilot";
// Times here are in seconds.
constexpr float HelicopterHeaderFade = 0.5f;
constexpr float HelicopterFlightTime = 1.0f;
// Shorter than a flight, so several icons are in the air at once: with 0.15 between launches and a
// flight of 1.0, the second leaves long before the first lands.
constexpr float HelicopterFlightStep = 0.15f;
// Only the stars wait before the first launch; the houses start at once.
constexpr float HelicopterStarsDelay = 0.5f;
constexpr float HelicopterBarTime = 1.0f;
// Has to stay above the limit tested in ShowHelpOnFirstVisit(), or the help would come back on
// later visits.
constexpr int HelicopterTutorShown = 2;

void SetHelicopterLabel(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

void PlayHelicopterSound(const std::string& name)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(name);
    }
}

// A missing node leaves all four handles empty; RedrawHeader() tests the two roots before it fades
// them.
OrdersHelicopterTopContainer BindHelicopterTop(const engine::GameObject& root, std::string_view name)
{
    OrdersHelicopterTopContainer top;
    if (engine::GameObject* node = TrainLayout::Node(root, name)) {
        top.root = node;
        top.title = TrainLayout::Text(*node, "title");
        top.left = TrainLayout::Text(*node, "left");
        top.count = TrainLayout::Text(*node, "count");
    }
    return top;
}

// Adds a T to each child of the named node and keeps the order of the children. That order is the
// slot numbering: index 0 is slot 1, which Init() and SlotPosition() count on.
template <typename T>
std::vector<engine::Handle<T>> BindHelicopterSlots(const engine::GameObject& root, std::string_view name)
{
    std::vector<engine::Handle<T>> slots;
    for (engine::GameObject* child : TrainLayout::Children(root, name)) {
        slots.emplace_back(&child->AddComponent<T>());
    }
    return slots;
}

// A missing image gives the origin, so a flight towards it still runs and its promise still
// resolves.
engine::Vector3 HelicopterPositionOf(const engine::Handle<engine::Image>& image)
{
    return image ? image->GetTransform().Position() : engine::Vector3{0, 0, 0};
}

} // namespace

// Without a windows controller the promise is already resolved with null, so callers have to test
// the window they get.
engine::Promise<OrdersHelicopterWindow*> OrdersHelicopterWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : engine::Promise<OrdersHelicopterWindow*>::Resolved(nullptr);
}

engine::Promise<OrdersHelicopterWindow*> OrdersHelicopterWindow::Of(WindowsController& windows)
{
    return windows
        .ScreenChangeAsync<OrdersHelicopterWindow>(true,
            [](OrdersHelicopterWindow& window) {
                // Done inside the screen change, so the window is filled in before the Then()
                // below sees it.
                window.Init();
                return engine::Promise<void>::Resolved();
            })
        .Then([](OrdersHelicopterWindow* window) {
            if (window != nullptr) {
                window->ShowHelpOnFirstVisit();
            }
            return window;
        });
}

// Once the window is up, so that the help lies over it and the back key closes the help first.
void OrdersHelicopterWindow::ShowHelpOnFirstVisit()
{
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Values up to 1 count as not yet shown. The mark is set as soon as the help is asked for,
    // without waiting for the player to close it.
    if (settings != nullptr && settings->EstateHelicopterTutor() <= 1) {
        OrdersHelicopterHelpWindow::Of().Done();
        settings->SetEstateHelicopterTutor(HelicopterTutorShown);
    }
}

float OrdersHelicopterWindow::Share(int part, int whole)
{
    // Cast before dividing, as whole numbers would cut 3 of 4 down to 0 instead of 0.75. The
    // result has no upper limit: 11 of 10 gives 1.1.
    return whole < 1 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

// Gives the control point of a flight's curve. The offset is a plain distance in the units of the
// positions, not a share of the line's length. From (0, 0) to (10, 0) with distance 0.5 and a
// drawn offset of 0.6, the point is (5, 0.6) for an even side draw and (5, -0.6) for an odd one.
engine::Vector3 OrdersHelicopterWindow::GetCurvePoint(engine::Vector3 start, engine::Vector3 end, float distance,
    float minOffset, float maxOffset, const RandomSource& random)
{
    const RandomSource draw = random ? random : RandomSource([](float from, float to) { return engine::Random::Range(from, to); });
    // The side is drawn first and the offset second; a source set from outside has to supply its
    // values in that order.
    const auto side_draw = static_cast<int>(draw(0.0f, 100.0f));
    const engine::Vector3 direction = end - start;
    const float along = std::clamp(distance, 0.0f, 1.0f);
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // Start and end in nearly the same place have no direction. A zero unit avoids the division by
    // almost nothing, and the offset then has no effect.
    const engine::Vector3 unit = length <= 0.00001f ? engine::Vector3{0, 0, 0} : direction * (1.0f / length);
    // A quarter turn about the screen's forward axis: 270 degrees for an odd draw, 90 for an even one.
    const engine::Vector3 side = side_draw % 2 != 0 ? engine::Vector3{unit.y, -unit.x, unit.z} : engine::Vector3{-unit.y, unit.x, unit.z};
    const float offset = draw(minOffset, maxOffset);
    return start + direction * along + side * offset;
}

void OrdersHelicopterWindow::OnAwake() { Bind(); }

// Looks up the template's nodes by name and adds the components that the slots and buttons need.
// It has to run before Init(), which reads these handles.
void OrdersHelicopterWindow::Bind()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    pers = TrainLayout::Image(root, "pers");
    if (engine::GameObject* node = TrainLayout::Node(root, "btnHelp")) {
        btnHelp = &node->AddComponent<BasicButton>();
    }
    curImage = TrainLayout::Image(root, "curImage");
    curStarImage = TrainLayout::Image(root, "curStarImage");
    curHouseImage = TrainLayout::Image(root, "curHouseImage");
    scoreHouseImage = TrainLayout::Image(root, "scoreHouseImage");
    curCount = TrainLayout::Text(root, "curCount");
    activeContainer = BindHelicopterTop(root, "activeContainer");
    inActiveContainer = BindHelicopterTop(root, "inActiveContainer");
    buyContainer = TrainLayout::Node(root, "buyContainer");
    buyItems = BindHelicopterSlots<OrdersHelicopterBuyItem>(root, "buyContainer");
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    items = BindHelicopterSlots<OrdersHelicopterItem>(root, "itemsContainer");
    // Created even if its node is missing, so later code tests both the pointer and the handles
    // inside it.
    progressContainer = std::make_unique<OrdersHelicopterProgressContainer>();
    progressContainer->Bind(TrainLayout::Node(root, "progressContainer"));
    if (engine::GameObject* close = TrainLayout::Node(root, "closeButton")) {
        // Subscribed here and not in Init(), so the close button does not depend on the user's
        // orders being there.
        _clicks.Add(close->AddComponent<BasicButton>().onClick().Subscribe([this](engine::Unit) { Close(); }));
    }
}

// Meant to run once per window, since a second call would subscribe the help button again. The
// texts and the portrait are set before the test of `orders`, so a window without orders still
// shows its labels but draws no slots and hears no events.
void OrdersHelicopterWindow::Init()
{
    PlayHelicopterSound("airplane_click");
    orders = Game::User != nullptr ? Game::User->EstateOrders : nullptr;
    SetHelicopterLabel(title, Utils::Localize("helicopter_title"));
    SetHelicopterLabel(activeContainer.title, Utils::Localize("helicopter_desc"));
    SetHelicopterLabel(activeContainer.left, Utils::Localize("helicopter_left"));
    SetHelicopterLabel(inActiveContainer.title, Utils::Localize("helicopter_next_desc"));
    SetHelicopterLabel(inActiveContainer.left, Utils::Localize("helicopter_next_left"));
    if (pers) {
        IconPlacer::LoadOrStandIn(pers.Get(), std::string(PATH) + "/es_orders_polar",
            IconStandIn::PortraitOf(PILOT_KIND, Utils::Localize("orders_helicopter_help_pilot"), "es_orders_polar"))
            .Done();
    }
    if (btnHelp) {
        _clicks.Add(btnHelp->onClick().Subscribe([](engine::Unit) { OrdersHelicopterHelpWindow::Of().Done(); }));
    }
    if (orders == nullptr) {
        return;
    }
    Draw();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // Slots count from 1, the vectors from 0. The size test lets a template with fewer than
        // SLOTS children pass.
        const auto at = static_cast<std::size_t>(slot - 1);
        if (at < items.size() && items[at]) {
            items[at]->Draw(slot, this);
            // True marks the first drawing; RedrawItems() passes false for the later ones.
            items[at]->CheckStateAndRedraw(true);
        }
        if (at < buyItems.size() && buyItems[at]) {
            buyItems[at]->Draw(slot, this);
        }
    }
    // The order slots and the offers share the window: the first show while the series is active,
    // the second while it is not. RedrawItems() keeps the same rule.
    if (itemsContainer) {
        itemsContainer->SetActive(orders->IsActive());
    }
    if (buyContainer) {
        buyContainer->SetActive(!orders->IsActive());
    }
    // Last, once the slots have been given their number and owner, as the handlers redraw those
    // slots.
    Listen();
}

void OrdersHelicopterWindow::Listen()
{
    _listening = true;
    EventController::AddListener(
        EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(this, [this](const auto&) { Redraw(); }));
    EventController::AddListener(
        EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(this, [this](const auto&) { Redraw(); }));
    EventController::AddListener(
        EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, [this](const auto&) { Redraw(); }));
}

// Called from both Close() and OnDestroy(); the flag makes the second call do nothing, and also
// covers a window that never began to listen.
void OrdersHelicopterWindow::StopListening()
{
    if (!_listening) {
        return;
    }
    _listening = false;
    // The delegates carry no handler, so the removal relies on a listener being found by its event
    // type and owner.
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(this, nullptr));
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(this, nullptr));
    EventController::RemoveListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, nullptr));
}

void OrdersHelicopterWindow::Draw()
{
    RedrawHeader();
    RedrawProgressBar();
    RedrawCurrent();
}

// The common answer to events and finished requests. It does nothing during the hand-in, whose own
// requests change `orders`: a redraw then would show the final score before the stars have landed.
// ShowAnim() makes up for the skipped redraws with one at its end.
void OrdersHelicopterWindow::Redraw()
{
    if (animationProcess || orders == nullptr) {
        return;
    }
    timer.Dispose();
    Draw();
    RedrawItems();
}

// Fades in the header that fits the series and fades out the other, then shows either the flights,
// such as "2/5", or a countdown to the free series.
void OrdersHelicopterWindow::RedrawHeader()
{
    if (orders == nullptr || !activeContainer.root || !inActiveContainer.root) {
        return;
    }
    const bool active = orders->IsActive();
    Utils::FadeAndDisable(*activeContainer.root, active, HelicopterHeaderFade).Done();
    Utils::FadeAndDisable(*inActiveContainer.root, !active, HelicopterHeaderFade).Done();
    // Needed here as well as in Redraw(), because DropStars() calls this method directly and a
    // running countdown must not be doubled.
    timer.Dispose();
    if (active) {
        SetHelicopterLabel(activeContainer.count,
            std::to_string(orders->FlightsLeft) + "/" + std::to_string(orders->FlightsTotal));
        return;
    }
    DrawTimeToFree();
    // Tested after the first drawing: if the series is already due, DrawTimeToFree() has dealt
    // with it and no ticking is needed.
    if (!orders->NeedGenerateFreeOrders()) {
        timer = Utils::ForEachSecond([this] { DrawTimeToFree(); });
    }
}

// Runs once from RedrawHeader() and then every second. When the time is up it stops its own
// ticking before it asks for the new series.
void OrdersHelicopterWindow::DrawTimeToFree()
{
    SetHelicopterLabel(inActiveContainer.count, TextFormatting::GetNumericTime(orders->TimeToFree(), true, true));
    if (orders->NeedGenerateFreeOrders()) {
        timer.Dispose();
        RequestFreeOrders();
    }
}

void OrdersHelicopterWindow::RequestFreeOrders()
{
    // Every estate event redraws the header; the series is asked for once per
    // due time, and not again while that request is awaited.
    if (_freeOrdersAskedFor == orders->FreeTm) {
        return;
    }
    _freeOrdersAskedFor = orders->FreeTm;
    // The answer may come after the window is gone, so the callback holds a handle and tests it
    // instead of using a bare pointer. The click handlers below do the same.
    engine::Handle<OrdersHelicopterWindow> self(this);
    orders->GetFreeOrders([self] {
        if (self) {
            self->Redraw();
        }
    });
}

void OrdersHelicopterWindow::RedrawProgressBar()
{
    if (orders == nullptr || !progressContainer) {
        return;
    }
    SetHelicopterLabel(progressContainer->count, std::to_string(orders->Score) + "/" + std::to_string(orders->ScoreNeed));
    if (progressContainer->progress) {
        progressContainer->progress->SetValue(Share(orders->Score, orders->ScoreNeed));
    }
}

// The player's amount of the estate currency on the farm, or 0 if the catalogue, the currency or
// the user's items are missing.
int OrdersHelicopterWindow::CurrencyItem() const
{
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> currency = catalogue != nullptr ? catalogue->EstateCurrency() : nullptr;
    if (currency == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return 0;
    }
    return Game::User->Items->GetCount(currency->Id, true, Areas::FARM);
}

void OrdersHelicopterWindow::RedrawCurrent() { SetHelicopterLabel(curCount, std::to_string(CurrencyItem())); }

void OrdersHelicopterWindow::RedrawItems()
{
    if (orders == nullptr) {
        return;
    }
    const bool active = orders->IsActive();
    if (itemsContainer) {
        itemsContainer->SetActive(active);
    }
    if (buyContainer) {
        buyContainer->SetActive(!active);
    }
    // Only the visible set is redrawn. The other one catches up when the series changes, as the
    // containers are switched in this same call.
    if (active) {
        for (const auto& item : items) {
            if (item) {
                item->CheckStateAndRedraw(false);
            }
        }
        return;
    }
    for (const auto& item : buyItems) {
        if (item) {
            item->Redraw();
        }
    }
}

void OrdersHelicopterWindow::OnTakeClick(const std::shared_ptr<UserEstateOrder>& order)
{
    if (order == nullptr || orders == nullptr) {
        return;
    }
    PlayHelicopterSound("coins_sbor");
    engine::Handle<OrdersHelicopterWindow> self(this);
    orders->ActivateOrder(order, [self] {
        if (self) {
            self->Redraw();
        }
    });
}

void OrdersHelicopterWindow::OnRemoveClick(const std::shared_ptr<UserEstateOrder>& order)
{
    if (order == nullptr || orders == nullptr) {
        return;
    }
    PlayHelicopterSound("delete_order");
    engine::Handle<OrdersHelicopterWindow> self(this);
    // The order's state is read at the moment of the click and passed along with the request.
    orders->RemoveOrder(order, order->IsActive(), [self] {
        if (self) {
            self->Redraw();
        }
    });
}

void OrdersHelicopterWindow::OnSpeedUpClick(const std::shared_ptr<UserEstateOrder>& order, bool byAdvert)
{
    if (order == nullptr || orders == nullptr) {
        return;
    }
    engine::Handle<OrdersHelicopterWindow> self(this);
    orders->SpeedUpOrder(order, byAdvert, [self] {
        if (self) {
            self->Redraw();
        }
    });
}

void OrdersHelicopterWindow::OnBuyDataClick(const std::shared_ptr<UserEstateBuyData>& data, bool byAdvert, bool isReal)
{
    if (data == nullptr || orders == nullptr) {
        return;
    }
    // Only the advert choice has its sound played here.
    if (byAdvert) {
        PlayHelicopterSound("vybor_stroenia_obiecta");
    }
    engine::Handle<OrdersHelicopterWindow> self(this);
    // The response itself is not read; the window is redrawn from `orders` whatever it says.
    orders->BuyItem(data, byAdvert, isReal, [self](const std::shared_ptr<BaseApiResponse>&) {
        if (self) {
            self->Redraw();
        }
    });
}

// Runs in a fixed order: end the order, take the reward, fly the stars, fill the bar, fly the
// houses, redraw. Each step waits for the promise of the one before and tests that the window
// still lives. A step with nothing to do resolves at once, so a due reward without a finished
// order passes through the same chain with 0 stars.
engine::Promise<void> OrdersHelicopterWindow::ShowAnim()
{
    if (orders == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Set before the first request, so that events raised by it cannot redraw the window early.
    animationProcess = true;
    const std::shared_ptr<UserEstateOrder> active = orders->Active;
    // Score, slot and needed score are read before EndOrder(), which may change them; the
    // animation works from these copies. Without an active slot the flights start from the first
    // one.
    const int startScore = orders->Score;
    const int slot = orders->ActiveSlot.value_or(1);
    state = CurrentState{startScore, active != nullptr ? active->ScoreReward() : 0, orders->ScoreNeed, CurrencyItem(), slot};
    // Shared, because the values are filled in by one step and read by later ones, after this
    // method has returned.
    auto stars = std::make_shared<int>(0);
    auto reward = std::make_shared<std::optional<ItemCount>>();
    engine::Handle<OrdersHelicopterWindow> self(this);
    auto alive = [self] { return self && self->orders != nullptr; };

    engine::Promise<void> ended;
    if (active != nullptr && orders->CanEndOrder()) {
        *stars = active->ScoreReward();
        orders->EndOrder([ended]() mutable { Utils::ResolveOnce(ended); });
    } else {
        ended.Resolve();
    }
    return ended
        .Then([self, alive, reward] {
            engine::Promise<void> taken;
            // Asked only after the order has ended, since its stars may be what makes the reward
            // due. The reward is copied before GetReward() is called, so the houses can still be
            // counted afterwards.
            if (alive() && self->orders->CanGetEstateReward()) {
                *reward = self->orders->Reward;
                self->orders->GetReward([taken]() mutable { Utils::ResolveOnce(taken); });
            } else {
                taken.Resolve();
            }
            return taken;
        })
        .Then([self, alive, stars, slot] { return alive() ? self->DropStars(*stars, slot) : engine::Promise<void>::Resolved(); })
        .Then([self, alive, stars, startScore] {
            return alive() ? self->AnimateProgressBar(*stars + startScore) : engine::Promise<void>::Resolved();
        })
        .Then([self, alive, stars, reward, slot] {
            if (!alive()) {
                return engine::Promise<void>::Resolved();
            }
            // The first fill counted from the starting score; the one in DropHouse() has to go on
            // from where it stopped. With a score of 8 and 3 stars, the first runs from 8 to 11
            // and the second starts at 11.
            if (self->state) {
                self->state->Score += *stars;
            }
            return self->DropHouse(*reward, slot);
        })
        .Then([self] {
            if (self) {
                // Both are cleared before the redraw: with the flag still set, Redraw() would
                // return without drawing.
                self->state.reset();
                self->animationProcess = false;
                self->Redraw();
            }
        });
}

// The icon comes back inactive and without a position. The caller places it, switches it on at its
// launch and destroys it on landing.
engine::GameObject& OrdersHelicopterWindow::MakeFlyer(const engine::Handle<engine::Image>& look)
{
    engine::GameObject& flyer = engine::GameObject::Create("flyer", &GetGameObject());
    auto& image = flyer.AddComponent<engine::Image>();
    // The look's colour and size too: a stand-in tile is white until coloured.
    if (look) {
        image.SetSprite(look->GetSprite());
        image.SetColor(look->GetColor());
        engine::RectTransform::Ensure(flyer).SetSizeDelta(engine::RectTransform::Ensure(look->GetGameObject()).Size());
    }
    flyer.GetTransform().SetLocalScale({1, 1, 1});
    // Unseen until its flight starts, so that the waiting ones do not pile up over the slot.
    flyer.SetActive(false);
    return flyer;
}

engine::Vector3 OrdersHelicopterWindow::SlotPosition(int slot, bool star) const
{
    // Slot numbers below 1 are taken as the first slot. A slot beyond the items starts its flight
    // from the window's own position.
    const auto at = static_cast<std::size_t>(std::max(slot - 1, 0));
    if (at >= items.size() || !items[at]) {
        return GetTransform().Position();
    }
    if (star && items[at]->mainContainer.starIcon) {
        return HelicopterPositionOf(items[at]->mainContainer.starIcon);
    }
    return items[at]->GetTransform().Position();
}

// Sends `count` stars along one shared curve from the slot to the star icon. The promise resolves
// when the first star lands, not the last, so the bar begins to fill while the others are still
// flying.
engine::Promise<void> OrdersHelicopterWindow::DropStars(int count, int slot)
{
    if (count < 1) {
        return engine::Promise<void>::Resolved();
    }
    const auto at = static_cast<std::size_t>(std::max(slot - 1, 0));
    if (at < items.size() && items[at]) {
        // Before the flights, so the slot's buttons do not answer while its order is being handed
        // in.
        items[at]->OnEndingContract();
    }
    const engine::Vector3 start = SlotPosition(slot, true);
    const engine::Vector3 end = HelicopterPositionOf(curStarImage);
    const engine::Vector3 control = GetCurvePoint(start, end, 0.5f, 0.5f, 0.8f, Random);
    engine::Promise<void> firstArrived;
    engine::Sequence flights = engine::Sequence::Create();
    for (int i = 0; i < count; ++i) {
        engine::Handle<engine::GameObject> icon(&MakeFlyer(curStarImage));
        icon->GetTransform().SetPosition(start);
        // The third star (i = 2) leaves at 2 * 0.15 + 0.5 = 0.8 seconds and lands at 1.8. The
        // first lands at 1.5, which is when the promise resolves.
        const float at_ = static_cast<float>(i) * HelicopterFlightStep + HelicopterStarsDelay;
        const bool last = i == count - 1;
        flights.InsertCallback(at_, [this, last, icon] {
            if (icon) {
                icon->SetActive(true);
            }
            PlayHelicopterSound("forest_pb_move");
            // The slot keeps its old face until the last star has left it. These two calls go
            // around Redraw(), which is blocked at this time; the score bar is left to its own
            // animation.
            if (last) {
                RedrawItems();
                RedrawHeader();
            }
        });
        // Each flight has its own progress on the heap, as the tween reads and writes it long
        // after this loop has ended.
        auto progress = std::make_shared<float>(0.0f);
        flights.Insert(at_, engine::Tween::To([progress] { return *progress; },
                                [progress, icon, start, control, end](float value) {
                                    *progress = value;
                                    if (icon) {
                                        icon->GetTransform().SetPosition(DropController::Bezier2(start, control, end, value));
                                    }
                                },
                                1.0f, HelicopterFlightTime));
        flights.InsertCallback(at_ + HelicopterFlightTime, [icon, firstArrived, first = i == 0]() mutable {
            if (icon) {
                engine::Object::Destroy(icon.Get());
            }
            if (first) {
                Utils::ResolveOnce(firstArrived);
            }
        });
    }
    // Tied to the window's life and also kept in `_flights` for OnDestroy() to kill, because the
    // callback above uses the bare `this`.
    flights.SetLink(GetGameObject().LifeToken());
    _flights.push_back(flights);
    return firstArrived;
}

// Runs the slider and the number to `count` together. The needed score comes from `state` during a
// hand-in, so the number after the slash stays the same even if `orders` already holds the next
// goal.
engine::Promise<void> OrdersHelicopterWindow::AnimateProgressBar(int count)
{
    const int score = state ? state->Score : (orders != nullptr ? orders->Score : 0);
    const int need = state ? state->ScoreNeed : (orders != nullptr ? orders->ScoreNeed : 0);
    engine::Promise<void> done;
    if (!progressContainer) {
        done.Resolve();
        return done;
    }
    engine::Handle<engine::Slider> slider = progressContainer->progress;
    engine::Handle<engine::Text> label = progressContainer->count;
    auto shown = std::make_shared<float>(static_cast<float>(score));
    // The slider starts from what it shows now and the number from the stored score, so neither
    // jumps at the start.
    auto bar = std::make_shared<float>(slider ? slider->Value() : 0.0f);
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::Tween::To([bar] { return *bar; },
        [bar, slider](float value) {
            *bar = value;
            if (slider) {
                slider->SetValue(value);
            }
        },
        Share(count, need), HelicopterBarTime));
    sequence.Join(engine::Tween::To([shown] { return *shown; },
        [shown, label, need](float value) {
            *shown = value;
            if (label) {
                // The fraction is cut off: a value of 8.9 still shows as 8, and `count` appears
                // only when it is reached.
                label->SetText(std::to_string(static_cast<int>(value)) + "/" + std::to_string(need));
            }
            PlayHelicopterSound("antique_21_right_answer");
        },
        static_cast<float>(count), HelicopterBarTime));
    sequence.AppendCallback([done]() mutable { Utils::ResolveOnce(done); });
    sequence.SetLink(GetGameObject().LifeToken());
    _flights.push_back(sequence);
    return done;
}

// Sends one house per unit of the reward from the slot to the house icon. Unlike DropStars(), it
// resolves after the last landing. With no reward it resolves at once and leaves the bar to the
// closing Redraw().
engine::Promise<void> OrdersHelicopterWindow::DropHouse(const std::optional<ItemCount>& reward, int slot)
{
    if (!reward || reward->Count < 1) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Vector3 start = SlotPosition(slot, false);
    const engine::Vector3 end = HelicopterPositionOf(curHouseImage);
    const engine::Vector3 control = GetCurvePoint(start, end, 0.5f, 0.5f, 0.8f, Random);
    engine::Promise<void> done;
    engine::Sequence flights = engine::Sequence::Create();
    for (int i = 0; i < reward->Count; ++i) {
        engine::Handle<engine::GameObject> icon(&MakeFlyer(scoreHouseImage));
        icon->GetTransform().SetPosition(start);
        // With three houses the last leaves at 0.3 seconds and lands at 1.3.
        const float at = static_cast<float>(i) * HelicopterFlightStep;
        flights.InsertCallback(at, [icon] {
            if (icon) {
                icon->SetActive(true);
            }
        });
        auto progress = std::make_shared<float>(0.0f);
        flights.Insert(at, engine::Tween::To([progress] { return *progress; },
                               [progress, icon, start, control, end](float value) {
                                   *progress = value;
                                   if (icon) {
                                       icon->GetTransform().SetPosition(DropController::Bezier2(start, control, end, value));
                                   }
                               },
                               1.0f, HelicopterFlightTime));
        flights.InsertCallback(at + HelicopterFlightTime, [icon] {
            if (icon) {
                engine::Object::Destroy(icon.Get());
            }
            PlayHelicopterSound("coins_sbor");
        });
    }
    flights.AppendCallback([done]() mutable { Utils::ResolveOnce(done); });
    flights.SetLink(GetGameObject().LifeToken());
    _flights.push_back(flights);
    // Moves the bar from the score with the stars added to the one `orders` holds after the
    // reward. It is not waited for: it takes 1.0 second, no longer than a single flight.
    AnimateProgressBar(orders != nullptr ? orders->Score : 0).Done();
    return done;
}

void OrdersHelicopterWindow::OnStart()
{
    if (::Locker* locker = Game::Locker) {
        // Holds the lock during the opening. OnScaleComplete() releases it under the same key.
        locker->Lock(OPEN_LOCK_KEY);
    }
    AbstractWindow::OnStart();
}

void OrdersHelicopterWindow::OnScaleComplete()
{
    AbstractWindow::OnScaleComplete();
    if (::Locker* locker = Game::Locker) {
        locker->Unlock(OPEN_LOCK_KEY);
    }
    if (orders == nullptr) {
        return;
    }
    // The hand-in starts by itself, and only now, when the window has its full size and the icons'
    // positions can serve as ends of the flights.
    const bool orderReady = orders->Active != nullptr && orders->Active->IsActive() && orders->Active->CanEnd();
    if (orderReady || orders->CanGetEstateReward()) {
        ShowAnim().Done();
    }
}

void OrdersHelicopterWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    // Stops the events first, so none of them redraws a window that is closing.
    StopListening();
    AbstractWindow::Close();
}

void OrdersHelicopterWindow::OnDestroy()
{
    if (::Locker* locker = Game::Locker) {
        // Covers a window destroyed before its opening was complete, which would otherwise leave
        // the lock held.
        locker->Unlock(OPEN_LOCK_KEY);
    }
    StopListening();
    timer.Dispose();
    // The tweens and callbacks work on this window and its icons, so they are stopped before the
    // base class takes it down.
    for (engine::Sequence& flight : _flights) {
        flight.Kill();
    }
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
