/*
 * Keeps the window before calling AfterInit, so a page's set-up can already use it.
 */
#include "UI/Screens/Offers/Meta5/Meta5WindowPage.h"

#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"

void Meta5WindowPage::Init(StoryOfferMeta5Window& window)
{
    MetaWindow = engine::Handle<StoryOfferMeta5Window>(&window);
    AfterInit();
}
