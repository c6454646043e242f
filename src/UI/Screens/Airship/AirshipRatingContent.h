#pragma once
// The airship window's rating tab: the room's players by place, with a header
// row before each of places 1 to 4 (the first three with their prize chests).
// Before the player has scored, a placeholder explains the rating instead.
// It follows the room's player changes, at once while shown, else on the next showing.

#include "UI/Screens/Airship/AirshipContentBase.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class AirshipRatingTableCell;
class AirshipWindow;
class ButtonText;
class UserAirship;

class AirshipRatingContent : public AirshipContentBase {
public:
    static constexpr const char* BACK_IMAGE = "airship_bg_congratulations";
    static constexpr const char* PLAYER_ROW = "Windows/AirshipRatingPlayerTableCell";
    static constexpr const char* TOP_ROW = "Windows/AirshipRatingTopTableCell";
    static constexpr float ITEM_HEIGHT = 90;
    static constexpr float ITEM_SPACING = 10;
    static constexpr int TOP_ROWS = 4;

    ~AirshipRatingContent() override;

    void Init(AirshipWindow& parent);
    void SetShow(bool show, float time) override;
    void Draw();
    void DrawCap();
    void DrawList();
    void FillTable();
    void ScrollToCurrentPlayer();
    void UpdateItemsPositions(float time);
    void UpdatePlayers(float time);
    void OnPlayersUpdated(const UserEvents::UserAirshipPlayersUpdated& event);
    // By position, rows of equal position keeping their order.
    static void SortRows(std::vector<engine::Handle<AirshipRatingTableCell>>& rows);

    const std::vector<engine::Handle<AirshipRatingTableCell>>& Items() const { return _items; }
    UserAirship* Airship() const;
    // The row the table was last scrolled to, if any.
    AirshipRatingTableCell* ScrolledTo() const { return _scrolledTo.Get(); }

    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::GameObject> _tableContent;
    engine::Handle<engine::RectTransform> _tableView;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::GameObject> _capContent;
    engine::Handle<engine::Text> _capText;
    engine::Handle<ButtonText> _capButton;
    engine::Handle<engine::Image> _capImage;
    engine::Handle<engine::Image> _capPers;

private:
    void BindLayout();
    AirshipRatingTableCell* MakeRow(const char* path);

    engine::Handle<AirshipWindow> _parent;
    std::vector<engine::Handle<AirshipRatingTableCell>> _items;
    engine::Handle<AirshipRatingTableCell> _scrolledTo;
    bool _dirty = false;
    std::optional<EventController::EventDelegate<UserEvents::UserAirshipPlayersUpdated>> _playersUpdated;
};
