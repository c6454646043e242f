#pragma once
// The game server's communities, kept for all players: each community's record
// (name, type, level, emblem, members by uid with their roles, chat, item
// requests, push channel), started from "communities.json" of the sample data.
// A player's membership is the record's own "cmmnt" ("id", "tm", "channels").
// Every command checks the caller's rights by role, a full community, the
// minimum level, the price, request-only and invitation-only entry; a refusal
// changes nothing and gets the error answer. A chat message is stored and
// pushed as "newmsg" on the community's channel.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace devserver {

class CommunityRules {
public:
    using Clock = std::function<std::int64_t()>;
    using Publisher = std::function<void(std::string_view channel, const std::string& message)>;

    struct Catalogue {
        const Json& Communities; // "cmmnt.json"
        const Json& Settings;    // "sett.json"
    };

    CommunityRules(Catalogue catalogue, Json communities, Clock clock);
    void SetPublisher(Publisher publisher) { _publish = std::move(publisher); }

    // The start-up answer's global "cmmnt": the player's community in full, over what the record keeps.
    void AddToInfo(const Json& record, Json& answer) const;
    // The caller's role in its community (1 leader to 4 member); 0 in none.
    int MemberRole(const Json& record) const;

    Json Chat(Json& record, const Json& request) const;          // "cmmntchat"
    Json Enter(Json& record, const Json& request) const;         // "cmmntenter"
    Json Exit(Json& record, const Json& request) const;          // "cmmntexit"
    Json Init(Json& record, const Json& request) const;          // "cmmntinit"
    Json Change(Json& record, const Json& request) const;        // "cmmntupd"
    Json SetRole(Json& record, const Json& request) const;       // "cmmntrole"
    Json Search(Json& record, const Json& request) const;        // "cmmntlist"
    Json Info(Json& record, const Json& request) const;          // "cmmntinfo"
    Json AnswerRequest(Json& record, const Json& request) const; // "cmmntrqst"
    Json AskToEnter(Json& record, const Json& request) const;    // "cmmntsndrqst"
    Json Invite(Json& record, const Json& request) const;        // "cmmntsndinvt"
    Json AnswerInvite(Json& record, const Json& request) const;  // "cmmntinvt"
    Json AskItems(Json& record, const Json& request) const;      // "cmmnt_request_send"
    Json CollectItems(Json& record, const Json& request) const;  // "cmmnt_request_get_items"
    Json GiveItem(Json& record, const Json& request) const;      // "cmmnt_request_add_items"
    Json PinMessage(Json& record, const Json& request) const;    // "cmmntfixmsg"
    Json SpeedUpRequest(Json& record, const Json& request) const; // "cmmnt_request_speedup"

private:
    Json* Community(std::string_view id) const;
    // The caller's community and role; none when the caller is in none.
    Json* Own(const Json& record, int* role) const;
    Json Membership(Json& record, const std::string& id) const;
    void Join(Json& record, Json& community, int role) const;
    Json Answer(const Json& record, const Json& community, std::initializer_list<const char*> changedSections) const;
    // False when the community has no channel to push on (or the server pushes nothing).
    bool Publish(const Json& community, const Json& part) const;
    int MaxUsers() const;

    Catalogue _catalogue;
    mutable Json _communities;
    Clock _clock;
    Publisher _publish;
};

} // namespace devserver
