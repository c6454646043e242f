#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include "engine/core/Log.h"

#include <array>
#include <utility>

std::optional<std::vector<std::string>> ServerUserInfo::CustomFriends() const
{
    if (!_customFriendsString) {
        return std::nullopt;
    }
    std::vector<std::string> uids;
    std::string_view rest = *_customFriendsString;
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        uids.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    uids.emplace_back(rest);
    return uids;
}

void ServerUserInfo::WriteStorageLog(const std::function<int(std::string_view storageType)>& clientCount) const
{
    const std::array<std::pair<std::string_view, const std::optional<int>*>, 3> storages{{
        {"silos", &SilosCount},
        {"shed", &ShedCount},
        {"fishstorage", &FishCount},
    }};
    for (const auto& [type, serverCount] : storages) {
        if (*serverCount) {
            engine::Log::Write(engine::LogLevel::Info,
                "[STORAGE LOG] " + std::string(type) + " server count: " + std::to_string(**serverCount)
                    + ", client count: " + std::to_string(clientCount(type)));
        }
    }
}
