#pragma once
// One row of the party boards: a player's name, level, score and avatar, and
// the rank with a cup for the first three; a room row slides between slots.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class PartyLeaderboardPositionElement;
struct ServerPartyLeaderboardGlobalPlayerData;
struct ServerPartyLeaderboardRoomPlayerData;

class PartyLeaderboardPosition : public engine::Component {
public:
    static constexpr const char* CUP_IMAGE_PATH = "img/airship/cup_";
    static constexpr float MOVE_DURATION = 0.5f;

    // The row template's components.
    static void Attach(engine::GameObject& root);

    void Init(int rank, std::shared_ptr<ServerPartyLeaderboardRoomPlayerData> player);
    void Init(int rank, const ServerPartyLeaderboardGlobalPlayerData& player);
    void UpdateData();
    // Ranks 0 to 2 show their number and cup; the others neither.
    void SetRankPosition(int rank);
    // A running move is killed first; its slot then does not take the row.
    void ChangeRankPosition(PartyLeaderboardPositionElement& to, float yOffset);

    const std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>& Player() const { return _currentPlayerData; }
    bool IsMoving() const { return _tweenAnim.IsActive(); }

    engine::Handle<engine::Text> _userNameTextField;
    engine::Handle<engine::Text> _userLevelTextField;
    engine::Handle<engine::Text> _userScoreTextField;
    engine::Handle<engine::Image> _userAvatar;
    engine::Handle<engine::Text> _rankPositionTextField;
    engine::Handle<engine::Image> _rankCupImage;

protected:
    void OnDestroy() override;

private:
    void ShowAvatar(const std::string& url, const std::string& name);

    std::shared_ptr<ServerPartyLeaderboardRoomPlayerData> _currentPlayerData;
    engine::Disposable _updated;
    engine::Tween _tweenAnim;
};
