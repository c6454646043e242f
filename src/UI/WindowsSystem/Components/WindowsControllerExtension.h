#pragma once
// Typed shortcuts that open one window and hand it its arguments, so that map
// objects, HUD buttons and models open a screen in one call. A window whose
// class is not built yet opens by its registered class (a stand-in window)
// and takes its arguments once its class exists; until its template exists,
// the open is a logged refusal. With new windows refused by the controller
// nothing opens and the shortcuts that return a window return none.

#include "Network/Logs/ServerLogsParams.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class AbstractWindow;
class IForestGameData;
class Item;
class MapHomeExpansion;
class MapObject;
class MapObjectDeliveryCar;
class MapObjectFishSlotsContainer;
class MapObjectSpeedupHouse;
class ShopItemEntity;
class UserMapObject;
class UserMapObjectStorage;
class UserData;
class UserMarketSlot;
class UserMuseum;
class UserOfferBeagle;
class UserQuestAbstract;
class WindowsController;

class WindowsControllerExtension {
public:
    using LogParams = std::optional<ServerLogsParams::Map>;

    // Closes every window (forced, so a window that cannot close never keeps
    // the error away), then shows "error_" with the key ("serverNotAvailable"
    // without one) and one "ok" button that closes it and runs `callback`.
    // Until the callback allows them again, only info screens open.
    static void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback);

    static void OpenShopScreen(WindowsController& wnd, const ShopItemEntity* shopItem = nullptr);
    // The silo, the shed and the fish storage share one storage window.
    static void OpenSiloShedScreen(
        WindowsController& wnd, const UserMapObjectStorage& storage, const LogParams& addLogParams = std::nullopt);
    // With `byNotEnough` the storage-full event goes out first, even when the window is then refused.
    static void OpenSiloShedUpgradeScreen(WindowsController& wnd, const UserMapObjectStorage& storage,
        bool byNotEnough = false, const LogParams& addLogParams = std::nullopt);
    // Closes every other window.
    static void OpenBoostUpgradeScreen(WindowsController& wnd, MapObjectSpeedupHouse& house);
    static void OpenBuyExpansionWindow(WindowsController& wnd, MapHomeExpansion& expansion);
    // The purchase window of the next fish slot, over the top window, which is minimised.
    static void OpenBuyFishSlotWindow(WindowsController& wnd, MapObjectFishSlotsContainer& container);
    // `title` and `main` are localisation keys; `buttonInstance` a button template.
    static void OpenImageInfoWindow(WindowsController& wnd, const std::string& title = {}, const std::string& main = {},
        const std::optional<std::string>& imagePath = std::nullopt, std::function<void()> OnClick = nullptr,
        engine::GameObject* buttonInstance = nullptr);
    static void OpenTeletypeWindow(WindowsController& wnd, bool afterReload = false);
    static void OpenEntityStarsWindow(WindowsController& wnd, const UserMapObject& obj);
    static void OpenDeliveryRestWindow(WindowsController& wnd);
    // The delivery car's hire, search and offers windows, every other window closed; null when refused.
    static AbstractWindow* OpenDeliveryChooseWindow(WindowsController& wnd, MapObjectDeliveryCar& car);
    static AbstractWindow* OpenDeliveryChooseItemWindow(WindowsController& wnd, MapObjectDeliveryCar& car);
    static AbstractWindow* OpenDeliveryChooseResultWindow(WindowsController& wnd, MapObjectDeliveryCar& car);
    // The purchase window of the beagle offer; none when it is refused.
    static AbstractWindow* OpenOfferBeagleWindow(
        WindowsController& wnd, const UserOfferBeagle& offer, const LogParams& addLogParams = std::nullopt);
    // An offer's window whose class is not built yet, over the windows already open; none when it is refused.
    static AbstractWindow* OpenOfferWindow(
        WindowsController& wnd, const std::string& className, const LogParams& addLogParams = std::nullopt);
    // The character flow from the farmer on the map: the character choice
    // window; customising and naming come with the character windows.
    static void ShowRenameWindow(WindowsController& wnd);
    // The delivery rest window above the current one, which is only minimised.
    static void OpenDebug(WindowsController& wnd);
    static AbstractWindow* OpenQuestsScreen(WindowsController& wnd);
    static AbstractWindow* OpenQuestInfo(WindowsController& wnd, const UserQuestAbstract& quest);
    static void OpenLockerScreen(WindowsController& wnd, MapObject& obj);
    // Resolved when the window closes, or at once when it did not open, so a
    // caller's chain never waits on a window that is not there.
    static engine::Promise<void> OpenRepairWindow(WindowsController& wnd, MapObject& obj);
    // The museum with every other window closed; from the museum HUD on the
    // bookmark and page of the collection it completed.
    static void OpenMuseumScreen(WindowsController& wnd, std::shared_ptr<UserMuseum> museum, bool fromHud = false,
        int bookmarkId = 0, int collectionId = 0);
    static void OpenNotAvailableStoryWindow(WindowsController& wnd, std::function<void()> onClick = nullptr);
    // `onClose` runs once the screen has closed, or at once when it did not open.
    static void OpenQuestRewardScreen(
        WindowsController& wnd, const UserQuestAbstract& quest, std::function<void()> onClose = nullptr);
    static void OpenProcessEnergy(WindowsController& wnd);
    static AbstractWindow* OpenBuyForestBoost(WindowsController& wnd, const Item& boost, IForestGameData& forest,
        std::function<void()> onBuyCallback = nullptr);

    // The missing-resources alert, all others closed first or, without
    // `closeAllOther`, the top one minimised; none when it is refused. One
    // missing item that an available animal-food offer sells opens the offer's
    // alert, anything else the regular one. A purchase runs `onBuy`, a close
    // without one `onCancel`.
    static AbstractWindow* OpenResourcesAlertWindow(WindowsController& wnd, const std::vector<ItemCount>& items,
        std::function<void()> onBuy = nullptr, std::function<void()> onCancel = nullptr, bool closeAllOther = true,
        bool needCloseWindow = true);

    // The car-orders board over no other window, after the farmer pass has
    // made its car orders (source 3); the orders that gained farmer-pass
    // tokens get one token flying in each.
    static void OpenBoardOrdersScreen(WindowsController& wnd);

    // The roadside market over no other window, stepping through `players` from `target`.
    static void OpenMarketScreen(WindowsController& wnd, std::vector<std::shared_ptr<UserData>> players,
        std::shared_ptr<UserData> target, bool fromTeletype);
    // Goods for an empty slot of the own market, over the minimised top window.
    static void OpenMarketAddScreen(WindowsController& wnd, std::shared_ptr<UserMarketSlot> slot);
    // The settings of an own slot with goods on offer (a stand-in until its window is built).
    static void OpenMarketUpdateSlotWindow(WindowsController& wnd, const std::shared_ptr<UserMarketSlot>& slot);

private:
    // What happens to the windows already open.
    enum class Others { Closed, Minimised, Kept };

    static AbstractWindow* OpenRegistered(
        WindowsController& wnd, const std::string& className, Others others, const LogParams& addLogParams = std::nullopt);
    static void ShowConnectionError(WindowsController& windows, const std::string& key, std::function<void()> callback);
};
