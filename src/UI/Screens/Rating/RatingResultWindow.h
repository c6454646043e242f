#pragma once
// Congratulates the player after a rating period: the three winners of the
// rating the prize came from, the player's place among them and a button to
// take the prize (the drop box was already taken by the caller).

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class RatingItemView;
class UsersRating;
class WindowsController;

class RatingResultWindow : public AbstractWindow {
public:
    // The kind of the prize chest's stand-in tile.
    static constexpr std::string_view CHEST_STAND_IN_KIND = "chest";

    // Over the open windows, for the rating of drop box `id` (page id - 1); null when refused.
    static RatingResultWindow* Of(int id);
    static RatingResultWindow* Of(WindowsController& windows, int id);

    ~RatingResultWindow() override { _take.Dispose(); }

    void Init(int id);
    // The prize is already the player's: the window only closes.
    void getPrize() { Close(); }
    std::string ClassName() const override { return "RatingResultWindow"; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<ButtonText> btn;
    engine::Handle<engine::GameObject> chest;
    std::array<engine::Handle<RatingItemView>, 3> winners;
    std::shared_ptr<UsersRating> rating;
    int page = 0;
    std::int32_t myRank = 0;
    std::string cat;

protected:
    void OnAwake() override;

private:
    void ShowChestStandIn();

    engine::Disposable _take;
};
