#pragma once
// Where the install came from (an advert campaign, a link). The referrer goes
// into the player's registration data, which sends it to the server when it changes.

#include <optional>
#include <string>
#include <string_view>

class MobileInstallRef {
public:
    static constexpr std::string_view TAG = "[MobileInstallRef] ";

    virtual ~MobileInstallRef() = default;

    virtual void Init();
    // Kept only when not empty and a player exists.
    void UpdateRef(const std::optional<std::string>& newRef);
};
