#pragma once
// Puts the production view's behaviour on a copy of its panel layout: the
// view on the root, the cells on the nodes named after the view's fields, and
// the copy made for each slot of the row.

namespace engine {
class GameObject;
}

class ProductionViewTemplate {
public:
    static constexpr int CONTRACTS_PER_PAGE = 4;

    static void Attach(engine::GameObject& root);
    // The same layout for a production that is a map object's component.
    static void AttachComp(engine::GameObject& root);
};
