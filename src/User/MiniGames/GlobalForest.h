/*
 * Declares the forest's variant of GlobalMiniGame. The base holds the schedules, channel, room and
 * entry and decides when they change; the overrides choose the concrete types and pictures, and no
 * state is added.
 */
#pragma once
// The forest mini-game event's state.

#include "User/MiniGames/GlobalMiniGame.h"

class CurrentForest;

class GlobalForest : public GlobalMiniGame {
public:
    // Doubles as the event name while neither a room nor a schedule gives one.
    GlobalForest() : GlobalMiniGame("forest") {}

    // The room when it is a forest room.
    std::shared_ptr<::CurrentForest> CurrentForest() const;

    std::shared_ptr<UserOfferMiniGame> CreateOffer() override;
    std::shared_ptr<::CurrentMiniGame> CreateCurrentMiniGame(const std::string& id) override;
    engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit) override;
    PictureLoad GetPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad) override;
    PictureLoad GetPremiumIcon(engine::Image* image, AfterLoad afterLoad) override;
    PictureLoad GetPremiumItemImage(engine::Image* image, const std::string& fileName, AfterLoad afterLoad) override;
    engine::Promise<void> GetRating(int type) override;
};
