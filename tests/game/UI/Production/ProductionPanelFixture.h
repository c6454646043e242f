#pragma once
// The production scene with one production panel open over a map object:
// opening it from its panel type's template, the player's level, and the
// contract cells shown and tapped.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Static/Contracts/Contract.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Production/DragItemContract.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace test {

template <class View>
class ProductionPanelFixture : public ProductionSceneFixture {
protected:
    static void PlayerAtLevel(int level)
    {
        auto shown = std::make_shared<GameLevel>();
        shown->Id = level;
        Game::User->Level = shown;
    }

    View& OpenPanel(PanelType type, int objectId, int page = 0)
    {
        std::optional<engine::Template> layout = PanelTemplates::Load(PanelTemplates::PathOf(type));
        EXPECT_TRUE(layout.has_value());
        auto* view = layout->Instantiate().GetComponent<View>();
        EXPECT_NE(view, nullptr);
        view->Init(&Shown(objectId), page);
        Frames(2);
        _view = view;
        return *view;
    }
    View* OpenedView() const { return _view.Get(); }

    // The contract ids of the cells shown, in cell order.
    std::vector<int> ShownContracts() const
    {
        std::vector<int> ids;
        for (const auto& cell : _view->dragContracts) {
            if (cell->GetGameObject().ActiveSelf()) {
                ids.push_back(cell->Contract()->Id);
            }
        }
        return ids;
    }
    void Tap(std::size_t cell)
    {
        _view->dragContracts.at(cell)->btn->OnClick().OnNext(engine::Unit{});
        Frames(2);
    }

private:
    engine::Handle<View> _view;
};

} // namespace test
