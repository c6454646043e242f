#pragma once
// The game server's rules for the party's room and boards. The room of a party
// offer is kept where the client reads it, in the record's game-wide section,
// "global" -> "sa_room" -> offer id: its players "plrs" by uid ("fn",
// "avatar", "level", "progress", "progress_tm", and once taken "rwrd_end" and
// "rating_end"), its push channel "ch" and its reward groups "reward" ("val"
// the first place of a group). The server's own keys beside them: the global
// reward groups "rating_reward" (the same shape, by place on the all-players
// board) and, on a player, "community" and "friend", which put the player on
// those boards. "story_action_rating" {"aid", "type" 1-3} answers the board
// of that kind; "story_action_room_save_progress" {"aid"} stores every room
// player's progress into the offer's "room_progress"; "story_action_room_reward"
// and "story_action_rating_reward" {"aid"} pay the player's group once each,
// only after the main timer ("tm"). Room changes also go out on the room's
// channel. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace devserver {

class PartyRoomRules {
public:
    using Clock = std::function<std::int64_t()>;
    // Hands a server answer to the connections listening on a push channel.
    using Publisher = std::function<void(std::string_view channel, const std::string& message)>;

    static constexpr std::int64_t ALL_PLAYERS_RATING = 1;
    static constexpr std::int64_t COMMUNITY_RATING = 2;
    static constexpr std::int64_t FRIENDS_RATING = 3;

    explicit PartyRoomRules(Clock clock) : _clock(std::move(clock)) {}

    void SetPublisher(Publisher publisher) { _publisher = std::move(publisher); }

    Json Rating(Json& record, const Json& request) const;
    Json SaveProgress(Json& record, const Json& request) const;
    Json TakeRoomReward(Json& record, const Json& request) const;
    Json TakeRatingReward(Json& record, const Json& request) const;
    // After an accepted command that moved the party's pass: the player's room
    // entry takes the pass stars as its progress, into the answer and onto the channel.
    void RecordProgress(Json& record, const Json& request, Json& answer) const;
    // The rooms of a game-wide section as the client reads them: without the server's own keys.
    static void ForClient(Json& global);

private:
    struct Reward {
        const char* Action;
        const char* Groups; // the room's key of the reward groups
        const char* Mark;   // the player's key once it is taken
        const char* What;
        // The client adds the reward to its counts itself as its window closes.
        bool CountedByClient;
    };
    // The reward of the player's place, once, after the main timer.
    Json TakeReward(Json& record, const Json& request, const Reward& reward) const;
    // The player's room entry changed: into the answer, and pushed on the room's channel.
    void Announce(const Json& room, const std::string& offerKey, const std::string& uid, Json& answer) const;

    Clock _clock;
    Publisher _publisher;
};

} // namespace devserver
