#pragma once
// The home farm loaded with one bench (id 1) and, when asked, more rows, for
// the tests of map-object components; and a component that counts the taps
// that get past the ones ranked above it.

#include "game/Map/MapSceneFixture.h"

#include "Map/Components/MapObjectAbstractComponent.h"

#include <string>

namespace test {

class TapCounter : public MapObjectAbstractComponent {
public:
    int Taps = 0;
    bool OnClick() override
    {
        ++Taps;
        return true;
    }
};

class BenchFarmFixture : public MapSceneFixture {
protected:
    explicit BenchFarmFixture(const std::string& moreRows = "")
    {
        SetFarm(R"({"map":[[1,100,20,66,0])" + moreRows + "]}");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    // The catalogue's bench takes no cells: a test that needs its cells taken gives it a footprint.
    static void GiveFootprint(MapObject& object, IsoCell size)
    {
        object.SetSize(size);
        object.SetPosition(object.Position());
    }
};

} // namespace test
