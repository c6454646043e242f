#include "engine/json/Document.h"

#include "engine/json/DomElement.h"
#include "engine/json/Parser.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine::json {

struct Document::Parsed {
    simdjson::dom::parser Parser;
    std::optional<simdjson::dom::element> Root;
    // Text the fast parser refused, as the reference parser read it (integers
    // beyond 64 bits), so every text reads as it always did.
    std::optional<Value> Fallback;
    std::unique_ptr<char[]> Padded;
    std::size_t PaddedSize = 0;

    const char* Pad(std::string_view text)
    {
        auto needed = text.size() + simdjson::SIMDJSON_PADDING;
        if (PaddedSize < needed) {
            PaddedSize = std::max(needed, PaddedSize * 2);
            Padded = std::make_unique<char[]>(PaddedSize);
        }
        std::memcpy(Padded.get(), text.data(), text.size());
        std::memset(Padded.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        return Padded.get();
    }

    bool ParseFast(std::string_view text)
    {
        if (text.empty()) {
            return false;
        }
        if ((Parser.capacity() < text.size() || Parser.max_depth() != MaxDepth)
            && Parser.allocate(std::max(text.size(), Parser.capacity()), MaxDepth) != simdjson::SUCCESS) {
            return false;
        }
        simdjson::dom::element root;
        if (Parser.parse(Pad(text), text.size(), false).get(root) != simdjson::SUCCESS) {
            return false;
        }
        Root = root;
        return true;
    }
};

Document::Document() : _parsed(std::make_unique<Parsed>()) {}

Document::~Document() = default;

bool Document::Parse(std::string_view text, Problems* problems)
{
    _parsed->Root.reset();
    _parsed->Fallback.reset();
    if (_parsed->ParseFast(text)) {
        return true;
    }
    // Refused text is rare: the reference parser decides and words the problem.
    _parsed->Fallback = json::Parse(text, problems);
    return _parsed->Fallback.has_value();
}

Node Document::Root() const
{
    static const Value null;
    if (_parsed->Root) {
        return Node(detail::FromDom(*_parsed->Root));
    }
    return Node(_parsed->Fallback ? *_parsed->Fallback : null);
}

bool Document::Holds(const Node& node) const
{
    return _parsed->Root && node._value == nullptr && node._element.Tape == detail::FromDom(*_parsed->Root).Tape;
}

} // namespace engine::json
