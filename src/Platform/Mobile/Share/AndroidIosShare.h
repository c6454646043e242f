#pragma once
// The share sheet of the phones. While it is open the game is in the
// background, so the reload-after-pause waits under a lock until it answers.

#include "Network/Sockets/AliveGuard.h"
#include "Platform/Mobile/Share/AbstractShare.h"

#include <string_view>

class AndroidIosShare : public AbstractShare {
public:
    static constexpr std::string_view SHARE_LOCK_KEY = "AndroidIosShare";

    // One sheet at a time: a call while one is open is dropped, its callback never run.
    void ShareText(const std::string& title, const std::string& text, ShareCallback callBack,
        const engine::Texture* texture, const std::string& createdFileName) override;

private:
    void OnShareResult(ShareResult result, const ShareCallback& callBack);

    AliveGuard _alive;
};
