/*
 * Opens ready-made notices for refused additions and for the submarine's party storage alerts.
 * Silo, shed and fish storage share OpenStorageFull(), which leads to the storage's own window,
 * while the party storage cases show an InfoScreen built by OpenInfoWindow() with a button added
 * afterwards. Each path packs its reason into a log map through StorageReason(), and the map
 * travels with the window that is opened. Nothing is kept between calls.
 */
#include "UI/Screens/InfoScreenExtensions.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

namespace {

// Builds a fresh map for each call, so callers can add "try_add" to their copy without affecting
// another notice.
ServerLogsParams::Map StorageReason(const char* reason)
{
    ServerLogsParams::Map logs;
    logs["val"] = engine::json::Value(std::string(reason));
    return logs;
}

void OkNotice(WindowsController& windows, const char* reason, const char* text)
{
    // The box may be refused, so the button is added only to a box that really opened.
    InfoScreen* box = InfoScreenExtensions::OpenInfoWindow(windows, "attention", text, true, StorageReason(reason), false);
    if (box != nullptr) {
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
    }
}

void OpenStorageFull(WindowsController& windows, const std::shared_ptr<UserMapObjectStorage>& storage,
    const char* reason, const ItemCount* item)
{
    // A player without this storage gets no window at all, and nothing is logged from here.
    if (storage == nullptr) {
        return;
    }
    ServerLogsParams::Map logs = StorageReason(reason);
    if (item != nullptr) {
        // The same "id:count" form as in TryAddValue(), for a single item: three of item 5 give
        // "5:3". Without an item the key is left out, not written empty.
        logs["try_add"] = engine::json::Value(std::to_string(item->ItemId) + ":" + std::to_string(item->Count));
    }
    // A next level means there is still something to upgrade to. At the top level the plain
    // storage window opens instead, where the player can make room.
    if (storage->NextLevel() != nullptr) {
        WindowsControllerExtension::OpenSiloShedUpgradeScreen(windows, *storage, true, logs);
    } else {
        WindowsControllerExtension::OpenSiloShedScreen(windows, *storage, logs);
    }
}

// The pointer is borrowed from Game::User, which keeps ownership, so it is fetched anew for each
// call. It is null while there is no user, and the three openers below then do nothing.
UserMaps* PlayerMaps() { return Game::User != nullptr ? Game::User->Maps.get() : nullptr; }

} // namespace

void InfoScreenExtensions::OpenNotEnoughSpaceInSilo(WindowsController& windows, const ItemCount* item)
{
    if (UserMaps* maps = PlayerMaps()) {
        OpenStorageFull(windows, maps->Silo(), "need_place_in_silos", item);
    }
}

void InfoScreenExtensions::OpenNotEnoughSpaceInShed(WindowsController& windows, const ItemCount* item)
{
    if (UserMaps* maps = PlayerMaps()) {
        OpenStorageFull(windows, maps->Shed(), "need_place_in_shed", item);
    }
}

void InfoScreenExtensions::OpenNotEnoughSpaceInFishStorage(WindowsController& windows, const ItemCount* item)
{
    if (UserMaps* maps = PlayerMaps()) {
        OpenStorageFull(windows, maps->FishStorage(), "need_place_in_fishstorage", item);
    }
}

InfoScreen* InfoScreenExtensions::OpenInfoWindow(WindowsController& windows, const std::string& title,
    const std::string& main, bool canClose, const std::optional<ServerLogsParams::Map>& additionalLogs,
    bool minimizeTopScreen)
{
    // Localisation is on, so `title` and `main` can be keys or finished texts; a text that is no
    // known key is shown as it is.
    return windows.ScreenChange<InfoScreen>(false,
        [&](InfoScreen& box) { box.InitEmpty(title, main, canClose, additionalLogs, {}, true); }, minimizeTopScreen);
}

std::optional<std::string> InfoScreenExtensions::TryAddValue(const std::vector<ItemCount>* items)
{
    // A null list and an empty one give the same result, so the caller has one check for leaving
    // out "try_add".
    if (items == nullptr || items->empty()) {
        return std::nullopt;
    }
    std::string value;
    for (const ItemCount& item : *items) {
        // The separator depends on what is already written: {5, 3} gives "5:3" with nothing in
        // front, then {7, 1} adds ", 7:1". Order and duplicates are kept as they come.
        value += (value.empty() ? "" : ", ") + std::to_string(item.ItemId) + ":" + std::to_string(item.Count);
    }
    return value;
}

void InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorage(WindowsController& windows, const std::vector<ItemCount>* items)
{
    ServerLogsParams::Map logs = StorageReason("need_place_in_partystorage");
    if (std::optional<std::string> tried = TryAddValue(items)) {
        logs["try_add"] = engine::json::Value(*tried);
    }
    // Unlike the submarine notices, this one asks for the top screen to be minimised.
    InfoScreen* box = OpenInfoWindow(windows, "attention", "need_place_in_partystorage", true, logs, true);
    if (box != nullptr) {
        // Only the party island has the storage to go to; elsewhere the button just closes the box.
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("to_partystorage"), [] {
               // The map is looked up at the press, not when the box opens, so the check fits the
               // map the player is on by then.
               const MapBase* map = Game::Map();
               if (map != nullptr && map->Kind() == MapKind::MapParty) {
                   PartyStorageWindow::Of(nullptr);
               }
           }).FinishAddingButtons();
    }
}

void InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorageForSubmarine(WindowsController& windows)
{
    // The logged reason and the text key are separate strings here, so one can change without the
    // other.
    OkNotice(windows, "need_place_in_partystorage_sub", "party_sub_no_storage");
}

void InfoScreenExtensions::OpenNeedClearPartyStorageForSubmarine(WindowsController& windows)
{
    OkNotice(windows, "need_clear_partystorage_sub", "party_sub_need_sold");
}
