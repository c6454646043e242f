/*
 * Keeps a JSON node readable by holding on to what it lives in, either a shared document or a
 * value allocated here. AsValue copies a document's node on first use.
 */
#include "engine/json/Subtree.h"

#include "engine/json/Document.h"

#include <utility>

namespace engine::json {

namespace {

const Value& NullValue()
{
    static const Value null;
    return null;
}

} // namespace

Subtree::Subtree() : _root(NullValue()) {}

Subtree::Subtree(Value value) : Subtree()
{
    _value = std::make_shared<const Value>(std::move(value));
    _root = Node(*_value);
    _owner = _value;
}

Subtree::Subtree(std::shared_ptr<const Document> document, const Node& node) : _owner(std::move(document)), _root(node) {}

const Value& Subtree::AsValue() const
{
    if (!_value) {
        // Copies of this subtree taken before this point each build their own value.
        _value = std::make_shared<const Value>(_root.ToValue());
    }
    return *_value;
}

} // namespace engine::json
