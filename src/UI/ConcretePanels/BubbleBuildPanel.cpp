/*
 * Colours a build bubble by whether its map object can be upgraded, and recolours it whenever the
 * player's items report an update. Binding draws once by itself, then subscribes.
 */
#include "UI/ConcretePanels/BubbleBuildPanel.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Image.h"

engine::GameObject& BubbleBuildPanel::Init(::MapObject* obj)
{
    ConcreteUiPanel::Init(obj);
    UpdateContent();
    // Binding again drops the earlier subscription first, even when there is no user to subscribe
    // to.
    _itemsChanged.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsChanged = Game::User->Items->Updated.Subscribe([this] { UpdateContent(); });
    }
    return GetGameObject();
}

void BubbleBuildPanel::UpdateContent()
{
    ::MapObject* obj = MapObject();
    if (obj == nullptr) {
        return;
    }
    const bool canUpgrade = obj->UserMapObject != nullptr && obj->UserMapObject->CanUpgrade(false);
    SetGreenColor(_backImage.Get(), canUpgrade);
}

void BubbleBuildPanel::SetIsActiveBubble(bool active)
{
    if (_isActive != active) {
        _isActive = active;
        UpdateContent();
    }
}

void BubbleBuildPanel::Close()
{
    // A close that arrives after destruction does nothing, so the base panel is not closed after
    // its own teardown.
    if (!_isDestroyed) {
        ConcreteUiPanel::Close();
    }
}

// The handler goes whatever else is gone by now: the player's items outlive the bubble.
void BubbleBuildPanel::OnDestroy()
{
    _itemsChanged.Dispose();
    _isDestroyed = true;
    ConcreteUiPanel::OnDestroy();
}
