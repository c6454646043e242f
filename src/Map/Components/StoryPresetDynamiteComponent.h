#pragma once
// A dynamite the story placed on its island. A tap opens a bubble offering the
// blast for its price, for free or for an advert, and previews its reach; its
// force is the object's energy. A price in crystals takes a second tap within
// two seconds. The object is gone once its blast has run.

#include "Map/Components/StoryObjectDynamiteComponent.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BubbleTextPlusItemCount;
class IsoObject;
class MapObjectStory;

class StoryPresetDynamiteComponent : public StoryObjectDynamiteComponent {
public:
    static constexpr float DOUBLE_TAP_SECONDS = 2.0f;

    bool OnClick() override;
    void Create() override;
    void Destroy() override;
    // Takes the price, unless an advert paid, and sends the blast of this dynamite.
    void SendRequest(const AdOptions* adOptions) override;

    // Opens the offer when none is open, then previews the blast.
    void ShowBubble();
    // The first of the two taps a price in crystals needs.
    void OnFirstClick();
    void OnClickBubble(bool byAd);

    // The owner as a story object; none for another kind.
    MapObjectStory* StoryMapObject() const;
    BubbleTextPlusItemCount* Bubble() const { return _bubble.Get(); }

private:
    void OnObjectUp(const IsoObject* isoObject);
    void KillBubble();
    void OpenBubble();
    void BuyOnSecondTap() { OnClickBubble(false); }
    int AdvertId() const;
    int Force() const;

    engine::Handle<BubbleTextPlusItemCount> _bubble;
    engine::Disposable _objectUp;
    engine::Disposable _tileUp;
};
