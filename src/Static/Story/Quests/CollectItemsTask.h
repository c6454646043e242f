#pragma once
// A task that ends once the map's collection counters reach the needed
// counts; the counters only grow, so spending items never undoes progress.

#include "Static/Story/Quests/LocationTask.h"

#include "engine/core/Event.h"

#include <string_view>

class UserMapItemsStatisticComponent;

class CollectItemsTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "collect_it";
    static constexpr std::string_view NAME = "Набрать предметов";
    static constexpr std::string_view DESC = "Ждёт, пока на карте наберётся нужное число предметов";

    ~CollectItemsTask() override;

    const ActionType& Type() const override;
    // Fails, without an error, on a map without counters when the quest's own
    // map has none, or has them short.
    engine::Promise<void> Execute() override;
    // The current map's counter of the first item.
    int Progress() const override;
    int Need() const override;
    bool CanGetHelp() const override { return Items().has_value(); }
    void GetHelp() override;
    ::MapObject* TaskMapObject() const;
    void Dispose() override;

protected:
    engine::Promise<void> _taskDeferred;

private:
    bool Enough(const UserMapItemsStatisticComponent& counters) const;
    void Check(const UserMapItemsStatisticComponent& counters);

    engine::Disposable _update;
};
