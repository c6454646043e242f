/*
 * Opens the build shop window, passes requests on to its ShopView and closes it on a tap on the
 * map. Init and the focus calls go through the handle that BindLayout fills in OnAwake, and do
 * nothing while it is empty. Update follows a press across frames with two flags, from button down
 * to button up.
 */
#include "UI/Screens/Shop/ShopScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Static/Shop/ShopPlayer.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Screens/Shop/ShopView.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/IPointerInput.h"

int ShopScreen::LastShopTabIndex = -1;

ShopScreen* ShopScreen::Of(const ShopItemEntity* shopItem)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, shopItem) : nullptr;
}

ShopScreen* ShopScreen::Of(WindowsController& windows, const ShopItemEntity* shopItem)
{
    // Init runs inside the callback given to the controller; the lambda holds the bare item
    // pointer and does not keep the item alive.
    return windows.ScreenChange<ShopScreen>(false, [shopItem](ShopScreen& window) { window.Init(shopItem); }, true);
}

// These values are static and outlive a window, so without this call a new run in the same process
// would start with the old ones.
void ShopScreen::ResetRemembered()
{
    LastShopTabIndex = -1;
    ShopView::prevArea = -1;
    ShopItemView::ResetDragging();
}

void ShopScreen::OnAwake()
{
    ScaleOnAppear = false;
    BindLayout();
}

void ShopScreen::Init(const ShopItemEntity* item)
{
    // Set on every Init and not once in OnAwake, so it follows the tutorial's state at that
    // moment.
    CanCloseByBackButton = !ShopPlayer::InMainTutor();
    if (ShopView* view = shop.Get()) {
        view->Init(item);
    }
}

void ShopScreen::FocusItem(const ShopItemEntity* item, bool disableArrowOnClick, float disableArrowDelay)
{
    if (ShopView* view = shop.Get()) {
        view->FocusOnItem(item, nullptr, Arrow(), disableArrowOnClick, disableArrowDelay);
    }
}

void ShopScreen::FocusItemWithoutArrow(const ShopItemEntity* item)
{
    if (ShopView* view = shop.Get()) {
        view->FocusOnItem(item, nullptr, nullptr, false, 0);
    }
}

ShopItemView* ShopScreen::GetShopItemViewByItem(const ShopItemEntity* item)
{
    ShopView* view = shop.Get();
    return view != nullptr ? view->GetShopItemViewByItem(item) : nullptr;
}

void ShopScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("book_open_eq");
    }
}

void ShopScreen::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("delete_order");
    }
}

void ShopScreen::Update()
{
    CheckIfShouldClose();
}

// A tap that lands on the map closes the shop; a press that drags the map does not.
void ShopScreen::CheckIfShouldClose()
{
    const IPointerInput& input = Util::Input();
    const bool uiBlocks = Util::CheckIfUIBlocksControls();
    // Only a press that starts off the UI counts, so one begun on a shop button and released over
    // the map does not close the window.
    if (input.PrimaryButtonWentDown() && !uiBlocks) {
        clickedInRightZone = true;
    }
    const MapBase* map = Game::Map();
    // Once set, this holds until release, so a drag that stops before the finger lifts still
    // counts as a drag.
    if (clickedInRightZone && map != nullptr && map->ViewPort && map->ViewPort->IsDrag() && !uiBlocks) {
        dragged = true;
    }
    if (!input.PrimaryButtonWentUp()) {
        return;
    }
    // The UI is tested again at release: a press on the map that ends over the UI leaves the shop
    // open.
    const bool close = !uiBlocks && !dragged && clickedInRightZone;
    // Both flags are cleared on every release, whether or not it closes the shop, so the next
    // press starts afresh.
    clickedInRightZone = false;
    dragged = false;
    if (close) {
        Close();
    }
}
