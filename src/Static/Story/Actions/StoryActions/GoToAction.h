#pragma once
// Waits until the character can walk to its map object under the clouds; at
// once for a missing object or one that no clouds cover.

#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Disposable.h"

#include <string_view>

class GoToAction : public AbstractAction, public IObjectAction {
public:
    static constexpr std::string_view TYPE = "go_to";
    static constexpr std::string_view NAME = "Идти до";
    static constexpr std::string_view DESC = "Ждёт, пока персонаж сможет дойти до объекта";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    void Dispose() override;

private:
    engine::Disposable observer;
    engine::Promise<void> _cloudPromise;
};
