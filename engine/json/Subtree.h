#pragma once
// A value of a parsed document kept for reading later, with the document it
// lives in, so a member that holds a large part of an answer (a catalogue
// file) costs no copy. Read from a document that is not shared, it keeps a
// copy of the value instead.

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <memory>

namespace engine::json {

class Document;

class Subtree {
public:
    // Null.
    Subtree();
    explicit Subtree(Value value);
    // The node must be of the document.
    Subtree(std::shared_ptr<const Document> document, const Node& node);

    // Valid while this subtree (or a copy) lives.
    const Node& Root() const { return _root; }
    Value ToValue() const { return _root.ToValue(); }

    // The value itself, for readers that take one: copied from the document
    // at first use and kept (not to be shared between threads before that).
    const Value& AsValue() const;
    operator const Value&() const { return AsValue(); }

    friend bool operator==(const Subtree& left, const Subtree& right) { return left.AsValue() == right.AsValue(); }
    friend bool operator==(const Subtree& left, const Value& right) { return left.AsValue() == right; }

private:
    std::shared_ptr<const void> _owner;
    Node _root;
    // Set when the owner is a Value, or once AsValue copied the document's.
    mutable std::shared_ptr<const Value> _value;
};

} // namespace engine::json
