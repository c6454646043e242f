/*
 * Presents the grantable items in a horizontal list with two scroll buttons. OnAwake builds the
 * list and finds the buttons, then Init subscribes to scrolling, wires the buttons and fills the
 * cells. The scroll position drives everything afterwards: each change reaches OnScroll, which
 * shows or hides the buttons, and a button press flings the list and so changes the position
 * again.
 */
#include "UI/Screens/Cheat/CheatItemsWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/Cheat/CheatItemsSlotView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Cheat/UserCheat.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {

constexpr float CHEAT_CELL_WIDTH = 200;
constexpr float CHEAT_CELL_HEIGHT = 240;

} // namespace

CheatItemsWindow* CheatItemsWindow::Of() { return Of(nullptr); }

CheatItemsWindow* CheatItemsWindow::Of(WindowsController* windows)
{
    windows = windows != nullptr ? windows : Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<CheatItemsWindow>(true, [](CheatItemsWindow& window) { window.Init(); }, true);
}

void CheatItemsWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    scrollViewAdvanced = ScrollViewAdvanced::AddHorizontal(WindowLayout::Node(root, "scrollViewAdvanced"),
        ScrollViewAdvanced::FixedRow("CheatItemsRow", CHEAT_CELL_WIDTH, CHEAT_CELL_HEIGHT),
        WindowTemplates::Load(CELL_TEMPLATE, &CheatItemsSlotView::Attach));
    scrollLeft = WindowLayout::BasicButtonAt(root, "scrollLeft");
    scrollRight = WindowLayout::BasicButtonAt(root, "scrollRight");
    WindowLayout::AddCloser(*this);
}

void CheatItemsWindow::Init()
{
    engine::Handle<CheatItemsWindow> self(this);
    if (engine::ScrollRect* rect = scrollViewAdvanced != nullptr ? scrollViewAdvanced->ScrollRect() : nullptr) {
        // Drops the subscription of an earlier Init, so that one scroll change is not handled
        // twice.
        _scroll.Dispose();
        _scroll = rect->OnValueChanged().Subscribe([self](engine::Vector2 pos) {
            if (self) {
                self->OnScroll(pos);
            }
        });
    }
    SetupScrollButtons();
    FillList();
    // The buttons are first evaluated a frame after the list is filled. The handle covers a window
    // destroyed in between.
    Utils::NextFrame().Done([self] {
        if (self) {
            self->UpdateScrollButtonsView();
        }
    });
}

void CheatItemsWindow::SetupScrollButtons()
{
    engine::Handle<CheatItemsWindow> self(this);
    // Positive velocity moves the list towards its start, so the left button gets 1500 and the
    // right one -1500.
    for (auto [button, velocity] : {std::pair{scrollLeft, BTN_SCROLL_SPEED}, std::pair{scrollRight, -BTN_SCROLL_SPEED}}) {
        if (button == nullptr) {
            continue;
        }
        button->RemoveAllClickListeners();
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        button->onClick().Subscribe([self, velocity = velocity](engine::Unit) {
            if (self) {
                self->Fling(velocity);
            }
        });
    }
}

// Kept off the exact edges, so that the fling moves the list.
void CheatItemsWindow::Fling(float velocity)
{
    engine::ScrollRect* rect = scrollViewAdvanced != nullptr ? scrollViewAdvanced->ScrollRect() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // A position of 0 becomes 0.0001, 1 becomes 0.9999, and 0.5 is unchanged. The nudge stays
    // within the 0.01 margin of AtStartOfScroll and AtEndOfScroll, so it does not itself bring a
    // hidden button back.
    rect->SetHorizontalNormalizedPosition(std::clamp(rect->HorizontalNormalizedPosition(), 0.0001f, 0.9999f));
    rect->SetVelocity({velocity, 0});
}

void CheatItemsWindow::FillListToMinCount(std::vector<std::shared_ptr<Item>>& list)
{
    // Five items gain seven null entries; twelve or more are left as they are, never cut.
    if (list.size() < MIN_CELLS_COUNT) {
        list.resize(MIN_CELLS_COUNT);
    }
}

void CheatItemsWindow::FillList()
{
    std::vector<std::shared_ptr<Item>> items;
    if (Game::User != nullptr && Game::User->Cheat != nullptr && Game::User->Cheat->CheatItems) {
        // Works on a copy, so the padding below does not reach the user's own CheatItems.
        items = *Game::User->Cheat->CheatItems;
    }
    FillListToMinCount(items);
    // The list takes untyped pointers, which CheatItemsSlotView::SetData casts back to Item;
    // padded entries stay null. This vector dies with the method, so the pointer passed to Init is
    // valid only during that call.
    const std::vector<std::shared_ptr<void>> data(items.begin(), items.end());
    if (scrollViewAdvanced != nullptr) {
        scrollViewAdvanced->Init(&data);
    }
}

void CheatItemsWindow::OnScroll(engine::Vector2) { UpdateScrollButtonsView(); }

// The margin absorbs small offsets: 0.005 still counts as the start. With no scroll rect both this
// and AtEndOfScroll return true, which hides both buttons.
bool CheatItemsWindow::AtStartOfScroll() const
{
    const engine::ScrollRect* rect = scrollViewAdvanced != nullptr ? scrollViewAdvanced->ScrollRect() : nullptr;
    return rect == nullptr || rect->HorizontalNormalizedPosition() <= 0.01f;
}

bool CheatItemsWindow::AtEndOfScroll() const
{
    const engine::ScrollRect* rect = scrollViewAdvanced != nullptr ? scrollViewAdvanced->ScrollRect() : nullptr;
    return rect == nullptr || rect->HorizontalNormalizedPosition() >= 0.99f;
}

void CheatItemsWindow::UpdateScrollButtonsView()
{
    for (auto [button, shown] : {std::pair{scrollLeft, !AtStartOfScroll()}, std::pair{scrollRight, !AtEndOfScroll()}}) {
        // Runs on every scroll change, so SetActive is called only when the state really differs.
        if (button != nullptr && button->GetGameObject().ActiveSelf() != shown) {
            button->GetGameObject().SetActive(shown);
        }
    }
}

void CheatItemsWindow::OnDestroy()
{
    // Ends the scroll callbacks before the base class tears the window down.
    _scroll.Dispose();
    AbstractWindow::OnDestroy();
}
