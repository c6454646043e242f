/*
 * Maps a map's quest progress to JSON, with a converter for the rewards because they are read in
 * one form and written in another.
 */
#include "Network/Queries/ServerObjects/Map/ServerQuestsProgress.h"

#include "engine/json/RecordCodec.h"

#include <string>
#include <utility>

using engine::json::Value;

bool ServerQuestsProgress::RewardsConverter::Read(
    const engine::json::Node& node, RewardMap& out, engine::json::ReadContext& context) const
{
    engine::json::OrderedMap<int, std::vector<Value>> raw;
    // Objects are first read as raw values, so one that names no subject can be skipped without
    // failing the whole map.
    if (!engine::json::Codec<decltype(raw)>::Read(node, raw, context)) {
        return false;
    }
    RewardMap rewards;
    for (const auto& [questId, objects] : raw) {
        // The entry is made before filtering, so a quest whose objects are all skipped keeps an
        // empty list.
        auto& subjects = rewards[questId];
        subjects.reserve(objects.size());
        for (const auto& object : objects) {
            if (auto subject = SubjectCount::FromData(engine::json::Node(object))) {
                subjects.push_back(std::move(*subject));
            }
        }
    }
    // Assigned only at the end, so a failed read leaves out untouched.
    out = std::move(rewards);
    return true;
}

Value ServerQuestsProgress::RewardsConverter::Write(const RewardMap& rewards) const
{
    Value object = Value::object();
    for (const auto& [questId, subjects] : rewards) {
        // JSON keys are strings, so quest 12 becomes "12"; a quest without subjects still writes
        // an empty array.
        auto& list = object[std::to_string(questId)] = Value::array();
        for (const auto& subject : subjects) {
            list.push_back(subject.Serialize());
        }
    }
    return object;
}

template <>
struct engine::json::Mapping<ServerQuestsProgress> {
    using T = ServerQuestsProgress;
    static constexpr auto Fields = std::make_tuple(
        Field("rwrds", &T::Rewards).With(T::RewardsConverter{}),
        Field("q", &T::CompletedQuests),
        Field("qt", &T::CompletedTasks),
        Field("done", &T::Done).OmitDefault());
};

template struct engine::json::RecordCodec<ServerQuestsProgress>;
