/*
 * Divides a bounded map into square buckets and lists an object in each bucket its footprint
 * touches. Adding and removing share ForBuckets, which turns the footprint into a range of buckets
 * and applies one change to each. GetContent then looks in a single bucket and tests the exact
 * footprints, while GetBucket hands out the whole list unfiltered. As only raw pointers are held,
 * an object must be removed before it is destroyed.
 */
#pragma once
// Buckets of cellSize × cellSize cells listing the objects whose footprint
// touches them, so a cell's objects are found in one bucket. T offers
// PositionMin(), PositionMax() and Name(); the array holds pointers and owns
// nothing.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T>
class WideCellArray {
public:
    struct BucketRect {
        int minBX;
        int maxBX;
        int minBY;
        int maxBY;
    };

    // The bounds are inclusive and cellSize must be positive. With cellSize 10 and X from -5 to
    // 24, the last column is (24 + 5) / 10 = 2, so there are 3 columns, the last one allowed to be
    // partly filled. A maximum below its minimum throws, since the first corner already fails the
    // bounds check.
    WideCellArray(int cellSize, int minX, int maxX, int minY, int maxY)
        : _cellSize(cellSize), _minX(minX), _maxX(maxX), _minY(minY), _maxY(maxY), _shiftX(-minX), _shiftY(-minY)
    {
        const BucketRect whole = CalcInsideCoords(minX, maxX, minY, maxY);
        _columns = whole.maxBX - whole.minBX + 1;
        _rows = whole.maxBY - whole.minBY + 1;
        _content.resize(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows));
    }

    IsoCell CalcInsideCoords(int x, int y) const
    {
        // The check has to come before the division, which rounds toward zero: with cellSize 10, a
        // cell one step below the minimum would give -1 / 10 = 0 and pass for the first bucket.
        if (x < _minX || x > _maxX || y < _minY || y > _maxY) {
            throw std::out_of_range("Must be " + std::to_string(_minX) + "<=" + std::to_string(x) + "(x)<="
                + std::to_string(_maxX) + " and " + std::to_string(_minY) + "<=" + std::to_string(y) + "(y)<="
                + std::to_string(_maxY));
        }
        return {(x + _shiftX) / _cellSize, (y + _shiftY) / _cellSize};
    }

    BucketRect CalcInsideCoords(int minX, int maxX, int minY, int maxY) const
    {
        const IsoCell low = CalcInsideCoords(minX, minY);
        const IsoCell high = CalcInsideCoords(maxX, maxY);
        return {low.x, high.x, low.y, high.y};
    }

    // True when at least one bucket gained the item; false when all had it already or the
    // footprint leaves the bounds.
    bool AddContent(T* item)
    {
        return ForBuckets(item, "Can't add ", [item](std::vector<T*>& list) {
            if (std::find(list.begin(), list.end(), item) != list.end()) {
                return false;
            }
            list.push_back(item);
            return true;
        });
    }

    // The buckets come from the item's footprint at this moment, so it must be removed before it
    // moves; otherwise buckets that only the old footprint touched keep the pointer.
    bool RemoveContent(T* item)
    {
        return ForBuckets(item, "Can't remove ", [item](std::vector<T*>& list) {
            const auto found = std::find(list.begin(), list.end(), item);
            if (found == list.end()) {
                return false;
            }
            list.erase(found);
            return true;
        });
    }

    std::vector<T*> GetContent(int x, int y, int resultCount) const
    {
        std::vector<T*> found;
        if (x < _minX || x > _maxX || y < _minY || y > _maxY) {
            return found;
        }
        // A resultCount of zero or less still asks for one object.
        const auto wanted = static_cast<std::size_t>(std::max(resultCount, 1));
        const IsoCell bucket = CalcInsideCoords(x, y);
        for (T* item : _content[Slot(bucket.x, bucket.y)]) {
            const IsoCell low = item->PositionMin();
            const IsoCell high = item->PositionMax();
            // Sharing a bucket only means being near, so the footprint itself decides, with both
            // corners included.
            if (x >= low.x && x <= high.x && y >= low.y && y <= high.y) {
                found.push_back(item);
                if (found.size() >= wanted) {
                    break;
                }
            }
        }
        return found;
    }

    // Every object listed in the cell's bucket, in the order added; the cell must be within the bounds.
    const std::vector<T*>& GetBucket(int x, int y) const
    {
        // The caller gets the live list, so adding or removing content while looping over it can
        // invalidate the loop.
        const IsoCell bucket = CalcInsideCoords(x, y);
        return _content[Slot(bucket.x, bucket.y)];
    }

private:
    // Buckets are stored column by column: with 2 rows, bucket (2, 1) is slot 2 * 2 + 1 = 5.
    std::size_t Slot(int bx, int by) const
    {
        return static_cast<std::size_t>(bx) * static_cast<std::size_t>(_rows) + static_cast<std::size_t>(by);
    }

    template <typename F>
    bool ForBuckets(T* item, const char* failure, F change)
    {
        const IsoCell low = item->PositionMin();
        const IsoCell high = item->PositionMax();
        BucketRect rect{};
        // Both corners are checked before any bucket changes, so a footprint partly outside is
        // refused whole with a warning.
        try {
            rect = CalcInsideCoords(low.x, high.x, low.y, high.y);
        } catch (const std::out_of_range& error) {
            engine::Log::Write(engine::LogLevel::Warning, failure + item->Name() + ". " + error.what());
            return false;
        }
        bool changed = false;
        for (int bx = rect.minBX; bx <= rect.maxBX; ++bx) {
            for (int by = rect.minBY; by <= rect.maxBY; ++by) {
                // The change is called on the left of ||, because on the right it would be skipped
                // for the remaining buckets after the first success.
                changed = change(_content[Slot(bx, by)]) || changed;
            }
        }
        return changed;
    }

    int _cellSize;
    int _minX;
    int _maxX;
    int _minY;
    int _maxY;
    int _shiftX;
    int _shiftY;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::vector<T*>> _content;
};
