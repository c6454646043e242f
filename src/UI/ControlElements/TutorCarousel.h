#pragma once
// A carousel over panels laid out in its resource: only the page's panel shows.

#include "UI/ControlElements/CarouselControlls.h"

#include <vector>

class TutorCarousel : public CarouselControlls {
public:
    std::vector<engine::Handle<engine::GameObject>> panels;

    // Made on `node` over the children of its "pages", turned by its
    // "btnNext" and "btnPrev".
    static TutorCarousel& MakeOn(engine::GameObject& node);

protected:
    void OnChangePage(int page) override;
};
