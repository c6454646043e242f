/*
 * Keeps a rectangle of values in one flat vector, row after row, and turns a cell into an index by
 * taking away the minimum corner. The call operator goes through Index, which checks the bounds
 * and throws, while TryGetValue and Contains test Inside first and read through the unchecked
 * Offset. Both of these also ask Present, so a null pointer inside the rectangle answers like a
 * cell outside it.
 */
#pragma once
// A rectangle of values addressed by cell, whose corner may be negative.
// Indexing fails loudly; TryGetValue and Contains never fail.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

template <typename T>
class ShiftedArray {
public:
    ShiftedArray(int minX, int maxX, int minY, int maxY) : _shiftX(minX), _shiftY(minY)
    {
        if (maxX < minX || maxY < minY) {
            throw std::out_of_range("Await X: " + std::to_string(minX) + " <= " + std::to_string(maxX) + ", Y: "
                + std::to_string(minY) + " <= " + std::to_string(maxY));
        }
        SizeX = maxX - minX + 1;
        SizeY = maxY - minY + 1;
        // New elements are value-initialised, so numbers start at 0 and pointers at null.
        objects.resize(static_cast<std::size_t>(SizeX) * static_cast<std::size_t>(SizeY));
    }

    // Inside and Offset compute from these sizes while the vector is sized once, so they must keep
    // their constructed values.
    int SizeX = 0;
    int SizeY = 0;

    T& operator()(int x, int y) { return objects[Index(x, y)]; }
    const T& operator()(int x, int y) const { return objects[Index(x, y)]; }

    bool TryGetValue(int x, int y, T& value) const
    {
        if (!Inside(x, y)) {
            // The output is overwritten on failure too, so a caller can't keep a default of its
            // own in it.
            value = T{};
            return false;
        }
        value = objects[Offset(x, y)];
        return Present(value);
    }

    bool Contains(int x, int y) const { return Inside(x, y) && Present(objects[Offset(x, y)]); }

private:
    bool Inside(int x, int y) const
    {
        const int column = x - _shiftX;
        const int row = y - _shiftY;
        return column >= 0 && column < SizeX && row >= 0 && row < SizeY;
    }
    // For X from -2 to 3 and Y from -1 to 1, SizeX is 6, and cell (0, 1) is column 2 of row 2,
    // offset 2 * 6 + 2 = 14.
    std::size_t Offset(int x, int y) const
    {
        return static_cast<std::size_t>(y - _shiftY) * static_cast<std::size_t>(SizeX)
            + static_cast<std::size_t>(x - _shiftX);
    }
    std::size_t Index(int x, int y) const
    {
        if (!Inside(x, y)) {
            throw std::out_of_range("Try get cell X = " + std::to_string(x - _shiftX) + " (" + std::to_string(x)
                + " - " + std::to_string(_shiftX) + "), Y = " + std::to_string(y - _shiftY) + " (" + std::to_string(y)
                + " - " + std::to_string(_shiftY) + ") in array [" + std::to_string(SizeX) + ","
                + std::to_string(SizeY) + "]");
        }
        return Offset(x, y);
    }
    // Numbers are always present; references only when set.
    static bool Present(const T& value)
    {
        if constexpr (std::is_pointer_v<T> || requires { value == nullptr; }) {
            return value != nullptr;
        } else {
            return true;
        }
    }

    int _shiftX;
    int _shiftY;
    std::vector<T> objects;
};
