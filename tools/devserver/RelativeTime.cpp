/*
 * Turns texts such as "now+3600" into plain Unix times: Resolve walks a document recursively and
 * hands each string to Parse, replacing only those Parse accepts.
 */
#include "tools/devserver/RelativeTime.h"

#include <charconv>

namespace devserver {

namespace {

constexpr std::string_view Prefix = "now";
// Ten years either way: longer is a typo, not a sample's timer.
constexpr std::int64_t LongestOffset = 10LL * 366 * 24 * 3600;

} // namespace

std::optional<std::int64_t> RelativeTime::Parse(std::string_view text, std::int64_t now)
{
    if (!text.starts_with(Prefix) || text.size() < Prefix.size() + 2) {
        return std::nullopt;
    }
    const char sign = text[Prefix.size()];
    const std::string_view digits = text.substr(Prefix.size() + 1);
    // from_chars takes a minus sign itself, so the first character must be a digit or "now+-5"
    // would pass; the length check above makes front() valid.
    if ((sign != '+' && sign != '-') || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    std::int64_t offset = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
    if (failure != std::errc() || end != digits.data() + digits.size() || offset > LongestOffset) {
        return std::nullopt;
    }
    // With now at 1000, "now+60" gives 1060 and "now-60" gives 940.
    return sign == '+' ? now + offset : now - offset;
}

bool RelativeTime::Resolve(Json& document, std::int64_t now)
{
    if (document.is_string()) {
        const auto moment = Parse(document.get_ref<const std::string&>(), now);
        if (moment) {
            document = *moment;
        }
        return moment.has_value();
    }
    bool resolved = false;
    if (document.is_structured()) {
        for (Json& member : document) {
            // Resolve stands before the || so that members after the first hit are still resolved.
            resolved = Resolve(member, now) || resolved;
        }
    }
    return resolved;
}

} // namespace devserver
