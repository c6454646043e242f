#pragma once
// One bookmark of the puzzle book: a room's tab with four looks (selected or
// not, open or locked), each showing the room's icon. A tap passes its room
// only while it is not selected. The layout names the node
// "bookmark_<room>", or "bookmark_<room>_as_<shown room>" for a tab that
// shows and is locked by another room than the one it opens.

#include "UI/Screens/Estate/BookBookmarkState.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BasicButton;

class PuzzleBookBookmark : public engine::Component {
public:
    static constexpr const char* ICON_PATH = "img/estate2/book/bm_";
    static constexpr std::string_view NODE_PREFIX = "bookmark_";

    // The room and shown room a node name gives; none for a name of another form.
    struct Rooms {
        int Room = 0;
        int ShowRoom = -1;
    };
    static std::optional<Rooms> RoomsOf(std::string_view nodeName);

    // The tap's handler (one for the bookmark's life) and the icon.
    void Init(std::function<void(int)> onClick);

    BookBookmarkState State() const { return _state; }
    // Shows exactly the element of the state; the same state again changes nothing.
    void SetState(BookBookmarkState state);
    int RoomId() const { return _roomId; }
    int ShowRoomId() const { return _showRoomId != -1 ? _showRoomId : _roomId; }
    void SetRooms(int roomId, int showRoomId = -1);
    std::string GetIconPath() const { return ICON_PATH + std::to_string(ShowRoomId()); }
    // Loads the icon into the four images unless it was the last one asked for.
    void UpdateImage();
    // What a tap does: only a bookmark not selected passes its room.
    void Click();

    engine::Handle<engine::GameObject> _activeRect;
    engine::Handle<engine::GameObject> _inactiveRect;
    engine::Handle<engine::GameObject> _lockActiveRect;
    engine::Handle<engine::GameObject> _lockInactiveRect;
    BasicButton* _button = nullptr;
    engine::Handle<engine::Image> _activeIcon;
    engine::Handle<engine::Image> _inactiveIcon;
    engine::Handle<engine::Image> _lockActiveIcon;
    engine::Handle<engine::Image> _lockInactiveIcon;

protected:
    void Awake() override;

private:
    int _roomId = 0;
    int _showRoomId = -1;
    BookBookmarkState _state = BookBookmarkState::None;
    std::string _lastIconPath;
    std::function<void(int)> _onClick;
    bool _clickBound = false;
};
