#pragma once
// The breadth-first wave of PathFinder::getWaveFromTargets without diagonals,
// for waves over a whole island: the same cells asked with the same ring
// numbers in the same order, with the rings marked in a flat CellGrid over the
// tile matrix and its sea, and the ring lists kept from wave to wave, so a
// wave allocates nothing per cell once the island has been searched once.
//
// The targets form the first ring; for each cell of a ring, its neighbours
// left, right, up and down that are in neither an earlier ring nor this one
// are asked test(cell, ring) and join the next ring on true. A refused cell
// may be asked again from another cell, in this ring or a later one; so may a
// cell that already joined the next ring, unless the wave is told that its
// test would answer such a cell to no effect. The wave ends with an empty ring.

#include "IsoEngine/CellGrid.h"
#include "IsoEngine/IsoCell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class IsoTileMatrixAbstract;

class IslandWave {
public:
    // Rings kept flat around the matrix: the cloud and blast waves go up to ten
    // cells out to sea.
    static constexpr int SEA_MARGIN = 12;

    enum class Joined {
        // As PathFinder's wave: a cell of the next ring is asked again from its other neighbours.
        AskedAgain,
        // For tests whose answer for a cell that joined changes nothing: it is not asked again.
        NotAskedAgain,
    };

    // Runs one wave over the matrix's cells (all hashed without a matrix).
    // With checkTargetPoints the targets are first asked with ring 0, in their
    // order, the answers ignored.
    template <class Test>
    static void Spread(const IsoTileMatrixAbstract* matrix, const std::vector<IsoCell>& targets, Test&& test,
        bool checkTargetPoints = false, Joined joined = Joined::AskedAgain)
    {
        const Lease lease(matrix);
        Scratch& scratch = lease.Get();
        CellGrid<Mark>& marks = scratch.Marks;
        std::vector<IsoCell>& current = scratch.Current;
        std::vector<IsoCell>& next = scratch.Next;
        // A cell of this wave holds Base + 1 + the ring it joined (0 for the targets).
        const Mark base = scratch.Base;
        for (const IsoCell target : targets) {
            Mark& mark = marks.At(target);
            if (mark <= base) {
                mark = base + 1;
                current.push_back(target);
            }
        }
        if (checkTargetPoints) {
            for (const IsoCell target : targets) {
                test(target, 0);
            }
        }
        const std::ptrdiff_t rowStep = marks.RowStep();
        const std::array<std::ptrdiff_t, 4> slotSteps{-1, 1, -rowStep, rowStep};
        int ring = 0;
        for (; !current.empty(); ++ring) {
            const Mark reached = base + 1 + static_cast<Mark>(ring);
            // Marks above it are skipped: those of the next ring too when joined cells are not asked again.
            const Mark skippedUpTo = joined == Joined::AskedAgain ? reached : reached + 1;
            for (const IsoCell cell : current) {
                const bool inner = marks.Inner(cell);
                const std::size_t slot = inner ? marks.Slot(cell) : CellGrid<Mark>::BEYOND;
                for (std::size_t side = 0; side < SIDES.size(); ++side) {
                    const IsoCell neighbour = cell + SIDES[side];
                    Mark& mark = inner ? marks.AtSlot(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(slot) + slotSteps[side]))
                                       : marks.At(neighbour);
                    if (mark > base && mark <= skippedUpTo) {
                        continue;
                    }
                    if (test(neighbour, ring) && mark <= base) {
                        mark = reached + 1;
                        next.push_back(neighbour);
                    }
                }
            }
            current.swap(next);
            next.clear();
        }
        scratch.Base = base + 2 + static_cast<Mark>(ring);
    }

private:
    // The order of PathFinder's wave.
    static constexpr std::array<IsoCell, 4> SIDES{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

    // Four bytes a cell, so that the marks of an island stay in the cache;
    // values up to Base belong to earlier waves.
    using Mark = std::uint32_t;

    struct Scratch {
        // Declared here, defined where IslandWave is complete: clang takes a
        // nested struct with member initialisers for one it cannot construct
        // while the enclosing class is still being read.
        Scratch();

        CellGrid<Mark> Marks;
        std::vector<IsoCell> Current;
        std::vector<IsoCell> Next;
        Mark Base = 0;
        bool Busy = false;
    };

    // The thread's scratch, or one of its own for a wave started from inside
    // another wave's test, its marks covering the matrix.
    class Lease {
    public:
        explicit Lease(const IsoTileMatrixAbstract* matrix);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Scratch& Get() const { return *_scratch; }

    private:
        std::optional<Scratch> _own;
        Scratch* _scratch = nullptr;
    };
};
