#pragma once
// The party's leaderboard: the room board, whose rows start in the order the
// player saw last time and slide to the current one, split by reward group
// headers; and the global board in its three tabs.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class PartyLeaderboardGlobalView;
class PartyLeaderboardPositionElement;
class UserStoryOfferParty;
struct ServerPartyLeaderboardRoomPlayerData;
struct ServerPartyLeaderboardRoomRating;

class PartyLeaderboardWindow : public AbstractWindow {
public:
    static constexpr const char* SLOT_TEMPLATE = "Windows/Party/PartyLeaderboardPositionElement";
    static constexpr const char* HEADER_TEMPLATE = "Windows/Party/PartyLeaderboardPositionHeader";

    // Null when there is no window controller or the window is refused.
    static PartyLeaderboardWindow* Of();

    std::string ClassName() const override { return "PartyLeaderboardWindow"; }

    void Init();
    void ShowRoomRating();
    void ShowGlobalRating();
    // Appends the newcomers, saves what is seen and slides the rows to the current order.
    void Refresh();

    const std::vector<PartyLeaderboardPositionElement*>& PositionElements() const { return _positionElements; }

    engine::Handle<engine::Text> _titleTextField;
    engine::GameObject* _roomRatingViewObject = nullptr;
    engine::GameObject* _globalRatingViewObject = nullptr;
    engine::GameObject* _positionRoomRatingElementsHolder = nullptr;
    engine::Handle<PartyLeaderboardGlobalView> _leaderboardGlobalView;
    std::optional<engine::Template> headerTemplate;
    std::optional<engine::Template> slotTemplate;
    engine::Handle<ButtonText> _globalRatingButton;
    engine::Handle<ButtonText> _backToRoomRatingButton;
    engine::json::OrderedMap<std::int32_t, std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>> _playersListToDraw;
    std::map<std::int32_t, PartyLeaderboardPositionElement*> _playersListDrawed;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    ServerPartyLeaderboardRoomRating* Room() const;
    void AddPosition(int index);
    void SaveProgress() const;
    void ResortElementPositions(const std::vector<std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>>& sorted);

    std::shared_ptr<UserStoryOfferParty> _party;
    std::vector<PartyLeaderboardPositionElement*> _positionElements;
    engine::Disposable _roomUpdates;
    engine::CompositeDisposable _clicks;
};
