#pragma once
// A tab page of the fifth meta event's window: it keeps its window and sets
// itself up from it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class StoryOfferMeta5Window;

class Meta5WindowPage : public engine::Component {
public:
    engine::Handle<StoryOfferMeta5Window> MetaWindow;

    virtual void Init(StoryOfferMeta5Window& window);
    virtual void AfterInit() = 0;
};
