#pragma once
// One row of the friends panel: a player (avatar, level and name; a tap opens
// the go-to panel under the row), an empty neighbour slot (a tap explains
// neighbours), the entry that buys one more slot for crystals (confirmed by a
// second tap), or an entry that invites friends.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class BasicButton;
class GoToFriendPanel;
class UserData;
class UserView;

class FriendItemView : public ScrollItemViewContent {
public:
    // The marker texts of the rows that are no player.
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* ADD_SLOT = "addSlot";
    static constexpr const char* INVITE = "invite";
    static constexpr const char* ADD_FR_FB = "addFrFB";
    static constexpr const char* ADD_FR_SN = "addFrSN";

    // A row's data: a player, or else a marker.
    struct Row {
        std::shared_ptr<UserData> User;
        std::string Marker;
    };
    static std::shared_ptr<void> PlayerRow(std::shared_ptr<UserData> user);
    static std::shared_ptr<void> MarkerRow(std::string marker);

    engine::Handle<::UserView> UserView;
    engine::Handle<engine::GameObject> userContent;
    engine::Handle<engine::GameObject> addContent;
    engine::Handle<engine::GameObject> FBIcon;
    engine::Handle<engine::GameObject> ShareIcon;
    engine::Handle<engine::Text> addMoneyText;
    engine::Handle<engine::Image> addMoneyIcon;
    // The row's own button.
    engine::Handle<BasicButton> button;
    std::optional<engine::Template> goToPanelTemplate;
    engine::Handle<GoToFriendPanel> GoToPanel;

    void SetData(const std::shared_ptr<void>& data) override;
    void UpdateClickButton();

    const Row* Current() const { return _row.get(); }

private:
    void OnClick();
    void BuySlot();
    void OpenGoToPanel(const std::shared_ptr<UserData>& user);
    void ShowMarker(const std::string& marker);

    std::shared_ptr<Row> _row;
};
