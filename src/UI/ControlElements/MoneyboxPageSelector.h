#pragma once
// A carousel over pages that already exist: one dot made per page, and only
// the page's panel shows.

#include "UI/ControlElements/CarouselControlls.h"

#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine

class MoneyboxPageSelector : public CarouselControlls {
public:
    engine::Handle<engine::GameObject> dotParent;
    // A toggle element.
    std::optional<engine::Template> dot;
    engine::Handle<engine::RectTransform> panelParent;

    using CarouselControlls::Init;
    void Init(const std::vector<engine::GameObject*>& content);
    const std::vector<engine::Handle<engine::GameObject>>& Panels() const { return _panels; }

protected:
    void OnChangePage(int page) override;

private:
    std::vector<engine::Handle<engine::GameObject>> _panels;
};
