#include "Platform/Adapter/Implements/CodeMobileAdapter.h"

#include "Platform/Adapter/SocialNetwork.h"

#include "engine/io/Settings.h"

#include <utility>

CodeMobileAdapter::CodeMobileAdapter(
    std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter, std::optional<std::string> curSn)
    : MobileChildAdapter(std::string(SocialNetwork::OKMM), std::move(params), multiAdapter)
{
    if (curSn) {
        CurSn = std::move(*curSn);
        engine::Settings::Instance().SetString(SnKey, CurSn);
    }
}

std::shared_ptr<CodeMobileAdapter> CodeMobileAdapter::OfSaved(
    std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
{
    auto child = Make<CodeMobileAdapter>(std::move(params), multiAdapter);
    child->CurSn = engine::Settings::Instance().GetString(SnKey, DEFAULT_SN);
    return child;
}

engine::Promise<void> CodeMobileAdapter::Login()
{
    SetLoggedIn(true);
    return engine::Promise<void>::Resolved();
}

void CodeMobileAdapter::Logout()
{
    engine::Settings::Instance().DeleteKey(SnKey);
    SetLoggedIn(false);
}
