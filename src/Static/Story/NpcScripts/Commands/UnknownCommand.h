#pragma once
// The command of a key the registry lacks: it makes no command, so its step is over at once.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class UnknownCommand : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "unknown";
    static constexpr std::string_view NAME = "Неизвестная команда";
    static constexpr std::string_view DESC = "Неизвестная команда";

    const ActionType& Type() const override;
};
