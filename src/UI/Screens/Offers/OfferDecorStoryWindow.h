#pragma once
// The decor story offer's purchase window. Its page is not built yet: it
// only knows the offer it was opened for.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>

class UserOfferDecorStory;

class OfferDecorStoryWindow : public AbstractWindow {
public:
    std::shared_ptr<UserOfferDecorStory> Offer;
};
