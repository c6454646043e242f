#pragma once
// The game server's reward commands of a mini-game event on a stored player
// record, whose room lives under "mini_games"/<event>/"Data" (the current
// player's entry among its "players", found by "user"/"info"/"uid"). The
// event's score item is the item its settings file links under `scoreLink`;
// each command is named after the event (<event>_threshold_reward, _reward,
// _rating_reward, _end, _rating). A refused command changes nothing and gets
// the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace devserver {

class MiniGameRules;

class MiniGameRewardRules {
public:
    using Clock = std::function<std::int64_t()>;

    MiniGameRewardRules(std::string eventType, std::string scoreLink, const Json& settings, const MiniGameRules& event,
        Clock clock)
        : _eventType(std::move(eventType)), _scoreLink(std::move(scoreLink)), _settings(settings), _event(event),
          _clock(std::move(clock))
    {
    }

    // The event's room of the record; none before the player entered one.
    static Json* Room(Json& record, const std::string& eventType);
    // The record's own entry among the room's players.
    static Json* OwnEntry(Json& room, const Json& record);
    // Moves the room's play and counting ends to `playEnd` and `countEnd`; false without a room.
    static bool MoveTimes(Json& record, const std::string& eventType, std::int64_t playEnd, std::int64_t countEnd);

    // "tid" or "ptid" pays that reached, untaken step; neither pays every one due.
    Json ThresholdReward(Json& record, const Json& request) const;
    // After the counting, each once: the room reward by place, the rating reward, the end.
    Json RoomReward(Json& record, const Json& request) const;
    Json RatingReward(Json& record, const Json& request) const;
    // Buys back the event's score and fuel items (negative entries, then the payment) and leaves the room.
    Json End(Json& record, const Json& request) const;
    // The players by score, keyed by place, for the rating "type" (1 all, 2 community, 3 friends), at any time.
    Json Rating(Json& record, const Json& request) const;
    // The competition result the lobby saves on each showing: acknowledged while in a room.
    Json SaveRes(Json& record, const Json& request) const;
    // A store payment for the room's premium pass position ("prm_pos") opens
    // the pass ("prm" 1) and puts the event's section into the payment's answer.
    void Credit(Json& record, std::int64_t position, Json& answer) const;

    // The answer of an accepted command: the named sections and the event's section.
    Json Answer(const Json& record, std::initializer_list<const char*> sections) const;
    // The item the settings file links under the type; 0 when it names none.
    std::int64_t LinkedItem(const std::string& type) const;

private:
    static constexpr std::int64_t BUY_BACK_ITEM = 1;
    static constexpr std::int64_t BUY_BACK_PRICE = 1;

    // The event's first fuel item; 0 when the settings name none.
    std::int64_t FuelItem() const;
    std::string Name(const char* suffix) const { return _eventType + suffix; }

    std::string _eventType;
    std::string _scoreLink;
    const Json& _settings;
    const MiniGameRules& _event;
    Clock _clock;
};

} // namespace devserver
