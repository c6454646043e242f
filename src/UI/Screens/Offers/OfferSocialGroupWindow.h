#pragma once
// The social group offer's window with the group links. Its page is not built yet: it
// only knows the offer it was opened for.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>

class UserOfferSocialGroup;

class OfferSocialGroupWindow : public AbstractWindow {
public:
    std::shared_ptr<UserOfferSocialGroup> Offer;
};
