#pragma once
// Credential values in the request and answer texts that go to the log are
// replaced by a fixed mask, so no key or token reaches a log file in the clear.

#include <array>
#include <string>
#include <string_view>

class CredentialMask {
public:
    static constexpr std::string_view MASK = "***";
    // The last three are a store receipt's: its payload, the payload's
    // signature and the token inside the signed purchase data.
    static constexpr std::array<std::string_view, 16> KEYS{"auth_key", "mauth_key", "fl_auth_key", "akey", "auth_token",
        "oauth_token", "code", "gpg_id", "nuid", "pkey", "skey", "sign", "purchase_token", "Payload", "signature",
        "purchaseToken"};

    static bool IsCredentialKey(std::string_view key);
    // The JSON text with the value of every credential key, a text or any other
    // plain value, replaced by MASK wherever the key stands, also inside a text
    // value that holds JSON itself (a receipt's signed purchase data). Text
    // that is not JSON is masked as far as it can be read and never makes
    // this fail.
    static std::string Mask(std::string_view json);
};
