/*
 * Rewrites the patches and notes of each track in place by the loaded tables. MegaVoice patches
 * are looked up by bank and program and replaced by their GM counterparts, and the notes behind
 * them are rescaled or dropped. Drum tracks then go through the drum conversion, after their
 * patches have been set to program 0 unless a MegaVoice was replaced.
 */
#include "Durnival/data/formats/GmConversion.h"

#include <algorithm>

#include "Durnival/data/ConversionTables.h"
#include "shared/DebugLog.h"

namespace {

constexpr int kLastBank = 16383;

std::uint8_t ToDataByte(std::int64_t value) {
    return std::uint8_t(std::clamp<std::int64_t>(value, 0, 127));
}

// The result points into `voices`, which must outlive it.
const MegaVoiceEntry* FindMegaVoice(const std::vector<MegaVoiceEntry>& voices, const MfxEvent::Patch& patch) {
    const auto found = std::ranges::find_if(voices, [&](const MegaVoiceEntry& voice) {
        return voice.bank == patch.bank && voice.program == patch.program;
    });
    return found != voices.end() ? &*found : nullptr;
}

MfxEvent::Patch GmPatch(int program, int bank = kNoBank) {
    return {ToDataByte(program), BankSelect::Both, std::int16_t(std::clamp<int>(bank, kNoBank, kLastBank))};
}

/// False for a note that is to be dropped.
bool ConvertNote(MfxEvent::Note& note, const MegaVoiceEntry& voice) {
    if (note.key < voice.keyLow || note.key > voice.keyHigh) return false;
    // The first range that holds the velocity decides; outside all ranges the note keeps its
    // velocity. A negative output bound marks a range whose notes are dropped.
    for (const auto& [low, high, outputLow, outputHigh] : voice.velocityRanges) {
        if (note.velocity < low || note.velocity > high) continue;
        if (outputLow < 0 || outputHigh < 0) return false;
        // Maps the range linearly, rounding down: 41 to 60 onto 1 to 127 takes velocity 50 to 1 +
        // 9 * 126 / 19 = 60. A range of one velocity gives `outputLow` and avoids a division by
        // zero.
        const std::int64_t rise = (std::int64_t{note.velocity} - low) * (outputHigh - outputLow);
        note.velocity = ToDataByte(outputLow + (low == high ? 0 : rise / (std::int64_t{high} - low)));
        break;
    }
    return true;
}

/// True when the track had one.
bool ReplaceMegaVoices(StyleTrack& track, int index, const std::vector<MegaVoiceEntry>& voices) {
    bool replaced = false;
    // Holds from one patch to the next; notes before the first patch, or behind an ordinary one,
    // are kept unchanged.
    const MegaVoiceEntry* voice = nullptr;
    EventVector kept;
    kept.reserve(track.events.size());
    for (MfxEvent event : track.events) {
        if (event.type == MfxEventType::Patch) {
            voice = FindMegaVoice(voices, event.patch);
            if (voice) {
                DEBUG_LOG("MegaVoice Patch %d-'%s': %d %d  GM: %d %d", index, track.name.c_str(), voice->bank,
                          voice->program, voice->gmBank, voice->gmProgram);
                replaced = true;
            }
            event.patch = voice ? GmPatch(voice->gmProgram, voice->gmBank) : GmPatch(event.patch.program);
        }
        if (!voice || !event.IsNote() || ConvertNote(event.note, *voice)) kept.push_back(event);
    }
    track.events = std::move(kept);
    return replaced;
}

void SelectStandardKit(StyleTrack& track) {
    for (MfxEvent& event : track.events) {
        if (event.type == MfxEventType::Patch) event.patch = GmPatch(0);
    }
}

}  // namespace

void ConvertToGM(StyleDat& style) {
    const std::vector<MegaVoiceEntry> voices = LoadedMegaVoices();
    for (int index = 0; const auto& track : style.tracks) {
        const bool replaced = ReplaceMegaVoices(*track, index++, voices);
        if (track->mode != TrackMode::Drum) continue;
        if (!replaced) SelectStandardKit(*track);
        ApplyDrumConversion(*track);
    }
}
