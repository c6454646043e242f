#pragma once
// The fill gauge of the piggy-bank offer: one marker per threshold, raised to
// the height of its need on the gauge with the coin or crystal icon, and the
// background, flask and burst animations the piggy-bank window plays. The
// flask's level, a box rising from its bottom, shows the fill where the flask's
// art is not there to play it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class SpineAnimationController;
class UserOfferPiggyBank;

class OfferPiggyBankAnimation : public engine::Component {
public:
    static constexpr const char* CRYSTAL_ICON = "crystalbox_icon_crystal";
    static constexpr const char* COIN_ICON = "moneybox_icon_coin";

    std::vector<engine::Handle<engine::RectTransform>> thersholds;
    engine::Handle<engine::RectTransform> thersholdsPanel;
    engine::Handle<SpineAnimationController> bgController;
    engine::Handle<SpineAnimationController> flaskController;
    engine::Handle<SpineAnimationController> explController;
    engine::Handle<engine::RectTransform> flaskLevel;

    // The jar on a template copy's root: its "bg", "flask" and "expl" nodes
    // animated, the children of "thersholdsPanel" its markers.
    static void Attach(engine::GameObject& root);
    // Without the gauge panel the markers keep their places and icons and only get their numbers.
    void Init(const UserOfferPiggyBank& offer);
    // The offer's coin or crystal icon; without its art the tile of the currency the bank saves.
    static void ShowCurrencyIcon(engine::Image* image, const UserOfferPiggyBank& offer);
    // The same, from a picture of the offer's own; the currency's stand-in without its art.
    static void ShowCurrencyIcon(engine::Image* image, const UserOfferPiggyBank& offer, const std::string& path);
    // Raises the flask's level to the fill, 0 to 1 of its height.
    void ShowFill(float fill);
};
