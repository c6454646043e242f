/*
 * Keeps the sawmill's item counts and opens a window over them once drops have finished and no
 * other window is open. Update, AddItems and RemoveItems change one shared list and then raise
 * OnUpdate. Separately, OnSawmillNewDrop starts a chain that waits for the drops, then for open
 * windows to close, and ends in StopWaiting; _waitingForWindow stays set throughout, so only one
 * chain runs. The callbacks hold weak pointers, so they act only while a shared_ptr owns this
 * object.
 */
#include "User/UserSawmillStorage.h"

#include "Game.h"
#include "UI/Screens/SawMill/SawMillWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

AbstractWindow* CurrentScreen(const WindowsController& windows)
{
    auto open = windows.OpenWindows();
    return open.empty() ? nullptr : open.back();
}

} // namespace

UserSawmillStorage::~UserSawmillStorage()
{
    _dropFinishSubscription.Dispose();
    _windowClosedSubscription.Dispose();
}

// Counts here are absolute: a stored 5 with 3 in the section becomes 3, while AddItems would make
// it 8. Ids missing from the section keep their counts.
void UserSawmillStorage::Update(const Section* items)
{
    if (items == nullptr) {
        return;
    }
    for (const auto& [itemId, count] : *items) {
        if (ItemCount* stored = Find(itemId)) {
            stored->Count = count;
        } else {
            _storedItems.emplace_back(itemId, count);
        }
    }
    OnUpdate.Invoke();
}

void UserSawmillStorage::AddItems(const std::vector<ItemCount>* items)
{
    if (items == nullptr) {
        return;
    }
    for (const auto& item : *items) {
        if (ItemCount* stored = Find(item.ItemId)) {
            stored->AddCount(item.Count);
        } else {
            _storedItems.push_back(item.Clone());
        }
    }
    OnUpdate.Invoke();
}

void UserSawmillStorage::RemoveItems(const std::vector<ItemCount>* items)
{
    if (items == nullptr) {
        return;
    }
    for (const auto& item : *items) {
        if (ItemCount* stored = Find(item.ItemId)) {
            stored->AddCount(-item.Count);
            // An entry taken down to zero or below leaves the list, so an empty list can mean
            // there is nothing to show. `stored` must not be used after this.
            std::erase_if(_storedItems, [&](const ItemCount& entry) {
                return entry.ItemId == item.ItemId && entry.Count < 1;
            });
        }
    }
    OnUpdate.Invoke();
}

void UserSawmillStorage::OnSawmillNewDrop()
{
    if (_waitingForWindow || _user->Items == nullptr) {
        return;
    }
    _waitingForWindow = true;
    _dropFinishSubscription.Dispose();
    std::weak_ptr<UserSawmillStorage> weak = weak_from_this();
    _dropFinishSubscription = _user->Items->OnAllDropFinishEvent.Subscribe([weak] {
        if (auto self = weak.lock()) {
            self->OnAllDropFinish();
        }
    });
}

void UserSawmillStorage::OnAllDropFinish()
{
    // Ended first, or each later finish of drops would try to show the window again.
    _dropFinishSubscription.Dispose();
    ShowWindowWhenFree();
}

// Every path that opens no window ends the wait, so that later drops open it again.
void UserSawmillStorage::ShowWindowWhenFree()
{
    WindowsController* windows = Game::Windows();
    if (_storedItems.empty() || windows == nullptr) {
        StopWaiting();
        return;
    }
    if (auto current = CurrentScreen(*windows)) {
        if (dynamic_cast<const SawMillWindow*>(current) != nullptr) {
            StopWaiting();
        } else {
            WaitForAllWindowsClosed();
        }
        return;
    }
    std::weak_ptr<UserSawmillStorage> weak = weak_from_this();
    SawMillWindow* window = SawMillWindow::Of(_storedItems);
    if (window == nullptr) {
        StopWaiting();
        return;
    }
    // The wait lasts until the window closes, so drops that come meanwhile start no second chain.
    window->ClosePromise().Done([weak] {
        if (auto self = weak.lock()) {
            self->StopWaiting();
        }
    });
}

void UserSawmillStorage::WaitForAllWindowsClosed()
{
    _windowClosedSubscription.Dispose();
    std::weak_ptr<UserSawmillStorage> weak = weak_from_this();
    _windowClosedSubscription = Game::Windows()->SubscribeClosed([weak](const IServerLogsClip*) {
        auto self = weak.lock();
        WindowsController* windows = Game::Windows();
        if (self != nullptr && windows != nullptr && CurrentScreen(*windows) == nullptr) {
            // Without this, closing the sawmill window itself would call back here and open it
            // again while items remain.
            self->_windowClosedSubscription.Dispose();
            self->ShowWindowWhenFree();
        }
    });
}

void UserSawmillStorage::StopWaiting()
{
    _waitingForWindow = false;
}

// The pointer leads into the list, so use it before adding or erasing entries.
ItemCount* UserSawmillStorage::Find(int itemId)
{
    auto found = std::find_if(
        _storedItems.begin(), _storedItems.end(), [itemId](const ItemCount& entry) { return entry.ItemId == itemId; });
    return found == _storedItems.end() ? nullptr : &*found;
}
