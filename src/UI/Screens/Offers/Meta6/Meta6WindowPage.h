#pragma once
// A tab page of the sixth meta event's window: it keeps its window and sets
// itself up from it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class StoryOfferMeta6Window;

class Meta6WindowPage : public engine::Component {
public:
    engine::Handle<StoryOfferMeta6Window> MetaWindow;

    virtual void Init(StoryOfferMeta6Window& window);
    virtual void AfterInit() = 0;
};
