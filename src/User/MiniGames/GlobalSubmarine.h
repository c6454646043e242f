/*
 * Declares the submarine's variant of GlobalMiniGame, which is used through the base pointer once
 * GlobalMiniGames has stored it. The overrides pick the submarine's types and art, while the
 * room's lifetime and the status stay with the base.
 */
#pragma once
// The submarine mini-game event's state.

#include "User/MiniGames/GlobalMiniGame.h"

class CurrentSubmarine;

class GlobalSubmarine : public GlobalMiniGame {
public:
    // Sets MainGameType, which EventName returns when there is no room and no schedule.
    GlobalSubmarine() : GlobalMiniGame("submarine") {}

    // The room when it is a submarine room.
    std::shared_ptr<::CurrentSubmarine> CurrentSubmarine() const;

    std::shared_ptr<UserOfferMiniGame> CreateOffer() override;
    std::shared_ptr<::CurrentMiniGame> CreateCurrentMiniGame(const std::string& id) override;
    engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit) override;
    PictureLoad GetPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad) override;
    PictureLoad GetPremiumIcon(engine::Image* image, AfterLoad afterLoad) override;
    PictureLoad GetPremiumItemImage(engine::Image* image, const std::string& fileName, AfterLoad afterLoad) override;
    engine::Promise<void> GetRating(int type) override;
};
