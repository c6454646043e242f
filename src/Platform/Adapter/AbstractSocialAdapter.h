#pragma once
// The social adapter in use (Game::Social->Adapter): its network code and
// whether a login succeeded. This build has no network of its own, so a
// switch only changes the code and nobody logs in by it.

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AbstractSocialAdapter : public std::enable_shared_from_this<AbstractSocialAdapter> {
public:
    explicit AbstractSocialAdapter(std::string sn = {}) : SN(std::move(sn)) {}
    virtual ~AbstractSocialAdapter() = default;

    std::string SN;
    // None until the adapter knows; true once a login succeeded.
    engine::ReactiveProperty<std::optional<bool>> IsLoggedIn;

    // Switches to the network of the code; resolves with the adapter now in use.
    virtual engine::Promise<std::shared_ptr<AbstractSocialAdapter>> ChangeAdapter(std::string_view sn);
};
