#pragma once
// The shop window of story energy and dynamite. Its entries come with the
// energy and dynamite shop's own issue; until then the opener brings up the
// registered window of that name.

class AbstractWindow;

class BuyEnergyDynamiteWindow {
public:
    static constexpr const char* NAME = "BuyEnergyDynamiteWindow";

    // Closes the other windows and shows the energy page; none without a window controller.
    static AbstractWindow* OfEnergy();
    // The window over the others or in their place; none when it cannot open.
    static AbstractWindow* Open(bool closeOthers);
};
