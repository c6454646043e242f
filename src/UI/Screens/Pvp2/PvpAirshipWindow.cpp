/*
 * Loads goods onto the contest airship and sends them off. Init pairs the offer's orders with the
 * layout's rows by index, and a counter's plus or minus then travels through onChange to
 * UpdateCount, which checks capacity and stock before the counter may change. Recount derives the
 * remaining stock, totals, bar and send button from the row counts, so it has to run after a
 * change to the load, stock or capacity. Purchases and sending are answered later through
 * promises, whose callbacks hold a handle because the window may be gone by then. Init uses
 * handles that OnAwake fills, so OnAwake must come first.
 */
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"

#include "Core/ButtonPrefab.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPVP.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ItemCountViewWithButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Pvp2/PvpAirItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

// Owned passes this to GetCount, so the displayed stock and the limit on a plus are counted over
// the same area.
constexpr int FARM_AREA = 1;

// A name missing from the layout gives an empty handle, which users must test before use, as
// Recount does with the bar.
engine::Handle<engine::RectTransform> PvpAirshipRectAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

UserPVP* AirshipContest() { return MapObjectFeatures::Instance().PVP(); }

// A missing item becomes id 0, so Recount can ask for its prize count without a null check.
int ItemIdOf(const std::shared_ptr<Item>& item) { return item != nullptr ? item->Id : 0; }

} // namespace

// Without a contest the window is still requested, with a null offer: Init then hides the rows,
// the load reads 0/0 and no timer starts.
PvpAirshipWindow* PvpAirshipWindow::Of()
{
    const UserPVP* contest = AirshipContest();
    return Of(contest != nullptr ? contest->Offer : nullptr);
}

PvpAirshipWindow* PvpAirshipWindow::Of(std::shared_ptr<UserPVPOffer> offer)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[PvpAirshipWindow] The window did not open");
        return nullptr;
    }
    return Of(*windows, std::move(offer));
}

PvpAirshipWindow* PvpAirshipWindow::Of(WindowsController& windows, std::shared_ptr<UserPVPOffer> offer)
{
    // The offer is captured by value so that the callback holds its own share of it while Init
    // runs on the new window.
    PvpAirshipWindow* window =
        windows.ScreenChange<PvpAirshipWindow>(false, [offer](PvpAirshipWindow& made) { made.Init(offer); });
    if (window == nullptr) {
        GameLogger::warning("[PvpAirshipWindow] The window did not open");
    }
    return window;
}

PvpAirshipWindow::~PvpAirshipWindow()
{
    // The timer and the subscriptions end with the window. This matters most for the send click,
    // whose handler holds a plain pointer to it.
    TimerListener.Dispose();
    _sendClick.Dispose();
    _addClick.Dispose();
    for (auto& press : _rowPresses) {
        press.Dispose();
    }
}

void PvpAirshipWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    ItemsOnAir = PvpAirshipRectAt(root, "ItemsOnAir");
    CapasityTitle = PvpAirshipRectAt(root, "CapasityTitle");
    SendBtn = WindowLayout::ButtonAt(root, "SendBtn");
    AddCapasity = WindowLayout::IconButtonAt(root, "AddCapasity");
    CapasityText = WindowLayout::TextAt(root, "CapasityText");
    StoreText = WindowLayout::TextAt(root, "StoreText");
    Capasity = WindowLayout::TextAt(root, "Capasity");
    ScoreAll = WindowLayout::TextAt(root, "ScoreAll");
    MoneyAll = WindowLayout::TextAt(root, "MoneyAll");
    ExpAll = WindowLayout::TextAt(root, "ExpAll");
    progress = PvpAirshipRectAt(root, "progress");
    // Row nodes are numbered from 0, ItemsAir0 to ItemsAir5 and likewise ItemsUser. The same index
    // picks the order from the offer, so the numbering decides which order a row shows.
    for (int i = 0; i < ROWS; ++i) {
        ItemsAir[i] = PvpAirItem::On(WindowLayout::Node(root, "ItemsAir" + std::to_string(i)));
        // The stock view is added and wired here in code. A missing node leaves its handle empty,
        // and the later steps skip that view.
        if (engine::GameObject* node = WindowLayout::Node(root, "ItemsUser" + std::to_string(i))) {
            auto& stock = node->AddComponent<ItemCountView>();
            stock.icon = WindowLayout::ImageAt(*node, "icon");
            stock.count = WindowLayout::TextAt(*node, "count");
            ItemsUser[i] = &stock;
        }
    }
    WindowLayout::AddCloser(*this);
}

void PvpAirshipWindow::Init(std::shared_ptr<UserPVPOffer> offer)
{
    PvpOffer = std::move(offer);
    // The tutorial checks for its page before the send action is added.
    if (TutorController* tutor = Game::Tutor()) {
        tutor->PvP().Check(nullptr, this);
    }
    WindowLayout::SetText(CapasityText, Utils::Localize("capacity"));
    if (ButtonTextIcon* add = AddCapasity.Get()) {
        // Drops the subscription of an earlier Init, so that one click asks for one increase.
        _addClick.Dispose();
        engine::Handle<PvpAirshipWindow> self(this);
        _addClick = add->onClick().Subscribe([self](const engine::Unit&) {
            if (PvpAirshipWindow* window = self.Get()) {
                // The player pressed the capacity button itself, so the purchase goes ahead
                // without the message box.
                window->IncreaseCapacity(false);
            }
        });
        const std::shared_ptr<Item> priceItem = PvpOffer != nullptr ? PvpOffer->AddCapacityPrice().GetItem() : nullptr;
        if (priceItem != nullptr && add->icon) {
            // A failed image load is ignored: the button keeps working and its price text is set
            // separately in onUpdateCapasity.
            IconPlacer::LoadItemImage(add->icon.Get(), *priceItem).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
    onUpdateCapasity();
    WindowLayout::SetText(StoreText, Utils::Localize("airship_store_title"));
    _rowPresses.clear();
    for (int i = 0; i < ROWS; ++i) {
        PvpAirItem* row = ItemsAir[i].Get();
        const std::shared_ptr<UserPVPOrder> order = OrderAt(i);
        // A row needs its view, its order and its counter. With four orders, rows 4 and 5 are
        // hidden together with their stock views, and their onChange is not set here.
        if (row == nullptr || order == nullptr || row->airship == nullptr) {
            WindowLayout::SetActive(row != nullptr ? &row->GetGameObject() : nullptr, false);
            WindowLayout::SetActive(ItemsUser[i] ? &ItemsUser[i]->GetGameObject() : nullptr, false);
            continue;
        }
        ItemCountViewWithButton& counter = *row->airship;
        // Loading starts from zero; the counter shows what is on board, while the stock view below
        // shows what the player still has.
        counter.SetItemCount(ItemCount(order->NeedItem.ItemId, 0)).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        WindowLayout::SetText(row->starcount, std::to_string(order->Score));
        for (LongPressButton* press : {counter.UpPressButton.Get(), counter.DownPressButton.Get()}) {
            if (press != nullptr) {
                // These subscriptions play the click sound and nothing else; the change of count
                // comes through onChange.
                _rowPresses.push_back(press->OnPressDown.Subscribe([] {
                    if (SoundManager* sound = Game::Sound.Get()) {
                        sound->PlaySoundClickIcons();
                    }
                }));
            }
        }
        engine::Handle<PvpAirshipWindow> self(this);
        engine::Handle<PvpAirItem> handle(row);
        // The counter reports the wanted step and leaves the decision to UpdateCount. Both the
        // window and the row are held by handle, since the callback is stored in the counter and
        // could otherwise reach a destroyed object.
        counter.onChange = [self, handle](ItemCountViewWithButton&, int step) {
            PvpAirshipWindow* window = self.Get();
            if (window != nullptr && handle) {
                window->UpdateCount(*handle, step);
            }
        };
        if (ItemCountView* stock = ItemsUser[i].Get()) {
            stock->SetItemCount(ItemCount(order->NeedItem.ItemId, std::max(0, Owned(*order))))
                .Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
    Setup();
    if (ButtonText* send = SendBtn.Get()) {
        send->SetText(Utils::Localize("send"));
        // Greyed as well as untouchable, so an empty airship does not look ready to go.
        send->SetButtonEnabled(false);
    }
    TimerListener.Dispose();
    // A missing offer or one that has already run out gets no timer.
    if (PvpOffer != nullptr && PvpOffer->TimeLeft() > 0) {
        engine::Handle<PvpAirshipWindow> self(this);
        TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
            if (PvpAirshipWindow* window = self.Get()) {
                window->OnTimer();
            }
        });
    }
}

void PvpAirshipWindow::Setup()
{
    if (ButtonText* send = SendBtn.Get()) {
        _sendClick.Dispose();
        // The handler captures plain this, so the subscription must not outlive the window; the
        // destructor disposes it.
        _sendClick = send->onClick().Subscribe([this](engine::Unit) { Send(); });
    }
}

// Returns null without an offer or for a position outside its orders. Callers use that to skip
// rows, as an offer may have fewer orders than the window has rows.
std::shared_ptr<UserPVPOrder> PvpAirshipWindow::OrderAt(int position) const
{
    if (PvpOffer == nullptr || position < 0 || static_cast<std::size_t>(position) >= PvpOffer->Orders.size()) {
        return nullptr;
    }
    return PvpOffer->Orders[static_cast<std::size_t>(position)];
}

// Counts what the player has without taking off the load, because loading does not touch the
// user's items. Callers subtract the row's count themselves. Without user data the answer is 0.
int PvpAirshipWindow::Owned(const UserPVPOrder& order)
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    return items != nullptr ? items->GetCount(order.NeedItem.ItemId, false, FARM_AREA) : 0;
}

int PvpAirshipWindow::Capacity() const { return PvpOffer != nullptr ? PvpOffer->AirshipCapacity : 0; }

// Runs from Init and again after a purchase, since both the price of the next increase and the
// capacity in the load text may have changed.
void PvpAirshipWindow::onUpdateCapasity()
{
    if (ButtonTextIcon* add = AddCapasity.Get(); add != nullptr && PvpOffer != nullptr) {
        add->SetText(Utils::Localize("increase_capacity", {std::to_string(PvpOffer->AddCapacityPrice().Count)}));
    }
    Recount();
}

void PvpAirshipWindow::onUpdateUserItems() { Recount(); }

void PvpAirshipWindow::UpdateCount(PvpAirItem& row, int step)
{
    // The capacity is shared by the rows, so the load is summed over the whole airship before the
    // step is applied.
    int load = 0;
    for (const auto& each : ItemsAir) {
        load += each ? each->Count() : 0;
    }
    // With 10 of 10 loaded, a plus leaves the count alone and offers more capacity instead. A
    // minus passes this test, so a full airship can be unloaded.
    if (step >= 1 && load >= Capacity()) {
        IncreaseCapacity(true);
        return;
    }
    // The row's index in ItemsAir is also the index of its order.
    const int position = static_cast<int>(std::find(ItemsAir.begin(), ItemsAir.end(), engine::Handle<PvpAirItem>(&row)) - ItemsAir.begin());
    const std::shared_ptr<UserPVPOrder> order = OrderAt(position);
    if (order == nullptr || row.airship == nullptr) {
        return;
    }
    const int owned = Owned(*order);
    // The whole stock of this item is already on board. With 3 owned and 3 loaded, 3 - 3 is 0, so
    // a plus has to obtain another one first.
    if (owned - row.Count() <= 0 && step >= 1) {
        if (Game::Checks != nullptr) {
            engine::Handle<PvpAirshipWindow> self(this);
            engine::Handle<PvpAirItem> handle(&row);
            // Asks for one more than is owned, here 4, so the check comes out one item short and
            // not by the whole load.
            Game::Checks->EnoughItemsWithBuy({ItemCount(order->NeedItem.ItemId, owned + 1)}, false)
                .Done(
                    [self, handle] {
                        PvpAirshipWindow* window = self.Get();
                        if (window != nullptr && handle && handle->airship) {
                            // The plus that was held back is repeated through the counter once the
                            // items are there, and the refresh then shows the new stock.
                            handle->airship->onPlus();
                            window->onUpdateUserItems();
                        }
                    },
                    [](const std::exception_ptr&) {});
        }
        return;
    }
    // A minus on an empty row is dropped, so a load of 0 is not lowered further.
    if (step > 0 || row.Count() > 0) {
        row.airship->UpdateCount(step);
    }
    Recount();
}

// Rebuilds the figures from the row counts each time instead of adjusting them by the step, so
// they cannot drift from what the rows show.
void PvpAirshipWindow::Recount()
{
    int load = 0;
    int score = 0;
    int money = 0;
    int experience = 0;
    const int money2 = Game::Static != nullptr && Game::Static->Items != nullptr ? ItemIdOf(Game::Static->Items->Money2()) : 0;
    const int exp = Game::Static != nullptr && Game::Static->Items != nullptr ? ItemIdOf(Game::Static->Items->Exp()) : 0;
    for (int i = 0; i < ROWS; ++i) {
        const std::shared_ptr<UserPVPOrder> order = OrderAt(i);
        PvpAirItem* row = ItemsAir[i].Get();
        if (order == nullptr || row == nullptr) {
            continue;
        }
        const int on = row->Count();
        if (ItemCountView* stock = ItemsUser[i].Get()) {
            // Shows the stock less the load: with 5 owned and 2 on board it reads 3. The floor of
            // 0 covers a stock that has fallen below the load.
            stock->SetCount(std::max(0, Owned(*order) - on));
        }
        load += on;
        // Score and prizes are per item, so an order worth 10 points with 3 items loaded adds 30.
        score += order->Score * on;
        money += order->PrizeCnt(money2) * on;
        experience += order->PrizeCnt(exp) * on;
    }
    itemsCount = load;
    const int capacity = Capacity();
    WindowLayout::SetText(Capasity, std::to_string(load) + "/" + std::to_string(capacity));
    WindowLayout::SetText(ScoreAll, std::to_string(score));
    WindowLayout::SetText(MoneyAll, std::to_string(money));
    WindowLayout::SetText(ExpAll, std::to_string(experience));
    if (engine::RectTransform* bar = progress.Get()) {
        // A load of 5 with a capacity of 20 gives 0.25, which makes the bar 88 of its 352 units
        // wide. Without capacity the share is 0, which avoids dividing by zero.
        const float share = capacity > 0 ? static_cast<float>(load) / static_cast<float>(capacity) : 0.0f;
        bar->SetSizeDelta({share * BAR_WIDTH, BAR_HEIGHT});
    }
    if (ButtonText* send = SendBtn.Get()) {
        // Sending becomes possible with the first item and is blocked again when the last one is
        // taken off.
        send->SetButtonEnabled(load > 0);
    }
}

void PvpAirshipWindow::IncreaseCapacity(bool onCapasityCalc)
{
    if (PvpOffer == nullptr) {
        return;
    }
    const ItemCount price = PvpOffer->AddCapacityPrice();
    // The money check comes before the message box, so the player is not offered an increase that
    // the check has refused.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(price.Count, true)) {
        return;
    }
    if (!onCapasityCalc) {
        BuyCapacity();
        return;
    }
    InfoScreen* box = InfoScreen::Of("attention", "pvp_need_airship_place", true, false, true);
    if (box == nullptr) {
        return;
    }
    engine::Handle<PvpAirshipWindow> self(this);
    const std::shared_ptr<Item> crystals = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    box->AddButton(ButtonPrefab::GreenSquareButtonWithIconAndText,
           Utils::Localize("increase_capacity", {std::to_string(price.Count)}), crystals,
           [self] {
               // The box may be answered after this window has closed; the empty handle then makes
               // the button do nothing here.
               if (PvpAirshipWindow* window = self.Get()) {
                   window->BuyCapacity();
               }
           })
        .FinishAddingButtons();
}

void PvpAirshipWindow::BuyCapacity()
{
    UserPVP* contest = AirshipContest();
    if (contest == nullptr) {
        return;
    }
    engine::Handle<PvpAirshipWindow> self(this);
    // The new capacity and price are read from the offer after the answer arrives. A failed
    // purchase leaves the window as it was.
    contest->pvpIncreaseCapacity(PvpOffer.get()).Done(
        [self] {
            if (PvpAirshipWindow* window = self.Get()) {
                window->onUpdateCapasity();
            }
        },
        [](const std::exception_ptr&) {});
}

// Pairs each loaded order with its count and leaves out empty rows, so an empty result means there
// is nothing to send.
std::vector<std::pair<std::shared_ptr<UserPVPOrder>, int>> PvpAirshipWindow::getInItems() const
{
    std::vector<std::pair<std::shared_ptr<UserPVPOrder>, int>> cargo;
    for (int i = 0; i < ROWS; ++i) {
        const std::shared_ptr<UserPVPOrder> order = OrderAt(i);
        const PvpAirItem* row = ItemsAir[i].Get();
        if (order != nullptr && row != nullptr && row->Count() > 0) {
            cargo.emplace_back(order, row->Count());
        }
    }
    return cargo;
}

void PvpAirshipWindow::Send()
{
    UserPVP* contest = AirshipContest();
    const auto cargo = getInItems();
    // Checked here as well as through the disabled button, so no empty cargo reaches sendAirship.
    if (contest == nullptr || cargo.empty()) {
        return;
    }
    engine::Handle<PvpAirshipWindow> self(this);
    contest->sendAirship(cargo).Done(
        [self] {
            if (PvpAirshipWindow* window = self.Get()) {
                // Closes after a successful answer. On failure the window stays open with its
                // load, and the player can press send again.
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

void PvpAirshipWindow::OnTimer()
{
    if (PvpOffer != nullptr && PvpOffer->TimeLeft() <= 0) {
        Close();
    }
}
