#pragma once
// A parsed document and the parser that holds it. Every Node taken from Root()
// reads the document's own buffers, so it is valid while the document lives
// and until the next Parse; parsing again reuses the buffers, which is the
// fast way to read many texts.

#include "engine/json/Node.h"
#include "engine/json/Problem.h"

#include <memory>
#include <string_view>

namespace engine::json {

class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // As Parse in Parser.h: false, with the same problems, for text it refuses.
    bool Parse(std::string_view text, Problems* problems = nullptr);

    // Null before the first text that parsed.
    Node Root() const;

    // Whether the node is a view into this document.
    bool Holds(const Node& node) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> _parsed;
};

} // namespace engine::json
