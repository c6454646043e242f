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
    static constexpr int GENERIC_CELLS = 1;

    static void Attach(engine::GameObject& root);
    // The same layout for a production that is a map object's component.
    static void AttachComp(engine::GameObject& root);
    // The animal houses' panels: the buy-animal cell, the shop button and the boost mark.
    static void AttachDogs(engine::GameObject& root);
    static void AttachHedgehogs(engine::GameObject& root);
    static void AttachHive(engine::GameObject& root);
    static void AttachSquirrels(engine::GameObject& root);
    static void AttachHelicopter(engine::GameObject& root);
};
