#pragma once

#include "shared/Ticks.h"

/// A point in musical time that knows the resolution it is given in. A resolution below 1 means "not set".
class OmbrixGUIEventBase {
public:
    constexpr OmbrixGUIEventBase(Tick time = 0, int resolution = 0) : time_(time), resolution_(resolution) {}

    constexpr Tick GetTime() const { return time_; }
    constexpr Tick GetTimeAt(int resolution) const { return ScaleTicks(time_, resolution_, resolution); }
    constexpr int GetResolution() const { return resolution_; }

    constexpr void SetTime(Tick time) { time_ = time; }

    /// Rescales the time, so that it stays the same point in the music.
    constexpr void SetResolution(int resolution) {
        if (resolution < 1) return;
        time_ = GetTimeAt(resolution);
        resolution_ = resolution;
    }

    // These compare raw ticks.
    constexpr bool IsBefore(const OmbrixGUIEventBase& other) const { return time_ < other.time_; }
    constexpr bool IsAfter(const OmbrixGUIEventBase& other) const { return other.time_ < time_; }
    constexpr bool IsSame(const OmbrixGUIEventBase& other) const {
        return time_ == other.time_ && kind_ == other.kind_;
    }

    bool operator==(const OmbrixGUIEventBase&) const = default;

protected:
    Tick time_;
    int resolution_;
    std::uint32_t kind_ = 0;  ///< the derived class's own
};
