#include "engine/json/Document.h"

#include "engine/json/DomElement.h"
#include "engine/json/Parser.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace engine::json {

namespace {

// The parser's buffers, with the padded copy of the text it reads.
struct Buffers {
    simdjson::dom::parser Parser;
    std::unique_ptr<char[]> Padded;
    std::size_t PaddedSize = 0;
};

// The buffers of documents let go, for the next document to parse into, as
// simdjson means its parsers to be used: an answer parsed into buffers
// already allocated and touched costs no allocation and no page faults.
// Buffers for texts above KeptCapacity (a catalogue or a language's texts,
// read once a session) are freed instead of held for the rest of the session:
// a parser holds about fifteen bytes per byte of its capacity, and a player's
// answer, the largest of play, is some tens of kilobytes. A document may be
// let go on any thread.
class BufferPool {
public:
    static constexpr std::size_t KeptCount = 2;
    static constexpr std::size_t KeptCapacity = std::size_t{96} << 10;

    std::unique_ptr<Buffers> Take()
    {
        std::lock_guard lock(_mutex);
        if (_idle.empty()) {
            return std::make_unique<Buffers>();
        }
        auto buffers = std::move(_idle.back());
        _idle.pop_back();
        return buffers;
    }

    void Give(std::unique_ptr<Buffers> buffers)
    {
        if (buffers->Parser.capacity() > KeptCapacity) {
            return;
        }
        std::lock_guard lock(_mutex);
        if (_idle.size() < KeptCount) {
            _idle.push_back(std::move(buffers));
        }
    }

private:
    std::mutex _mutex;
    std::vector<std::unique_ptr<Buffers>> _idle;
};

// Never destroyed: documents held by other statics are let go after it would be.
BufferPool& Pool()
{
    static auto* pool = new BufferPool;
    return *pool;
}

} // namespace

struct Document::Parsed {
    std::unique_ptr<Buffers> Held = Pool().Take();
    std::optional<simdjson::dom::element> Root;
    // Text the fast parser refused, as the reference parser read it (integers
    // beyond 64 bits), so every text reads as it always did.
    std::optional<Value> Fallback;

    Parsed() = default;
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
    ~Parsed() { Pool().Give(std::move(Held)); }

    const char* Pad(std::string_view text)
    {
        auto needed = text.size() + simdjson::SIMDJSON_PADDING;
        if (Held->PaddedSize < needed) {
            Held->PaddedSize = std::max(needed, Held->PaddedSize * 2);
            // Left unset: each parse writes its text and padding before reading.
            Held->Padded = std::make_unique_for_overwrite<char[]>(Held->PaddedSize);
        }
        std::memcpy(Held->Padded.get(), text.data(), text.size());
        std::memset(Held->Padded.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        return Held->Padded.get();
    }

    bool ParseFast(std::string_view text)
    {
        if (text.empty()) {
            return false;
        }
        auto& parser = Held->Parser;
        if ((parser.capacity() < text.size() || parser.max_depth() != MaxDepth)
            && parser.allocate(std::max(text.size(), parser.capacity()), MaxDepth) != simdjson::SUCCESS) {
            return false;
        }
        simdjson::dom::element root;
        if (parser.parse(Pad(text), text.size(), false).get(root) != simdjson::SUCCESS) {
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
