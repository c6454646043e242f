#pragma once
// Offers to continue a season of the farmer pass that was left unfinished:
// the share collected, the days it runs on and the price, paid with a double
// tap; the season then starts again and its track opens.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class FarmerPassSeason;

class FarmerPassContinueWindow : public AbstractWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassContinueWindow";
    static constexpr int SECONDS_PER_DAY = 86400;

    // Resolved when the window closes; at once for an unknown season or when
    // the window is refused.
    static engine::Promise<void> Of(int seasonId);
    // Whole days, any part of a day counting as one.
    static int DaysOf(int seconds);

    void Init(std::shared_ptr<FarmerPassSeason> season);
    void Buy();
    void Close() override;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc1;
    engine::Handle<engine::Text> Desc2;
    engine::Handle<engine::Text> Desc3;
    engine::Handle<engine::Text> Complete;
    engine::Handle<engine::Text> Prc;
    engine::Handle<ButtonTextIcon> BtnOk;
    engine::Handle<engine::Image> CollIcon;

    std::shared_ptr<FarmerPassSeason> Season;
    std::optional<ItemCount> needItem;
    engine::Promise<void> closePromise;

protected:
    void OnAwake() override;

private:
    void ShowPrice();
    static void Pay(const std::shared_ptr<FarmerPassSeason>& season, const std::optional<ItemCount>& price,
        const engine::Handle<FarmerPassContinueWindow>& window);
};
