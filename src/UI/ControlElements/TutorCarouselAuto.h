#pragma once
// A tutorial carousel whose pages are made at run time: one tutor panel and
// one dot per (picture path, text key) pair, in order. Paging is the page
// selector's: only the page's panel shows.

#include "UI/ControlElements/MoneyboxPageSelector.h"

#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TutorCarouselAuto : public MoneyboxPageSelector {
public:
    using Page = std::pair<std::string, std::string>;

    // Its root carries a TutorPanel.
    std::optional<engine::Template> panel;

    using MoneyboxPageSelector::Init;
    void Init(const std::vector<Page>& content);
};
