/*
 * Turns Yamaha style and multipad files into styles. A style file's one long track stays in the
 * importer, and its linked markers tell `SectionCutter` where to cut it by section and part. The
 * CASM records then give those tracks their rules, and the pointers left over in `Section` show
 * which ones need guessed rules. In a multipad file the importer's own tracks become the pads, in
 * their order. Both ways end in `Finish`.
 */
#include "Durnival/data/formats/YamahaImport.h"

#include <utility>

#include "Durnival/data/formats/GmConversion.h"
#include "Durnival/data/formats/TrackImporter.h"
#include "Durnival/data/formats/YamahaRules.h"
#include "platform/Prompts.h"
#include "shared/DebugLog.h"
#include "shared/Text.h"

namespace {

/// The first word that a marker contains gives its kind.
constexpr std::pair<std::string_view, VariationKind> kSectionWords[]{
    {"Main", VariationKind::Variation},
    {"Intro", VariationKind::Intro},
    {"Fill", VariationKind::Fill},
    {"Ending", VariationKind::Ending},
};

/// Every section repeats the setup, so a small file could ask for a huge style. Real ones repeat a few thousand events.
constexpr std::size_t kMostRepeatedEvents = 1'000'000;

// The pointers go into tracks that the style owns, so they must stay good while later tracks are
// added. Null means that the part has no track here or already has its rules.
struct Section {
    std::string name;
    std::array<StyleTrack*, kChannelCount> withoutRules{};  ///< by part
};

bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != text.npos;
}

std::optional<VariationKind> KindOfSection(const Marker& marker) {
    // The order of the table decides, not that of the words in the text, so "Ending Main" is a
    // `Variation`. Case counts.
    for (const auto& [word, kind] : kSectionWords) {
        if (Contains(marker.text, word)) return kind;
    }
    return std::nullopt;
}

ImportOptions RequireOptions() {
    std::optional<ImportOptions> options = LoadImportOptions();
    if (!options) throw styledat_error{"Unable to load Yamaha options from registry"};
    return std::move(*options);
}

/// Cuts the one long track of a style into a track for each section and part that plays in it.
class SectionCutter {
public:
    SectionCutter(StyleDat& style, std::span<const MfxEvent> events) : style_(style), events_(events) {}

    // The markers must be linked and the events in order of time. A section copies the setup
    // gathered so far, so the setup markers have to come before it.
    std::vector<Section> Cut(const std::vector<Marker>& markers) {
        std::vector<Section> sections;
        for (const Marker& marker : markers) {
            if (const auto kind = KindOfSection(marker)) {
                sections.push_back(CutSection(marker, *kind));
            } else if (Contains(marker.text, "SFF1") || Contains(marker.text, "SInt")) {
                ExtendSetup(marker.end);
            }
        }
        return sections;
    }

private:
    void ExtendSetup(Tick end) {
        // Starting at `setupEnd_` keeps an event from entering the setup twice. With "SFF1" and
        // "SInt" both at 0 and the first section at 1920, the first adds nothing and the second
        // adds [0, 1920).
        for (const MfxEvent& event : EventsOf({setupEnd_, end}, events_)) setup_[event.channel].push_back(event);
        setupEnd_ = std::max(setupEnd_, end);
    }

    Section CutSection(const Marker& marker, VariationKind kind) {
        const int number = counts_[int(kind)]++;
        // Tested before `VariationId`, so that a number past the last one of its kind never
        // becomes an id.
        if (number == kVariationsPerKind) throw styledat_error{kTooManySections};
        const int id = VariationId(kind, number);
        style_.variationNames[id] = marker.text;

        std::array<EventVector, kChannelCount> parts;
        // Events before `setupEnd_` already come with the setup, and would be doubled if they were
        // taken here.
        for (MfxEvent event : EventsOf({std::max(marker.start, setupEnd_), marker.end}, events_)) {
            EventVector& part = parts[event.channel];
            // The setup is copied in only with the part's first own event, so a part without
            // events in this section stays empty and gets no track.
            if (part.empty()) part = setup_[event.channel];
            // In a section that starts at 3840, an event at 4800 moves to 960. The setup's events
            // keep their times in the file, so the part may be out of order until `Finish` sorts
            // it.
            event.time -= marker.start;
            part.push_back(event);
        }

        Section section{marker.text};
        for (int part = 0; part < kChannelCount; ++part) {
            if (parts[part].empty()) continue;
            copied_ += parts[part].size();
            section.withoutRules[part] =
                &style_.AddTrack({.name = marker.text, .variation = id, .events = std::move(parts[part])});
        }
        // The sum runs over the sections cut so far, with the file's own events allowed on top: a
        // track of 20,000 events may lead to 1,020,000 copies.
        if (copied_ > events_.size() + kMostRepeatedEvents) throw styledat_error{kTooManySections};
        return section;
    }

    StyleDat& style_;
    std::span<const MfxEvent> events_;
    std::array<EventVector, kChannelCount> setup_;  ///< the patches and controllers that every section starts with
    Tick setupEnd_ = 0;
    std::array<int, kVariationKindCount> counts_{};
    std::size_t copied_ = 0;
};

/// A track takes the first record that names its section and part.
void ApplySegment(StyleDat& style, std::vector<Section>& sections, const CasmSegment& segment,
                  const ImportOptions& options) {
    std::vector<Section*> named;
    for (Section& section : sections) {
        if (Contains(segment.sectionNames, section.name)) named.push_back(&section);
    }
    for (const CtabRecord& record : segment.records) {
        if (record.sourceChannel >= kChannelCount) continue;
        for (Section* section : named) {
            // Taking the pointer out makes later records for this section and part find null, and
            // keeps the track from `GuessMissingRules`.
            StyleTrack* track = std::exchange(section->withoutRules[record.sourceChannel], nullptr);
            if (!track) continue;
            OnCtab(*track, record, segment.sectionNames, options);
            // Comes after `OnCtab`, which sets the channel. When several parts share a channel,
            // the first voice name stays.
            style.channelNames.try_emplace(track->channel, record.voiceName);
        }
    }
}

void GuessMissingRules(const std::vector<Section>& sections, const ImportOptions& options) {
    bool guessed = false;
    for (const Section& section : sections) {
        for (int part = 0; part < kChannelCount; ++part) {
            if (!section.withoutRules[part]) continue;
            GuessRules(*section.withoutRules[part], part, options);
            guessed = true;
        }
    }
    if (!guessed) return;
    platform::ShowMessage(
        "CASM data is missing on at least one track.\n\nPlease check if the track parameters are set correctly.",
        "Warning", platform::Icon::Information);
}

/// Names the pads by the texts "N1name", and returns the flags of the text "CM0101": "0" is a drum pad.
std::string ReadPadTexts(StyleDat& style, const std::vector<std::string>& texts) {
    std::string flags = "1111";
    for (const std::string& text : texts) {
        // "CM0101" gives "010199999999": the first and third pads are drums, and pads past the
        // given digits are not.
        if (text.starts_with("CM")) flags = text.substr(2) + "99999999";
        if (!text.starts_with('N')) continue;
        // "N2Bass" names the pad with index 1 "Bass". A text without a digit, or with 0, gives -1
        // and is passed over.
        const int pad = ParseInt(text.substr(1, 1)).value_or(0) - 1;
        if (pad < 0 || pad >= std::ssize(style.tracks)) continue;
        DEBUG_LOG("N %s", text.c_str());
        style.variationNames[pad] = style.tracks[pad]->name = text.substr(2);
    }
    DEBUG_LOG("CM '%s'", flags.c_str());
    return flags;
}

void Finish(StyleDat& style, const ImportOptions& options) {
    style.UpdateTrackLengths(TrackLengths::Recompute);
    style.NameUnnamedChannels();
    // Before sorting: the setup's patches govern the whole section, however late in the setup they came.
    if (options.convertGM) ConvertToGM(style);
    for (const auto& track : style.tracks) {
        SortEvents(track->events, EventOrder::ByTime);
        track->UpdateAverageKey();
    }
    if (options.yamahaFixMissing) style.AddMissingControllers();
}

}  // namespace

StyleDat ImportYamahaStyle(std::span<const std::uint8_t> file) {
    const ImportOptions options = RequireOptions();
    StyleDat style;
    TrackImporter importer{style};
    MidiFile reader{file};
    // Only errors in the MIDI data get this text; a `Failure` from `ReadCasm` further down goes
    // out unchanged.
    try {
        reader.Read(importer);
    } catch (const Failure& failure) {
        throw styledat_error{"Error importing Yamaha style (Error code" + failure.text +
                             ").\nPlease check if you selected a valid Yamaha SFF1 style."};
    }
    const StyleTrack& source = importer.currentTrack;
    // Removing ".prs" has to come first: "Rock.Soft.prs" becomes "Rock-Soft", where the other
    // order would leave "Rock-Soft-prs".
    if (!source.name.empty()) style.name = ReplaceAll(ReplaceAll(TrimBlanks(source.name), ".prs", ""), ".", "-");

    // Without links a section would run to the open end and take in the ones after it.
    LinkMarkers(importer.markers);
    std::vector<Section> sections = SectionCutter{style, source.events}.Cut(importer.markers);
    for (const CasmSegment& segment : ReadCasm(reader)) ApplySegment(style, sections, segment, options);
    GuessMissingRules(sections, options);
    Finish(style, options);
    return style;
}

StyleDat ImportYamahaMultipad(std::span<const std::uint8_t> file) {
    const ImportOptions options = RequireOptions();
    StyleDat style{.kind = StyleKind::Phrase};
    TrackImporter importer{style};
    MidiFile{file}.Read(importer);
    importer.EndOfFile();

    const std::string flags = ReadPadTexts(style, importer.orphanCommands);
    for (std::size_t pad = 0; pad < style.tracks.size(); ++pad) {
        // Whatever rules command text may have set, a pad plays by the default ones. It stays the track it was, for
        // the editor, which finds tracks by their ids.
        StyleTrack& track = *style.tracks[pad];
        // The right side is built in full before it is assigned, so it can move fields out of the
        // track it replaces. Fields not named here go back to their defaults.
        track = {.name = std::move(track.name),
                 .channel = std::uint8_t(options.ChannelOfMultipads()),
                 .chordPlayMask = kAllChordTypes,
                 .mode = pad < flags.size() && flags[pad] == '0' ? TrackMode::Drum : TrackMode::Melodic,
                 .variation = int(pad),
                 .events = std::move(track.events),
                 .extraCommands = std::move(track.extraCommands),
                 .id = track.id};
    }
    Finish(style, options);
    return style;
}
