#pragma once
// The contest track tab: the player's own row apart above the others, one row
// per other player (a player who joins later gets one at the next update),
// the rows in the order of their places, and the two lists scrolled together.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine
class PvpRatingItemView;
class PvpRatingWindow;
class UserPVPPlayer;

class PvpRatingClip : public engine::Component {
public:
    // The track on that node, made once: "otherPlayerScroll" and "myScroll" with their "content".
    static PvpRatingClip* On(engine::GameObject* node);

    ~PvpRatingClip() override;

    void Init();
    void Refresh();
    void OnTimer();

    engine::Handle<PvpRatingWindow> window;
    engine::Handle<engine::ScrollRect> otherPlayerScroll, myScroll;
    std::map<std::string, engine::Handle<PvpRatingItemView>> RatingItems;
    bool inited = false;

private:
    PvpRatingItemView* MakeRow(const std::shared_ptr<UserPVPPlayer>& player, bool own);

    engine::Disposable _otherScrolled, _myScrolled;
};
