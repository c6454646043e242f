#pragma once
// A quest step of the party: the party's start is one; the party map waits
// for it to run before its guests come. It needs the player's party offer:
// without one it fails, with one the start goes on at once and every other
// kind holds the quest where it stands, since nothing here ends it.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class PartyAction : public AbstractAction {
public:
    enum class EActionType { None = 0, PartyStart = 1, PartyEnd = 2, ToastMaster = 3, PartyPlaceOpened = 4 };

    static constexpr std::string_view TYPE = "party_action";
    static constexpr std::string_view NAME = "Вечеринка на острове";
    static constexpr std::string_view DESC = "Ждёт события вечеринки на острове";

    const ::ActionType& Type() const override;
    // Rejected, without a reason, when the player has no party offer.
    engine::Promise<void> Execute() override;
    // Parameter 0.
    EActionType ActionType() const { return static_cast<EActionType>(IntParam(0)); }
};
