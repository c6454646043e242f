#pragma once
// The login by code: the player reached a web account of OK or the My World
// network through a code typed on the phone. There is no service to ask: the
// kind is signed in as soon as it exists, and the web account's credentials
// are kept apart by the code window's caller.

#include "Platform/Adapter/Implements/MobileChildAdapter.h"

#include <string_view>

class CodeMobileAdapter : public MobileChildAdapter {
public:
    // The first letter is the Cyrillic es, as the stored key always was.
    static constexpr std::string_view SnKey = "\xD1\x81ode_mobile_adapter_sn";
    static constexpr std::string_view DEFAULT_SN = "ok";

    // A web network is kept and stored; none leaves CurSn empty.
    CodeMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter,
        std::optional<std::string> curSn = std::nullopt);
    // Constructed, then its web network read from SnKey.
    static std::shared_ptr<CodeMobileAdapter> OfSaved(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    std::string TAG() const override { return "[CodeMobileAdapter] "; }
    engine::Promise<void> Login() override;
    // Forgets the web network too.
    void Logout() override;

    // The web network of the code login, "ok" or "mm".
    std::string CurSn;

protected:
    engine::Promise<void> Init() override { return Login(); }
};
