/*
 * Splits a request target into its path and query pairs and decodes each piece. Splitting the
 * query comes before decoding, so an escaped "%26" or "%3D" stays inside its key or value instead
 * of cutting it.
 */
#include "tools/devserver/RequestTarget.h"

namespace devserver {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void AddPair(RequestTarget& target, std::string_view pair)
{
    if (pair.empty()) {
        return;
    }
    const auto equals = pair.find('=');
    // Only the first '=' divides: "a=b=c" gives "a" the value "b=c". A key without '=' gets an
    // empty value, and a repeated key keeps its last value.
    const std::string_view key = pair.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    target.Query[PercentDecode(key)] = PercentDecode(value);
}

} // namespace

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. A '%' without two hex digits after it is
        // kept as it stands, and the bound keeps text[i + 2] inside the text.
        const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

RequestTarget RequestTarget::Parse(std::string_view target)
{
    RequestTarget parsed;
    const auto question = target.find('?');
    parsed.Path = PercentDecode(target.substr(0, question));
    if (question == std::string_view::npos) {
        return parsed;
    }
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        AddPair(parsed, query.substr(0, amp));
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
    return parsed;
}

std::string_view RequestTarget::File() const
{
    // The view points into Path, so it must not outlive the target; a path ending in '/' gives an
    // empty name.
    const auto slash = Path.rfind('/');
    return slash == std::string::npos ? std::string_view(Path) : std::string_view(Path).substr(slash + 1);
}

} // namespace devserver
