/*
 * Turns a layout node into one selectable room tab. The node's name gives the room the tab opens
 * and the room whose icon and name it shows: Awake looks up the child nodes and stores both rooms,
 * Init binds the tap and loads the icon, and SetState switches on the matching look. Init has to
 * follow Awake, because it uses the button and images found there. A tap changes no look by
 * itself; it hands the room to the callback, whose owner answers through SetState.
 */
#include "UI/Screens/Estate/PuzzleBookBookmark.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/Map/UserMap.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "Utils/Utils.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <charconv>
#include <string>
#include <exception>
#include <utility>

namespace {

// Accepts only a text that is a number from its first to its last character: "12" gives 12, while
// "12a", " 12", an empty text and a value too large for int give nothing.
std::optional<int> PuzzleBookBookmarkNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

constexpr std::string_view ROOM_KIND = "estate_room";

// The room's name in the estate shown: its catalogue's region text.
std::string PuzzleBookBookmarkRoomName(int room)
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return std::to_string(room);
    }
    const UserMap& estate = map->UserMap();
    const auto* location = estate.GetUserMapComponent<UserMapLocationStatic>();
    // The location's own catalogue wins; without that component the area's id is used. Catalogue 3
    // and room 5 give the key "estate_region_3_5".
    const int catalog = location != nullptr ? location->CatalogID() : estate.Area().Id;
    return Utils::Localize("estate_region_" + std::to_string(catalog) + "_" + std::to_string(room));
}

} // namespace

std::optional<PuzzleBookBookmark::Rooms> PuzzleBookBookmark::RoomsOf(std::string_view nodeName)
{
    if (!nodeName.starts_with(NODE_PREFIX)) {
        return std::nullopt;
    }
    nodeName.remove_prefix(NODE_PREFIX.size());
    constexpr std::string_view AS = "_as_";
    const auto as = nodeName.find(AS);
    // Without "_as_" the position is npos and substr takes the whole rest, so "bookmark_4" gives
    // room 4 and -1, and "bookmark_4_as_6" gives 4 and 6.
    const std::optional<int> room = PuzzleBookBookmarkNumber(nodeName.substr(0, as));
    if (!room) {
        return std::nullopt;
    }
    Rooms rooms{*room, -1};
    if (as != std::string_view::npos) {
        const std::optional<int> shown = PuzzleBookBookmarkNumber(nodeName.substr(as + AS.size()));
        if (!shown) {
            return std::nullopt;
        }
        rooms.ShowRoom = *shown;
    }
    return rooms;
}

void PuzzleBookBookmark::Awake()
{
    engine::GameObject& root = GetGameObject();
    _activeRect = WindowLayout::Node(root, "_activeRect");
    _inactiveRect = WindowLayout::Node(root, "_inactiveRect");
    _lockActiveRect = WindowLayout::Node(root, "_lockActiveRect");
    _lockInactiveRect = WindowLayout::Node(root, "_lockInactiveRect");
    _button = WindowLayout::BasicButtonAt(root, "_button");
    _activeIcon = WindowLayout::ImageAt(root, "_activeIcon");
    _inactiveIcon = WindowLayout::ImageAt(root, "_inactiveIcon");
    _lockActiveIcon = WindowLayout::ImageAt(root, "_lockActiveIcon");
    _lockInactiveIcon = WindowLayout::ImageAt(root, "_lockInactiveIcon");
    if (const std::optional<Rooms> rooms = RoomsOf(root.Name())) {
        SetRooms(rooms->Room, rooms->ShowRoom);
    }
}

void PuzzleBookBookmark::SetRooms(int roomId, int showRoomId)
{
    _roomId = roomId;
    _showRoomId = showRoomId;
}

void PuzzleBookBookmark::Init(std::function<void(int)> onClick)
{
    _onClick = std::move(onClick);
    // The flag keeps a repeated Init from subscribing again, which would run Click twice per tap.
    // A later Init only replaces the callback that Click reads.
    if (_button != nullptr && !_clickBound) {
        _clickBound = true;
        const engine::Handle<PuzzleBookBookmark> self(this);
        _button->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->Click();
            }
        });
    }
    UpdateImage();
}

void PuzzleBookBookmark::Click()
{
    // The None state from before the first SetState is ignored too, not just the two selected
    // ones.
    if ((_state == BookBookmarkState::Inactive || _state == BookBookmarkState::LockInactive) && _onClick) {
        _onClick(_roomId);
    }
}

void PuzzleBookBookmark::SetState(BookBookmarkState state)
{
    // The state starts as None, so the first real state gets past this check and overrides
    // whatever the layout had switched on.
    if (state == _state) {
        return;
    }
    _state = state;
    WindowLayout::SetActive(_activeRect.Get(), state == BookBookmarkState::Active);
    WindowLayout::SetActive(_inactiveRect.Get(), state == BookBookmarkState::Inactive);
    WindowLayout::SetActive(_lockActiveRect.Get(), state == BookBookmarkState::LockActive);
    WindowLayout::SetActive(_lockInactiveRect.Get(), state == BookBookmarkState::LockInactive);
}

void PuzzleBookBookmark::UpdateImage()
{
    const std::string path = GetIconPath();
    if (path == _lastIconPath) {
        return;
    }
    // Remembered before the loads finish, so a failed load is not tried again until the shown room
    // changes.
    _lastIconPath = path;
    // Without art the tab shows its room's name; the loader keeps only an image's latest answer.
    const std::string name = PuzzleBookBookmarkRoomName(ShowRoomId());
    for (const auto* icon : {&_activeIcon, &_inactiveIcon, &_lockActiveIcon, &_lockInactiveIcon}) {
        if (engine::Image* image = icon->Get()) {
            IconPlacer::LoadOrStandIn(image, path, IconStandIn::SpriteOf(ROOM_KIND, name, path))
                .Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
}
