#pragma once
// The buffs store. Least form: it opens and lists its cards in the order of
// the page; filling, buying and activating come with the buffs screens' own
// issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <vector>

class BuffCard;

class BuffsStoreWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static BuffsStoreWindow* Of();

    // The cards of the page, in display order.
    std::vector<engine::Handle<BuffCard>> allStore;

protected:
    void OnAwake() override;
};
