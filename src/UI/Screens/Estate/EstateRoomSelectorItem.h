#pragma once
// One room entry of the estate's room selector: a region of an estate map with
// its name and picture, a lock while the estate has not opened it and a mark
// while the player has not looked at it. An entry made with Setup only (the
// coming-soon story action's) carries the texts of the need-level window.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserMap;
class UserMapViewedComponent;

class EstateRoomSelectorItem : public engine::Component {
public:
    static constexpr const char* WINDOW_TITLE = "est_lc_wnd_t";
    static constexpr const char* WINDOW_DESC = "est_lc_wnd_d";
    static constexpr const char* IMAGE_PATH = "img/estate/regions";
    // The kind of a room's stand-in tile.
    static constexpr std::string_view STAND_IN_KIND = "estate_room";
    static constexpr float LOCKED_ALPHA = 0.6f;

    EstateRoomSelectorItem() = default;

    // Keeps the room and its estate; no view work.
    void Setup(int regionId, const UserMap* userLocation);
    // Setup, then the entry's face; a tap on it runs onClick.
    void Init(int regionId, const UserMap* userLocation, std::function<void()> onClick);
    // The room was looked at: the mark goes and the estate records it.
    void SetNotNew();

    int RegionId() const { return regionId; }
    const UserMap* UserLocation() const { return userLocation; }

    // The last opened room of the estate; 0 without its level component.
    int CurrentUserLevel() const;
    bool IsAvailable() const { return CurrentUserLevel() >= regionId; }
    bool IsLocked() const { return !IsAvailable(); }
    // On the first estate only: the room was never looked at.
    bool IsNew() const;
    int CatalogId() const;
    std::string LocationName() const;
    std::string ImagePath() const;
    std::string TitleKey() const;
    std::string LockTitle() const;
    std::string DescKey() const;
    std::string LockDesription() const;
    std::string LockImagePath() const;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::GameObject> AlertIcon;
    engine::Handle<engine::GameObject> LockIcon;
    engine::Handle<BasicButton> Button;

    ~EstateRoomSelectorItem() override;

protected:
    void Awake() override;

private:
    const UserMap* userLocation = nullptr;
    UserMapViewedComponent* mapViewedComponent = nullptr;
    int regionId = 0;
    engine::Disposable _click;
};
