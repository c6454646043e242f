#pragma once
// Canned message boxes opened on the window controller: the plain notice and
// the party storage's alerts, each with its behaviour-log reason ("val") and,
// for a refused addition, the items it tried to add ("try_add").

#include "Network/Logs/ServerLogsParams.h"

#include <optional>
#include <string>
#include <vector>

class InfoScreen;
class WindowsController;
struct ItemCount;

class InfoScreenExtensions {
public:
    InfoScreenExtensions() = delete;

    // A localised box that closes no other window.
    static InfoScreen* OpenInfoWindow(WindowsController& windows, const std::string& title, const std::string& main,
        bool canClose, const std::optional<ServerLogsParams::Map>& additionalLogs, bool minimizeTopScreen);
    // The storage's upgrade window, opened for lack of space, or its storage window at the top level; none without
    // the storage. `item` is the count that did not fit, when known.
    static void OpenNotEnoughSpaceInSilo(WindowsController& windows, const ItemCount* item);
    static void OpenNotEnoughSpaceInShed(WindowsController& windows, const ItemCount* item);
    static void OpenNotEnoughSpaceInFishStorage(WindowsController& windows, const ItemCount* item);
    static void OpenNotEnoughSpaceInPartyStorage(WindowsController& windows, const std::vector<ItemCount>* items);
    static void OpenNotEnoughSpaceInPartyStorageForSubmarine(WindowsController& windows);
    static void OpenNeedClearPartyStorageForSubmarine(WindowsController& windows);

    // "5:3, 7:1"; none for no items.
    static std::optional<std::string> TryAddValue(const std::vector<ItemCount>* items);
};
