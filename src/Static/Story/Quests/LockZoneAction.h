#pragma once
// The story action that locks a zone of the current map, with the message a
// tap inside shows; reading its parameters belongs to the story subsystem.

#include "IsoEngine/IsoCell.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <string>
#include <string_view>

class LockZoneAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "lock_zone";
    static constexpr std::string_view NAME = "Заблокировать территорию";
    static constexpr std::string_view DESC = "Блокирует землю между двумя клетками; нажатие там показывает сообщение";

    const ActionType& Type() const override;
    // Resolves at once; nothing without a map.
    engine::Promise<void> Execute() override;

    IsoCell Start;
    IsoCell End;
    // A localisation key; empty for none.
    std::string Message;
    bool NeedFilter = false;
};
