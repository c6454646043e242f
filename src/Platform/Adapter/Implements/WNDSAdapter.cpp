#include "Platform/Adapter/Implements/WNDSAdapter.h"

#include "Platform/Adapter/SocialNetwork.h"

#include "engine/io/Settings.h"

#include <utility>

WNDSAdapter::WNDSAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::WINDOWS_STORE), std::move(params))
{
    CreateAdapter();
}

// The ready step runs once the adapter is shared (AbstractSocialAdapter::Create).
void WNDSAdapter::CreateAdapter()
{
    const engine::Settings& settings = engine::Settings::Instance();
    _accessToken = settings.HasKey(WNDS_LOGIN_TOKEN)
        ? std::optional(settings.GetString(WNDS_LOGIN_TOKEN))
        : std::nullopt;
    IS_LOGGED.SetValue(_accessToken && !_accessToken->empty());
}

engine::Promise<void> WNDSAdapter::Login() { return engine::Promise<void>::Rejected(); }

void WNDSAdapter::Logout()
{
    _accessToken.reset();
    IS_LOGGED.SetValue(false);
    engine::Settings::Instance().DeleteKey(WNDS_LOGIN_TOKEN);
}

engine::Promise<SocialProfile> WNDSAdapter::GetProfile()
{
    return engine::Promise<SocialProfile>::Resolved(_profile.value_or(SocialProfile{}));
}
