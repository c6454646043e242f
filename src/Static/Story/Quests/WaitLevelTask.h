#pragma once
// A location task that waits for an estate bubble (ObjectId) to show a level
// between its two parameters (both inclusive): at the start of the level's
// change, or at its end with parameter 2. The estate's bubble groups and the
// puzzle book read its levels; while it runs the members' additional level
// pictures are loaded ahead.

#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/LocationTask.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <string_view>
#include <vector>

class EntityEstateLevel;
class MapObjectEstateBubbleComponent;
class UserMapEstateBubbleComponent;

class WaitLevelTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "wait_level";
    static constexpr std::string_view NAME = "Ждать уровня";
    static constexpr std::string_view DESC = "Действие выполнится после того, как объект появится выбранного уровня";

    ~WaitLevelTask() override;

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Completes within the call when the bubble already shows a level of the range.
    engine::Promise<void> Execute() override;
    void Dispose() override;

    int FromLevel() const { return IntParam(0); }
    int ToLevel() const { return IntParam(1); }
    bool waitAnimEnd() const { return BoolParam(2); }
    // The bubbles of the task's object, on the player's map and on the scene; none without them.
    UserMapEstateBubbleComponent* UserBubble() const;
    MapObjectEstateBubbleComponent* Bubble() const;
    bool IsNeededLevel(int level) const { return FromLevel() <= level && level <= ToLevel(); }
    bool IsInsideOf(const UserMapEstateBubbleComponent& userBubble, const EntityEstateLevel& level) const;

    // The parameters of the estate's level waits: the lowest and highest level
    // and whether the end (else the start) is waited for, off unless waitEndDefault.
    static const std::vector<ParamValue>* LevelRangeParams(bool waitEndDefault);
    // The player-map bubble of an estate action's object; none without them.
    static UserMapEstateBubbleComponent* UserBubbleOf(const AbstractAction& action);
    // The level waits of the current estate hear the end of a level's show with waitEnd, else its start.
    static engine::Disposable ListenToLevels(bool waitEnd, std::function<void(UserMapEstateBubbleComponent&)> onLevel);
    // Whether the event is of the waited bubble and its level lies between the two (inclusive).
    static bool ShowsLevelBetween(
        UserMapEstateBubbleComponent* waited, const UserMapEstateBubbleComponent& bubble, int fromLevel, int toLevel);

    // What the level costs while the task waits; empty for the level's own price.
    std::vector<ItemCount> Items;

private:
    void OnLevelUpdated(const UserMapEstateBubbleComponent& bubble);
    void LoadAdditionalAssets() const;

    engine::Promise<void> _executePromise;
    engine::Disposable _levelListener;
};
