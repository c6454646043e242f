/*
 * Records the window first, then lets the concrete page set itself up in AfterInit.
 */
#include "UI/Screens/Offers/Meta6/Meta6WindowPage.h"

#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"

void Meta6WindowPage::Init(StoryOfferMeta6Window& window)
{
    MetaWindow = engine::Handle<StoryOfferMeta6Window>(&window);
    AfterInit();
}
