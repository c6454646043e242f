/*
 * Keeps the decor rewards of one map in step with the server's records. Update turns each text key
 * into an id and each record into a fresh reward, and AddDecorReward then adds it, copies it into
 * the held object or removes the id.
 */
#include "User/Rewards/UserDecorRewards.h"

#include <charconv>

namespace {

std::optional<int> WholeNumber(const std::string& text)
{
    int number = 0;
    // The whole text must be used up: "12" gives 12, while "12a", " 12", an empty text or a number
    // too big for int gives none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

void UserDecorRewards::AddDecorReward(int id, const std::shared_ptr<UserDecorReward>& decorRwd)
{
    auto found = rewards.find(id);
    if (found == rewards.end()) {
        if (decorRwd != nullptr) {
            rewards.emplace(id, decorRwd);
        }
    } else if (decorRwd == nullptr) {
        rewards.erase(found);
    } else {
        found->second->Update(decorRwd.get());
    }
}

std::shared_ptr<UserDecorReward> UserDecorRewards::GetDecorReward(int id) const
{
    auto found = rewards.find(id);
    return found != rewards.end() ? found->second : nullptr;
}

int UserDecorRewards::GetId(const UserDecorReward* userDecorReward) const
{
    for (const auto& [id, reward] : rewards) {
        if (reward.get() == userDecorReward) {
            return id;
        }
    }
    return -1;
}

void UserDecorRewards::Update(const Section* section)
{
    if (section == nullptr) {
        return;
    }
    for (const auto& [key, record] : *section) {
        const std::optional<int> id = WholeNumber(key);
        if (!id) {
            continue;
        }
        std::shared_ptr<UserDecorReward> reward;
        if (record) {
            reward = std::make_shared<UserDecorReward>();
            reward->Update(&*record);
        }
        AddDecorReward(*id, reward);
    }
    // Raised after the loop, so listeners see the whole section applied.
    InvokeUpdateEvent();
}
