#pragma once

#include "Durnival/data/StyleDat.h"

/// Eight tracks of four bars, each in another mode. Like a keyboard's, every track begins by setting up its channel.
inline std::unique_ptr<StyleDat> Band() {
    constexpr int kTimebase = 1920;
    auto style = std::make_unique<StyleDat>(StyleDat{.timebase = kTimebase});
    for (int channel = 0; channel < 8; ++channel) {
        StyleTrack& track =
            style->AddTrack({.channel = std::uint8_t(channel), .mode = TrackMode(channel), .length = 16 * kTimebase});
        track.events.push_back(MakePatchEvent(0, 0, channel));
        for (const int number : {7, 10, 11, 91, 93}) track.events.push_back(MakeControlEvent(0, 0, number, 64));
        const Tick step = channel % 2 == 0 ? kTimebase / 4 : kTimebase / 2;
        for (int index = 0; index * step < track.length; ++index) {
            track.events.push_back(MakeNoteEvent(index * step, index % 6, 48 + index * 7 % 24, 100, step * 3 / 2));
        }
    }
    return style;
}
