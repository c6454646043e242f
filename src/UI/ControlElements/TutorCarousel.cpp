#include "UI/ControlElements/TutorCarousel.h"

#include "UI/ControlElements/CarouselPages.h"

void TutorCarousel::OnChangePage(int page)
{
    CarouselControlls::OnChangePage(page);
    CarouselPages::ShowOnly(panels, page, nullptr);
}
