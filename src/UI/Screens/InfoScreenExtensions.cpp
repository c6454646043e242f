#include "UI/Screens/InfoScreenExtensions.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

namespace {

ServerLogsParams::Map StorageReason(const char* reason)
{
    ServerLogsParams::Map logs;
    logs["val"] = engine::json::Value(std::string(reason));
    return logs;
}

void OkNotice(WindowsController& windows, const char* reason, const char* text)
{
    InfoScreen* box = InfoScreenExtensions::OpenInfoWindow(windows, "attention", text, true, StorageReason(reason), false);
    if (box != nullptr) {
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
    }
}

} // namespace

InfoScreen* InfoScreenExtensions::OpenInfoWindow(WindowsController& windows, const std::string& title,
    const std::string& main, bool canClose, const std::optional<ServerLogsParams::Map>& additionalLogs,
    bool minimizeTopScreen)
{
    return windows.ScreenChange<InfoScreen>(false,
        [&](InfoScreen& box) { box.InitEmpty(title, main, canClose, additionalLogs, {}, true); }, minimizeTopScreen);
}

std::optional<std::string> InfoScreenExtensions::TryAddValue(const std::vector<ItemCount>* items)
{
    if (items == nullptr || items->empty()) {
        return std::nullopt;
    }
    std::string value;
    for (const ItemCount& item : *items) {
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
    InfoScreen* box = OpenInfoWindow(windows, "attention", "need_place_in_partystorage", true, logs, true);
    if (box != nullptr) {
        // Only the party island has the storage to go to; elsewhere the button just closes the box.
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("to_partystorage"), [] {
               const MapBase* map = Game::Map();
               if (map != nullptr && map->Kind() == MapKind::MapParty) {
                   PartyStorageWindow::Of(nullptr);
               }
           }).FinishAddingButtons();
    }
}

void InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorageForSubmarine(WindowsController& windows)
{
    OkNotice(windows, "need_place_in_partystorage_sub", "party_sub_no_storage");
}

void InfoScreenExtensions::OpenNeedClearPartyStorageForSubmarine(WindowsController& windows)
{
    OkNotice(windows, "need_clear_partystorage_sub", "party_sub_need_sold");
}
