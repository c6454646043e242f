#pragma once
// Holds the chain until the player holds the action's items here and on the
// farm; each check while short may open the bank or the story-energy window.
// The items stay in the bag.

#include "Static/Story/Actions/IBase/ISubjectsAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "engine/core/Disposable.h"

#include <string_view>

class NeedItemsAction : public AbstractAction, public ISubjectsAction {
public:
    static constexpr std::string_view TYPE = "need_it";
    static constexpr std::string_view NAME = "Необходимо предметов";
    static constexpr std::string_view DESC = "Ждем, пока в рюкзаке не будет необходимых предметов";

    ~NeedItemsAction() override;

    const ActionType& Type() const override;
    // Checks now and on each change of the player's items.
    engine::Promise<void> Execute() override;
    void CheckItems();
    void Dispose() override;

    engine::Promise<void> executePromise;

private:
    engine::Disposable _itemsUpdated;
};
