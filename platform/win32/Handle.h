#pragma once

#include <System.h>

#include <memory>
#include <type_traits>

namespace platform {

template <auto Close>
struct Closer {
    template <class H>
    void operator()(H handle) const {
        Close(handle);
    }
};

/// Owns a system handle, and gives it back through `Close`.
template <class H, auto Close>
using Handle = std::unique_ptr<std::remove_pointer_t<H>, Closer<Close>>;

}  // namespace platform
