/*
 * Splits a body after its signature, hashes the rest with the salt and returns that rest when the
 * digests match.
 */
#include "tools/devserver/SignatureCheck.h"

#include "engine/io/Crypt.h"

#include <algorithm>

namespace devserver {

namespace {

bool IsLowercaseHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

SignatureCheck::SignatureCheck(std::string salt)
    : _salt(std::move(salt))
{
}

std::optional<std::string_view> SignatureCheck::Verify(std::string_view body) const
{
    // A body of exactly 32 characters is refused too, having no JSON.
    if (body.size() <= SignatureLength) {
        return std::nullopt;
    }
    const std::string_view signature = body.substr(0, SignatureLength);
    const std::string_view json = body.substr(SignatureLength);
    if (!IsLowercaseHex(signature)) {
        return std::nullopt;
    }
    std::string signedText(json);
    signedText += _salt;
    if (engine::Md5Hex(signedText) != signature) {
        return std::nullopt;
    }
    // This view points into the caller's body and must not outlive it.
    return json;
}

} // namespace devserver
