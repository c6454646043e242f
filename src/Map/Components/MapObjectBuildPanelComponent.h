#pragma once
// The icon bubble over a story object that the story wants the player to act
// on: a stack of icon names of which the top one is shown, the tick on top
// while the player holds every item the object asks for. It shows when the
// object comes out of the clouds, draws the camera to the object the first
// time, and gives way to the object's gather bubble while that one is open.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BubbleIcon;
struct ItemCount;

class MapObjectBuildPanelComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* READY_ICON = "galka_big";
    static constexpr const char* QUEST_ICON = "quest";
    static constexpr const char* CAMERA_LOCK = "MapObjectBuildPanelComponent";
    static constexpr float CAMERA_TIME = 0.3f;

    static std::string FullIconPath(const std::string& icon) { return "img/panels/" + icon; }
    // What the bubble shows for an icon without art: the tick's mark, the
    // quest's "!", else the icon name's letters.
    static engine::Sprite StandInFor(const std::string& icon);

    void ShowIcon(const std::string& icon);
    void RemoveIcon(const std::string& icon);
    void OnAvailable(bool isAvailable);
    void DisplayLastIconIfAny();
    // None or an empty name empties and hides the bubble.
    void DisplayIcon(const std::optional<std::string>& icon);

    // Hides the own bubble while the object's gather bubble is open; the tap goes on.
    bool OnClick() override;
    void Create() override;
    // Empties and hides the bubble (it is kept) and ends every subscription.
    void Destroy() override;

    BubbleIcon* Panel() const { return panel.Get(); }
    const std::vector<std::string>& IconsStack() const { return iconsStack; }

private:
    // The items the owner asks for; empty for an owner that is not a story object.
    std::vector<ItemCount> NeededItems() const;
    bool HoldsNeededItems() const;
    void FollowNeededItems();
    void OnNeededItemsChanged();
    void MakePanel();
    void DrawCameraOnce();
    void MoveCamera();

    engine::Handle<BubbleIcon> panel;
    std::vector<std::string> iconsStack;
    std::shared_ptr<engine::CompositeDisposable> sub;
    engine::CompositeDisposable _itemsSubscriptions;
    engine::Disposable _jungleClose;
    bool wasAvailable = false;
    // The last OnAvailable: an icon pushed after the bubble ran empty shows only while available.
    bool _available = false;
    AliveGuard _alive;
};
