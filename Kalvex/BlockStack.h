// A stack that never moves what it holds, for lists that grow for as long as a song plays.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

/// Grows a block of 4 KB at a time, so that a push costs the same however much lies below it: a vector would copy
/// everything it holds each time it grows. Emptied blocks are kept for the pushes to come, as a vector keeps its
/// capacity, until the stack goes. Within a block it costs what a vector costs.
template <class T>
class BlockStack {
public:
    BlockStack() = default;
    BlockStack(const BlockStack&) = delete;
    BlockStack& operator=(const BlockStack&) = delete;
    ~BlockStack() {
        clear();
        Free(spare_);
    }

    bool empty() const { return end_ == nullptr; }
    T& back() { return end_[-1]; }

    void push_back(const T& item) {
        if (end_ == limit_) [[unlikely]]
            AddBlock();
        *end_++ = item;
    }

    void pop_back() {
        if (--end_ == top_->items.data()) [[unlikely]]
            DropBlock();
    }

    void clear() {
        while (top_) DropBlock();
    }

private:
    static constexpr std::size_t kBlockBytes = 4096;
    static constexpr std::size_t kBlockItems = (kBlockBytes - sizeof(void*)) / sizeof(T);

    struct Block {
        std::unique_ptr<Block> below;
        std::array<T, kBlockItems> items;
    };

    /// Moves the first block of `from` to the top of `to`.
    static void Move(std::unique_ptr<Block>& from, std::unique_ptr<Block>& to) {
        std::unique_ptr<Block> below = std::move(from->below);
        from->below = std::move(to);
        to = std::exchange(from, std::move(below));
    }

    void AddBlock() {
        if (!spare_) spare_ = std::make_unique_for_overwrite<Block>();
        Move(spare_, top_);
        end_ = top_->items.data();
        limit_ = end_ + kBlockItems;
    }

    void DropBlock() {
        Move(top_, spare_);
        end_ = limit_ = top_ ? top_->items.data() + kBlockItems : nullptr;
    }

    /// A block at a time: a long chain of unique pointers would recurse.
    static void Free(std::unique_ptr<Block>& chain) {
        while (chain) chain = std::move(chain->below);
    }

    std::unique_ptr<Block> top_;    ///< never empty
    T* end_ = nullptr;              ///< past the last item
    T* limit_ = nullptr;            ///< past the top block
    std::unique_ptr<Block> spare_;  ///< the emptied blocks
};
