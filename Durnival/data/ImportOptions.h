// The options of the MIDI and Yamaha imports, as the registry keeps them for the current user. [user-interface thread]
#pragma once

#include <array>
#include <optional>
#include <string>

#include "shared/MfxEvent.h"

/// Channels count from 0. The defaults are those of a user who has never opened the options.
struct ImportOptions {
    /// Stands for a stored value that is no channel, and for a list without a selection.
    static constexpr int kNoChannel = -1;
    /// Both rhythm parts go to the drum channel.
    static constexpr std::array kDefaultChannels{0, 1, 2, 3, 4, 5, 6, 7, 9, 9, 10, 11, 12, 13, 14, 15};

    /// Where a part of a Yamaha style plays: on its default channel when none is set. `part` is below `kChannelCount`.
    int ChannelOfPart(int part) const;
    int ChannelOfMultipads() const { return multipadChannel == kNoChannel ? 0 : multipadChannel; }

    std::array<int, kChannelCount> yamahaChannelMap = kDefaultChannels;
    int multipadChannel = 0;
    std::string trackNamePattern = "%v - %t";
    bool convertGM = false;
    bool midiFixMissing = false;
    bool yamahaFixMissing = false;  ///< follows `midiFixMissing` until it has been stored
    bool useFreeVariationsForAppend = false;

    bool operator==(const ImportOptions&) const = default;
};

/// Nothing when the key can be neither opened nor created.
std::optional<ImportOptions> LoadImportOptions();

/// That switch as an append takes it: only a stored 1 turns it on. Nothing likewise.
std::optional<bool> LoadFreeVariationsSwitch();

/// A channel that is `kNoChannel` keeps its stored value. False when a value cannot be written.
bool SaveImportOptions(const ImportOptions& options);
