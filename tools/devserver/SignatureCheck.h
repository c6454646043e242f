#pragma once
// Checks a signed request body: 32 lowercase hexadecimal digits of the MD5 of
// the JSON text that follows them with the signing salt appended. The salt is
// held here only and never written anywhere.

#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class SignatureCheck {
public:
    static constexpr std::size_t SignatureLength = 32;

    explicit SignatureCheck(std::string salt);

    // The JSON text of a correctly signed body, nothing otherwise.
    std::optional<std::string_view> Verify(std::string_view body) const;

private:
    std::string _salt;
};

} // namespace devserver
