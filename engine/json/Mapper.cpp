/*
 * Parses text into a document that can be shared, and writes values as text.
 */
#include "engine/json/Mapper.h"

namespace engine::json {

namespace {

constexpr int IndentWidth = 2;

} // namespace

std::shared_ptr<const Document> ParseShared(std::string_view text, Problems* problems)
{
    auto document = std::make_shared<Document>();
    if (!document->Parse(text, problems)) {
        return nullptr;
    }
    return document;
}

std::string ToText(const Value& value, Indent indent)
{
    // Invalid UTF-8 becomes U+FFFD, where the default handler would throw; -1 keeps everything on
    // one line.
    return value.dump(indent == Indent::Compact ? -1 : IndentWidth, ' ', false, Value::error_handler_t::replace);
}

} // namespace engine::json
