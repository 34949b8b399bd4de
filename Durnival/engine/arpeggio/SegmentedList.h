// A sequence for what the arpeggiator keeps of the whole song.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <deque>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

/// It grows by segments of a few kilobytes, which never move. A deque holds them, so growing copies only the deque's
/// map, a word for thousands of entries. A deque of the entries themselves copies one for every few dozen, and ten
/// hours into a song that took as long as ten blocks. Inserting moves what follows, as in a vector. A cleared list
/// keeps its memory.
template <class T>
class SegmentedList {
    template <class Value>
    class Iterator;

public:
    using value_type = T;
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t index) { return segments_[index / kSegmentSize][index % kSegmentSize]; }
    const T& operator[](std::size_t index) const { return segments_[index / kSegmentSize][index % kSegmentSize]; }
    T& back() { return (*this)[size_ - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void push_back(const T& value) {
        const std::size_t segment = size_ / kSegmentSize;
        if (segment == segments_.size()) segments_.emplace_back().reserve(kSegmentSize);
        segments_[segment].push_back(value);
        ++size_;
    }

    iterator insert(const_iterator position, const T& value) {
        const std::ptrdiff_t index = position - begin();
        push_back(value);
        std::rotate(begin() + index, end() - 1, end());
        return begin() + index;
    }

    iterator erase(const_iterator first, const_iterator last) {
        const iterator from = begin() + (first - begin());
        Truncate(std::size_t(std::move(from + (last - first), end(), from) - begin()));
        return from;
    }

    void clear() { Truncate(0); }

private:
    static constexpr std::size_t kSegmentSize = 256;

    void Truncate(std::size_t size) {
        if (size >= size_) return;
        std::vector<T>& segment = segments_[size / kSegmentSize];
        segment.erase(segment.begin() + std::ptrdiff_t(size % kSegmentSize), segment.end());
        for (std::size_t later = size / kSegmentSize + 1; later <= (size_ - 1) / kSegmentSize; ++later) {
            segments_[later].clear();
        }
        size_ = size;
    }

    std::deque<std::vector<T>> segments_;  ///< each holds `kSegmentSize` once it is full
    std::size_t size_ = 0;
};

template <class T>
template <class Value>
class SegmentedList<T>::Iterator {
    using List = std::conditional_t<std::is_const_v<Value>, const SegmentedList, SegmentedList>;

public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    Iterator(List* list, std::size_t index) : list_(list), index_(index) {}
    operator Iterator<const T>() const requires(!std::is_const_v<Value>) { return {list_, index_}; }

    reference operator*() const { return (*list_)[index_]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type offset) const { return *(*this + offset); }

    Iterator& operator+=(difference_type offset) {
        index_ = std::size_t(difference_type(index_) + offset);
        return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    Iterator& operator++() { return *this += 1; }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }

    friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
    friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
    friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
        return difference_type(a.index_) - difference_type(b.index_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend std::strong_ordering operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

private:
    List* list_ = nullptr;
    std::size_t index_ = 0;
};
