// Files written by hand, so that a reader and its writer cannot be wrong together.
#pragma once

#include <string_view>

#include "Durnival/data/StyleDat.h"
#include "shared/MemoryStream.h"
#include "shared/Text.h"
#include "tests/host/Queues.h"

namespace fixture {

/// Pairs of hexadecimal digits and 'quoted texts', with blanks anywhere between them.
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(text[i]);
        } else if (text[i] != ' ') {
            bytes.push_back(std::stoi(std::string{text.substr(i++, 2)}, nullptr, 16));
        }
    }
    return bytes;
}

/// A MIDI file of 96 ticks per quarter. Each track is given for `Hex`, and gets its end added.
inline Bytes MidiTracks(const std::vector<std::string>& tracks) {
    std::string file = Format("'MThd' 00000006 0001 %04zX 0060", tracks.size());
    for (const std::string& track : tracks) file += Format("'MTrk' %08zX", Hex(track).size() + 4) + track + "00FF2F00";
    return Hex(file);
}

/// A meta event without its delta time.
inline std::string Meta(int type, const std::string& text) {
    return Format(" FF %02X %02zX '%s' ", type, text.size(), text.c_str());
}

/// One field of every track.
template <class Field>
std::vector<Field> EachTrack(const StyleDat& style, Field StyleTrack::*field) {
    std::vector<Field> values;
    for (const auto& track : style.tracks) values.push_back((*track).*field);
    return values;
}

/// What `action` throws, behind the kind of error.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        return "failure: " + failure.text;
    } catch (const styledat_error& error) {
        return std::string{"error: "} + error.what();
    }
    return "none";
}

}  // namespace fixture
