#pragma once
// The offers of one class in a list, walked afresh each time: a kept view sees
// offers added or removed since it was taken. A caller that changes the list
// while walking takes a copy first.

#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <vector>

template <class T, class Base>
class OfferKindView : public std::ranges::view_interface<OfferKindView<T, Base>> {
public:
    using List = std::vector<std::shared_ptr<Base>>;

    class Iterator {
    public:
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const List* list, std::size_t index) : _list(list), _index(index) { SkipOthers(); }

        value_type operator*() const { return std::dynamic_pointer_cast<T>((*_list)[_index]); }
        Iterator& operator++()
        {
            ++_index;
            SkipOthers();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd() && (AtEnd() || _index == other._index); }

    private:
        bool AtEnd() const { return _list == nullptr || _index >= _list->size(); }
        void SkipOthers()
        {
            while (!AtEnd() && dynamic_cast<T*>((*_list)[_index].get()) == nullptr) {
                ++_index;
            }
        }

        const List* _list = nullptr;
        std::size_t _index = 0;
    };

    OfferKindView() = default;
    explicit OfferKindView(const List& list) : _list(&list) {}

    Iterator begin() const { return Iterator(_list, 0); }
    Iterator end() const { return Iterator(); }
    // The matches at this moment.
    std::size_t size() const { return static_cast<std::size_t>(std::ranges::distance(begin(), end())); }

private:
    const List* _list = nullptr;
};
