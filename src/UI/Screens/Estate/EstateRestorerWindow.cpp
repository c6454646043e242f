/*
 * Lists the restorer's item and entity orders, runs an order's contract when its row is clicked
 * and renews the lists when the timer runs out. Init builds both lists before it starts the timer,
 * because the first tick may already ask for new orders. The answer rebuilds the lists and starts
 * the timer again, on success and on failure alike. Rows and callbacks hold handles and order keys
 * instead of pointers, since a window, a row or an order can go before a callback runs. Item rows
 * are also kept in _itemElements, so that their buttons can follow the player's items.
 */
#include "UI/Screens/Estate/EstateRestorerWindow.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Estate/EstateRestorerWindowElement.h"
#include "UI/Screens/Estate/RestorerHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

// Rows stack downwards from the top of their list.
constexpr float RESTORER_ROW_STEP = 160;

// An order is held when the player has enough of its first needed item; one
// that names no needed item is not held, as its locked row shows.
bool HoldsFirstNeed(const UserEstateRestorerOrder& order)
{
    // A missing list and an empty one both count as not held; needs after the first are not looked
    // at.
    const auto& need = order.NeedItems();
    return need && !need->empty() && need->front().EnoughInUser();
}

} // namespace

EstateRestorerWindow* EstateRestorerWindow::Of() { return Of(nullptr); }

EstateRestorerWindow* EstateRestorerWindow::Of(WindowsController* windows)
{
    // A null controller stands for the game's own one; if there is none either, no window opens
    // and the result is null.
    windows = windows != nullptr ? windows : Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<EstateRestorerWindow>(false, [](EstateRestorerWindow& window) { window.Init(); }, true);
}

// Looked up at each use and never cached, so callers check for null every time and can't hold a
// restorer that has been replaced.
UserEstateRestorer* EstateRestorerWindow::Restorer()
{
    return Game::User != nullptr && Game::User->UserEstate2Data != nullptr
        ? Game::User->UserEstate2Data->UserEstateRestorer.get()
        : nullptr;
}

void EstateRestorerWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    timerDesc = WindowLayout::TextAt(root, "timerDesc");
    counter = WindowLayout::TextAt(root, "counter");
    noItemsDesc = WindowLayout::Node(root, "noItemsDesc");
    itemContent = WindowLayout::Node(root, "itemContent");
    entContent = WindowLayout::Node(root, "entContent");
    babkaImage = WindowLayout::Node(root, "babkaImage");
    helpBtn = WindowLayout::BasicButtonAt(root, "helpBtn");
    if (engine::GameObject* node = WindowLayout::Node(root, "loader")) {
        auto* busy = node->GetComponent<Loader>();
        // The layout's node may come without the component, so one is added. The node then stays
        // inactive until a request for new orders shows it.
        loader = busy != nullptr ? busy : &node->AddComponent<Loader>();
        node->SetActive(false);
    }
    WindowLayout::AddCloser(*this);
}

void EstateRestorerWindow::Init()
{
    UpdateItems();
    UpdateEntities();
    InitCounter();
    InitTimer();
    WindowLayout::SetText(title, Utils::Localize("estate_restorer_window_title"));
    if (helpBtn != nullptr) {
        engine::Handle<EstateRestorerWindow> self(this);
        // Removing the old listeners keeps a repeated Init from opening the help twice on one
        // click.
        helpBtn->RemoveAllClickListeners();
        helpBtn->onClick().Subscribe([self](engine::Unit) {
            if (EstateRestorerWindow* window = self.Get()) {
                window->DoHelpWindow();
            }
        });
    }
    if (noItemsDesc) {
        WindowLayout::SetText(WindowLayout::TextAt(*noItemsDesc, noItemsDesc->Name()), Utils::Localize("estate_restorer_window_no_items"));
    }
    AddListeners();
}

void EstateRestorerWindow::ClearContent(engine::GameObject* content)
{
    if (content == nullptr) {
        return;
    }
    for (engine::GameObject* child : content->Children()) {
        // Destroyed at once and not at the end of the frame, because the callers add new rows to
        // the same node straight after.
        engine::Object::DestroyImmediate(child);
    }
}

EstateRestorerWindowElement* EstateRestorerWindow::AddRow(engine::GameObject& content, std::size_t index)
{
    const std::optional<engine::Template> layout = WindowTemplates::Load(EstateRestorerWindowElement::TEMPLATE);
    if (!layout) {
        return nullptr;
    }
    engine::GameObject& node = layout->Instantiate(&content);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    // Anchor and pivot both sit at the top centre, so the offset is the distance from the list's
    // top: row 0 is at 0, row 1 at -160 and row 2 at -320.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -RESTORER_ROW_STEP * static_cast<float>(index)});
    return &EstateRestorerWindowElement::On(node);
}

void EstateRestorerWindow::UpdateItems()
{
    ClearContent(itemContent.Get());
    // Cleared together with the rows, so the list doesn't keep handles to destroyed ones.
    _itemElements.clear();
    _itemElements.reserve(4);
    UserEstateRestorer* restorer = Restorer();
    engine::GameObject* content = itemContent.Get();
    if (restorer != nullptr && content != nullptr) {
        for (const auto& [key, order] : restorer->GetItemOrders()) {
            EstateRestorerWindowElement* row = AddRow(*content, _itemElements.size());
            const auto& in = order.InItems();
            const auto& out = order.OutItems();
            if (row == nullptr || !out || out->empty()) {
                continue;
            }
            // An order that names no input item still gets its row, with an empty ItemCount in
            // that place.
            row->InitItem(in && !in->empty() ? in->front() : ItemCount{}, out->front());
            engine::Handle<EstateRestorerWindow> self(this);
            engine::Handle<EstateRestorerWindowElement> handle(row);
            // The click keeps the key and not the order, whose reference is good for this loop
            // alone; OnItemOrder looks the order up again.
            row->OnClick([self, handle, key = key] {
                if (EstateRestorerWindow* window = self.Get(); window != nullptr && handle) {
                    window->OnItemOrder(key, *handle);
                }
            });
            _itemElements.emplace_back(row);
        }
    }
    UpdateNoItemDesc();
}

void EstateRestorerWindow::UpdateEntities()
{
    ClearContent(entContent.Get());
    UserEstateRestorer* restorer = Restorer();
    engine::GameObject* content = entContent.Get();
    if (restorer != nullptr && content != nullptr) {
        // Copied into a vector because the restorer's own collection is ordered by other rules and
        // must not be rearranged for display.
        std::vector<std::pair<int, UserEstateRestorerOrder>> orders;
        for (const auto& [key, order] : restorer->GetEntityOrders()) {
            orders.emplace_back(key, order);
        }
        // Orders the player can fill come first, and the stable sort leaves both groups in their
        // earlier sequence: with A lacking, B held, C lacking and D held, the rows read B, D, A,
        // C.
        std::stable_sort(orders.begin(), orders.end(),
            [](const auto& a, const auto& b) { return HoldsFirstNeed(a.second) && !HoldsFirstNeed(b.second); });
        std::size_t index = 0;
        for (const auto& [key, order] : orders) {
            EstateRestorerWindowElement* row = AddRow(*content, index++);
            if (row == nullptr) {
                continue;
            }
            row->InitEntity(order);
            engine::Handle<EstateRestorerWindow> self(this);
            engine::Handle<EstateRestorerWindowElement> handle(row);
            row->OnClick([self, handle, key = key] {
                if (EstateRestorerWindow* window = self.Get(); window != nullptr && handle) {
                    window->OnEntityOrder(key, *handle);
                }
            });
        }
    }
    UpdateNoItemDesc();
}

// The check waits for the next frame and reads the lists as they are then. Several calls in one
// frame, as from Init, are therefore harmless: they come to the same answer.
void EstateRestorerWindow::UpdateNoItemDesc()
{
    engine::Handle<EstateRestorerWindow> self(this);
    Utils::NextFrame().Done([self] {
        EstateRestorerWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        const auto empty = [](const engine::Handle<engine::GameObject>& content) {
            return !content || content->Children().empty();
        };
        // The message needs both lists to be empty; a missing list node counts as empty.
        WindowLayout::SetActive(window->noItemsDesc.Get(), empty(window->itemContent) && empty(window->entContent));
    });
}

void EstateRestorerWindow::OnItemOrder(int key, EstateRestorerWindowElement& row)
{
    UserEstateRestorer* restorer = Restorer();
    if (restorer == nullptr) {
        return;
    }
    const auto found = restorer->orders.find(key);
    std::optional<ItemCount> reward;
    if (found != restorer->orders.end() && found->second.OutItems() && !found->second.OutItems()->empty()) {
        // Copied before the contract runs, so nothing is read through the iterator afterwards,
        // when the order may have left the collection.
        reward = found->second.OutItems()->front();
    }
    if (!restorer->RunItemContract(key)) {
        // A refused contract leaves the row in place and explains itself through the help window.
        DoHelpWindow();
        return;
    }
    if (reward && Game::HUD) {
        Game::HUD->DropController().DropFakeItems(*reward, {}, {}, true, true);
    }
    // Dropped from the list before it is destroyed, while its address can still be compared. Dead
    // handles go too, which is why the loop below can use the rest without a check.
    std::erase_if(_itemElements, [&row](const auto& handle) { return handle.Get() == &row || !handle; });
    engine::Object::DestroyImmediate(&row.GetGameObject());
    // The contract may have changed the amounts that the other rows depend on, so their buttons
    // are brought up to date.
    for (const auto& other : _itemElements) {
        other->UpdateButton();
    }
    UpdateNoItemDesc();
}

void EstateRestorerWindow::OnEntityOrder(int key, EstateRestorerWindowElement& row)
{
    UserEstateRestorer* restorer = Restorer();
    if (restorer == nullptr) {
        return;
    }
    const auto found = restorer->orders.find(key);
    // Gathered before the contract runs, for the same reason as the reward in OnItemOrder. Counts
    // that resolve to no entity are left out.
    std::vector<std::shared_ptr<Entity>> entities;
    if (found != restorer->orders.end() && found->second.OutEntities()) {
        for (const EntityCount& count : *found->second.OutEntities()) {
            if (auto entity = count.Entity()) {
                entities.push_back(std::move(entity));
            }
        }
    }
    if (!restorer->RunEntityContract(key)) {
        DoHelpWindow();
        return;
    }
    // With nothing to show the drop is skipped, but the contract has run and the row still goes.
    if (!entities.empty() && Game::HUD) {
        Game::HUD->DropController().DropEntities(entities, {}, true);
    }
    engine::Object::DestroyImmediate(&row.GetGameObject());
    UpdateNoItemDesc();
}

void EstateRestorerWindow::InitCounter()
{
    // Dropped before the lookup, so a restorer without an input item also stops the old count from
    // writing to the label.
    _counter.Dispose();
    UserEstateRestorer* restorer = Restorer();
    const std::shared_ptr<Item> item = restorer != nullptr ? restorer->GetInItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    // The callback needs just the label, so it captures that handle and not the window.
    engine::Handle<engine::Text> label = counter;
    _counter = item->UserReactive()->Subscribe([label](int amount) { WindowLayout::SetText(label, std::to_string(amount)); });
}

void EstateRestorerWindow::InitTimer()
{
    timer.Dispose();
    engine::Handle<EstateRestorerWindow> self(this);
    // Subscribed before the first OnTimer, which may dispose this subscription to wait for new
    // orders. In the other order the tick would start after that and run during the request.
    timer = Utils::ForEachSecond([self] {
        if (EstateRestorerWindow* window = self.Get()) {
            window->OnTimer();
        }
    });
    OnTimer();
}

void EstateRestorerWindow::OnTimer()
{
    UserEstateRestorer* restorer = Restorer();
    // No restorer reads as 0, so the window shows a timer at zero and asks for nothing.
    std::int64_t t = restorer != nullptr ? restorer->GetTimer() : 0;
    if (t < 1) {
        t = 0;
        // An answer that was already due waits out its pause before the next ask.
        if (restorer != nullptr && (_retryPause == 0 || GameTime::Now() >= _nextAskAt)) {
            // The tick stops while the request runs, or the next second would send another one.
            // The answer starts it again through InitTimer.
            timer.Dispose();
            if (loader) {
                loader->Show(nullptr, false);
            }
            engine::Handle<EstateRestorerWindow> self(this);
            // Serves as both the success and the failure handler, so a failed request can't leave
            // the loader up or the timer stopped.
            auto renewed = [self] {
                EstateRestorerWindow* window = self.Get();
                if (window == nullptr) {
                    return;
                }
                if (window->loader) {
                    window->loader->Hide();
                }
                UserEstateRestorer* model = Restorer();
                if (model != nullptr && model->GetTimer() < 1) {
                    // Orders that are still due after the answer lengthen the wait: the first time
                    // to FIRST_RETRY_PAUSE, then to twice the last pause, up to MAX_RETRY_PAUSE. A
                    // timer that runs again resets the pause to 0, so the next expiry asks at
                    // once.
                    window->_retryPause = window->_retryPause == 0 ? FIRST_RETRY_PAUSE
                                                                   : std::min(window->_retryPause * 2, MAX_RETRY_PAUSE);
                    window->_nextAskAt = GameTime::Now() + window->_retryPause;
                } else {
                    window->_retryPause = 0;
                }
                window->UpdateItems();
                window->UpdateEntities();
                // Comes last, because it calls OnTimer at once: the pause and _nextAskAt must be
                // set by then, or an answer that was already due would lead straight to another
                // request.
                window->InitTimer();
            };
            restorer->UpdateOrders().Done(renewed, [renewed](const std::exception_ptr&) { renewed(); });
        }
    }
    // Also reached during a request or a pause, when the text stays at zero.
    WindowLayout::SetText(timerDesc,
        Utils::Localize("time_to_update") + " " + TextFormatting::GetCharNumericTime(t, true, -1, false, false));
}

void EstateRestorerWindow::OnItemsUpdated(const ItemCount&)
{
    // The changed item is not compared with the rows; the live ones decide for themselves whether
    // their button needs an update.
    for (const auto& row : _itemElements) {
        if (row && row->HasLastNeedItems()) {
            row->UpdateButton();
        }
    }
}

void EstateRestorerWindow::DoHelpWindow()
{
    // Hidden while the help is up. The two paths below bring it back: at once if no help window
    // opens, otherwise when that window closes.
    WindowLayout::SetActive(babkaImage.Get(), false);
    // The help goes on the controller that holds this window, if there is one.
    RestorerHelpWindow* help = Controller ? RestorerHelpWindow::Of(*Controller, this) : RestorerHelpWindow::Of(this);
    if (help == nullptr) {
        WindowLayout::SetActive(babkaImage.Get(), true);
        return;
    }
    engine::Handle<EstateRestorerWindow> self(this);
    help->ClosePromise().Done([self] {
        if (EstateRestorerWindow* window = self.Get()) {
            WindowLayout::SetActive(window->babkaImage.Get(), true);
        }
    });
}

void EstateRestorerWindow::AddListeners()
{
    // Dropped first, so a repeated Init leaves one listener.
    _itemsListener.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        engine::Handle<EstateRestorerWindow> self(this);
        _itemsListener = Game::User->Items->UpdateItem.Subscribe([self](const ItemCount& item) {
            if (EstateRestorerWindow* window = self.Get()) {
                window->OnItemsUpdated(item);
            }
        });
    }
}

void EstateRestorerWindow::RemoveListeners() { _itemsListener.Dispose(); }

void EstateRestorerWindow::Close()
{
    // Item changes stop reaching the rows as soon as closing starts; the tick and the counter run
    // on until OnDestroy.
    RemoveListeners();
    AbstractWindow::Close();
}

void EstateRestorerWindow::OnDestroy()
{
    timer.Dispose();
    _counter.Dispose();
    // Repeated here for a window that is destroyed without Close.
    RemoveListeners();
    AbstractWindow::OnDestroy();
}
