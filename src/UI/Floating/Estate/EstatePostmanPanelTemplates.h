#pragma once
// Puts the postman panels' behaviour on copies of their layouts: the panel on
// the root (renamed after its class, so scripts reach
// "EstatePostmanOrderPanel/_estatePostmanPanelWithOrders/0/_orderSellButton"),
// its parts on the nodes named after their fields. Numbered children ("0",
// "1", ...) of a list node are its entries, in order.

namespace engine {
class GameObject;
}

class EstatePostmanPanelTemplates {
public:
    EstatePostmanPanelTemplates() = delete;

    static void AttachOrder(engine::GameObject& root);
    static void AttachCooldown(engine::GameObject& root);
    static void AttachCancel(engine::GameObject& root);
    static void AttachCantWait(engine::GameObject& root);
    static void AttachReward(engine::GameObject& root);
};
