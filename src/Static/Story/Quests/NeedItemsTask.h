#pragma once
// A task that ends once the player holds the needed items; a failed check may
// itself open the bank or the story-energy window.

#include "Static/Story/Quests/LocationTask.h"

#include <string_view>

class NeedItemsTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "need_it";
    static constexpr std::string_view NAME = "Иметь предметы";
    static constexpr std::string_view DESC = "Ждёт, пока у игрока будут нужные предметы";

    ~NeedItemsTask() override;

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    // The player's count of the first item here and on the farm, without items in flight;
    // for story energy, the energy the player has.
    int Progress() const override;
    int Need() const override;
    bool CanGetHelp() const override { return Items().has_value(); }
    void GetHelp() override;
    ::MapObject* TaskMapObject() const;
    void Dispose() override;

private:
    void Check();

    engine::Promise<void> _taskDeferred;
    engine::Disposable _itemsUpdated;
};
