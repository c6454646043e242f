#pragma once
// The game server's rules for the community race on a stored player record.
// The race lives in the record's "global": "reces" (the schedules "time", the
// sport "typeid", the end "etm" and the communities by id under "cmmnt", each
// with its members "ru", joined members "au", animals "ra" and the board of
// twelve slots "data") and "cmmnt" (the player's community "id" with its
// racing id "rid", league "lid" and "tasks": counted "lcalc", bought slots
// "buy", rewards "rwrd" and the members' taken tasks by uid under "data").
// Leagues come from "races_leagues.json", animals from "race_animals.json".
// Every accepted command answers the player's items and the race; a refused
// one changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class RaceRules {
public:
    using Clock = std::function<std::int64_t()>;
    // The caller's role in its community: 1 leader, 2 co-leader, 3 elder, 4 member, 0 none.
    using MemberRole = std::function<int(const Json& record)>;

    struct Catalogue {
        const Json& Leagues; // "races_leagues.json"
        const Json& Animals; // "race_animals.json"
        const Json& Items;   // "items.json"
        const Json& Neighbours; // "neighbours.json": the other players' profiles by uid
        const Json& Communities; // "communities.json": the communities with their members' profiles
    };

    RaceRules(Catalogue catalogue, Clock clock, MemberRole role);

    // "cmmntraceinit": joins the running schedule "tid" with the free bought animal "aid".
    Json Join(Json& record, const Json& request) const;
    // "cmmnttskinit": takes board slot "id" while a task slot is free and no task runs.
    Json TakeTask(Json& record, const Json& request) const;
    // "cmmnttskbuy": one more task slot for the league's crystals.
    Json BuySlot(Json& record, const Json& request) const;
    // "cmmnttskup": ends slot "id"'s cooldown for a "ticket_race" or its crystal share ("c").
    Json SpeedUp(Json& record, const Json& request) const;
    // "cmmnttskdel": removes the player's running task "id".
    Json RemoveTask(Json& record, const Json& request) const;
    // "cmmnttskgldel": clears the flower task of slot "id" once its relay time has
    // passed; from a leader, co-leader or elder, removes the open task of the slot,
    // which rests for the league's cooldown before its next task.
    Json RemoveGlobalTask(Json& record, const Json& request) const;
    // "cmmnttskend": ends the player's newest task that reached its count; its points go to the community.
    Json EndTask(Json& record, const Json& request) const;
    // "cmmntraceinfo": community "id" with its members' profiles and, for the player's own, its tasks.
    Json CommunityInfo(Json& record, const Json& request) const;
    // "cmmntgenrwrd": counts the race once it is over and sets the final reward.
    Json GenerateReward(Json& record, const Json& request) const;
    // "cmmntgenrwrd2": mixes the final reward again for the league's crystals.
    Json MixReward(Json& record, const Json& request) const;
    // "cmmntrwrd": pays the counted final reward once.
    Json TakeReward(Json& record, const Json& request) const;
    // "cmmntrwrdthr": pays every reached threshold reward not taken yet.
    Json TakeThresholdRewards(Json& record, const Json& request) const;

private:
    struct Race;
    // The player's community in the race, or an error.
    bool Find(Json& record, Race& race, std::string& error) const;
    const Json* League(const Race& race) const;
    // The player's taken tasks, oldest first: a client that meets them fresh
    // puts each one it has not seen before the others, so the newest ends first.
    static Json& OwnTasks(Race& race);
    static Json Answer(const Json& record);
    // A member's "info" as the server knows the player: the caller's own, a
    // sample neighbour's, a member's of a sample community, else only the uid
    // for a name.
    Json MemberInfo(const Json& record, const std::string& uid) const;
    // Another community's members' tasks as the sample community keeps them; none without.
    Json RivalTasks(const std::string& cid) const;
    // The profile of a member of one of the server's communities, or null.
    const Json* CommunityMember(const std::string& uid) const;

    // The player's animal bonus in percent: its level's value for the race's
    // sport and the clothes for that sport the player holds.
    std::int64_t BonusPercent(const Json& record, const Race& race) const;
    // The bonus of the animal's clothes for that sport that the player holds.
    std::int64_t ClothesBonus(const Json& record, const Json& animal, std::int64_t sport) const;

    const Json& _leagues;
    const Json& _animals;
    const Json& _items;
    const Json& _neighbours;
    const Json& _communities;
    std::int64_t _crystals;
    std::int64_t _ticket;
    Clock _clock;
    MemberRole _role;
};

} // namespace devserver
