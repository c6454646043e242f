#pragma once
// The chapter decor offer's purchase window. Its page is not built yet: it
// only knows the offer it was opened for.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>

class UserOfferChapterDecor;

class OfferChapterDecorWindow : public AbstractWindow {
public:
    std::shared_ptr<UserOfferChapterDecor> Offer;
};
