#pragma once
// The cote's product bubble: one of two products, or an advert sign that is
// reported to the behaviour log the first time it scrolls into view, once per
// advert point until another point is shown.

#include "UI/ConcretePanels/ContentPanel.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

class Item;

namespace engine {
class Image;
} // namespace engine

class DoubleItemAdPanel : public ContentPanel {
public:
    static constexpr std::string_view AD_PLACE = "animal_food";

    // Set on the template.
    engine::Handle<engine::Image> _firstItemImage;
    engine::Handle<engine::Image> _secondItemImage;
    engine::Handle<engine::Image> _adImage;

    void SetFirstItem(const std::shared_ptr<Item>& item);
    void SetSecondItem(const std::shared_ptr<Item>& item);
    void ShowFirstItem();
    void ShowSecondItem();
    void ShowAd(int adPoint);
    bool AdAlarmSeen() const { return _adAlarmSeen; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(const engine::Image* shown);
    void CheckAdSeen();
    bool AdCanBeSeen() const;

    bool _adAlarmSeen = false;
    std::optional<int> _adPoint;
    engine::Disposable _viewPortChanged;
};
