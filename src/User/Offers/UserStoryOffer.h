#pragma once
// A running story event offer of the player: its tasks, each on a story
// island, and what the offer's building and HUD icon read of them. The story
// offers feature is not built yet: the offer has no window to show, so showing
// it is logged, and the tasks come from whoever makes the offer.

#include "User/Offers/UserOffer.h"
#include "User/Offers/UserStoryOfferAbstractTask.h"

#include <memory>
#include <string_view>
#include <vector>

class MapBase;
class MapObjectStoryOffer;
class UserMapObject;

class UserStoryOffer : public UserOffer {
public:
    explicit UserStoryOffer(int id = 0) : UserOffer(id) {}

    using UserOffer::TryToShowWindow;
    // Shows the offer's window, queued behind the open ones when asked.
    virtual void TryToShowWindow(bool queued);

    bool IsStoryOffer() const override { return true; }
    std::string ClassName() const override { return "UserStoryOffer"; }
    // Looked up among the story offers' groups, never the ordinary ones'.
    std::optional<GroupOfferData> Group() const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    bool IsAvailable() const override { return !Removed(); }

    // In the offer's order, ids from 1.
    std::vector<std::shared_ptr<UserStoryOfferAbstractTask>> Tasks;

    // The first task that is not complete; the last one once all are; none without tasks.
    UserStoryOfferAbstractTask* CurTask() const;
    bool IsAllComplete() const;
    // Tasks complete or active.
    int ProgressCount() const;
    int CompleteCount() const;
    bool AnyTaskActive() const;
    // The current task lies on a story island that is not the active one: the player has to travel to go on.
    bool CurrentTaskIslandNeedActive() const;
    // The island is one of the offer's own: one of its tasks lies there.
    bool IsMetaIsland(int islandId) const;

    // The offer's building on the home map's story offer plot, made from the plot's
    // model and bound to the offer; kinds with a building of their own make theirs.
    virtual MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject);

protected:
    // A building of kind T with the plot entity's size and tiles, bound to this offer.
    template <class T>
    T& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject);
};
