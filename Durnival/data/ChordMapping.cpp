#include "Durnival/data/ChordMapping.h"

#include <algorithm>

#include "Durnival/data/ChordTypes.h"

namespace {

struct ChordFunctions {
    NamedChordType type;
    std::array<std::int8_t, kOctave> roles;
};

// clang-format off
constexpr std::array<ChordFunctions, kChordTypeCount> ChordFunctionTable{{
    //            C  C#   D  D#   E   F  F#   G  G#   A  A#   B
    {"major",   { 1,  0, -1,  0,  3,  0,  0,  5,  0, -1,  0,  0}},
    {"6",       { 1,  0, -1,  0,  3,  0,  0,  5,  0,  6,  0, -1}},
    {"6/9",     { 1,  0,  9,  0,  3,  0,  0,  5,  0,  6,  0, -1}},
    {"7",       { 1,  0, -1,  0,  3,  0,  0,  5,  0, -1,  7,  0}},
    {"7/b5",    { 1,  0, -1,  0,  3,  0,  5,  0, -1,  0,  7,  0}},
    {"7/b9",    { 1,  9,  0,  0,  3,  0,  0,  5,  0, -1,  7,  0}},
    {"7/9",     { 1,  0,  9,  0,  3,  0,  0,  5,  0, -1,  7,  0}},
    {"7/#9",    { 1,  0,  0,  9,  3,  0, -1,  5,  0,  0,  7,  0}},
    {"7/#11",   { 1,  0, -1,  0,  3,  0, 11,  5,  0, -1,  7,  0}},
    {"7/b13",   { 1, -1,  0,  0,  3, -1,  0,  5, 13,  0,  7,  0}},
    {"7/13",    { 1,  0, -1,  0,  3,  0,  0,  5,  0, 13,  7,  0}},
    {"j7",      { 1,  0, -1,  0,  3,  0,  0,  5,  0, -1,  0,  7}},
    {"j7/b5",   { 1,  0, -1,  0,  3,  0,  5,  0, -1,  0,  0,  7}},
    {"j7/b9",   { 1,  9,  0,  0,  3,  0,  0,  5,  0, -1,  0,  7}},
    {"j7/9",    { 1,  0,  9,  0,  3,  0,  0,  5,  0, -1,  0,  7}},
    {"j7/#9",   { 1,  0,  0,  9,  3,  0, -1,  5,  0,  0,  0,  7}},
    {"j7/#11",  { 1,  0, -1,  0,  3,  0, 11,  5,  0, -1,  0,  7}},
    {"j7/b13",  { 1, -1,  0,  0,  3, -1,  0,  5, 13,  0,  0,  7}},
    {"j7/13",   { 1,  0, -1,  0,  3,  0,  0,  5,  0, 13,  0,  7}},
    {"add9",    { 1,  0,  9,  0,  3,  0,  0,  5,  0, -1,  0,  0}},
    {"b5",      { 1,  0, -1,  0,  3,  0,  5,  9,  0, -1,  0,  0}},
    {"m",       { 1,  0, -1,  3,  0, -1,  0,  5,  0,  0,  0,  0}},
    {"m6",      { 1,  0, -1,  3,  0, -1,  0,  5,  0,  6,  0,  0}},
    {"m6/9",    { 1,  0,  9,  3,  0, -1,  0,  5,  0,  6,  0,  0}},
    {"m7",      { 1,  0, -1,  3,  0, -1,  0,  5,  0,  0,  7,  0}},
    {"m7/b5",   { 1, -1,  0,  3,  0, -1,  5,  0, -1,  0,  7,  0}},
    {"m7/b9",   { 1,  9,  0,  3,  0, -1,  0,  5,  0,  0,  7,  0}},
    {"m7/9",    { 1,  0,  9,  3,  0, -1,  0,  5,  0,  0,  7,  0}},
    {"m7/11",   { 1,  0, -1,  3,  0, 11,  0,  5,  0,  0,  7,  0}},
    {"m7/b13",  { 1, -1,  0,  3,  0, -1,  0,  5, 13,  0,  7,  0}},
    {"m7/13",   { 1,  0, -1,  3,  0, -1,  0,  5,  0, 13,  7,  0}},
    {"mj7",     { 1,  0, -1,  3,  0, -1,  0,  5,  0,  0,  0,  7}},
    {"mj7/b5",  { 1, -1,  0,  3,  0, -1,  5,  0, -1,  0,  0,  7}},
    {"mj7/b9",  { 1,  9,  0,  3,  0, -1,  0,  5,  0,  0,  0,  7}},
    {"mj7/9",   { 1,  0,  9,  3,  0, -1,  0,  5,  0,  0,  0,  7}},
    {"mj7/11",  { 1,  0, -1,  3,  0, 11,  0,  5,  0,  0,  0,  7}},
    {"mj7/b13", { 1, -1,  0,  3,  0, -1,  0,  5, 13,  0,  0,  7}},
    {"mj7/13",  { 1,  0, -1,  3,  0, -1,  0,  5,  0, 13,  0,  7}},
    {"m/add9",  { 1,  0,  9,  3,  0, -1,  0,  5,  0,  0,  0,  0}},
    {"dim",     { 1,  0,  0,  3,  0, -1,  5,  0, -1,  0,  0,  0}},
    {"dim7",    { 1,  0, -1,  3,  0, -1,  5,  0, -1,  7,  0, -1}},
    {"aug",     { 1,  0, -1,  0,  3,  0, -1,  0,  5,  0, -1,  0}},
    {"augj7",   { 1,  0, -1,  0,  3,  0, -1,  0,  5,  0,  0,  7}},
    {"aug7",    { 1,  0, -1,  0,  3,  0, -1,  0,  5,  0,  7,  0}},
    {"sus2",    { 1,  0,  3,  0,  0, -1,  0,  5,  0, -1,  0,  0}},
    {"sus4",    { 1,  0, -1,  0,  0,  3,  0,  5,  0, -1,  0,  0}},
    {"sus4/7",  { 1,  0, -1,  0,  0,  3,  0,  5,  0, -1,  7,  0}},
}};
// clang-format on

static_assert(std::ranges::all_of(ChordFunctionTable,
                                  [](const auto& row) { return &row == &ChordFunctionTable[row.type]; }),
              "a row's place must be its chord type");

/// The roles that serve for one, best first.
constexpr struct {
    ChordRole role;
    // Tried from left to right. Each list ends in a role that every chord type has, so the search
    // finds a tone.
    std::initializer_list<ChordRole> candidates;
} kStandIns[]{
    {kThirdTone, {kThirdTone}},
    {kFifthTone, {kFifthTone}},
    {kSixthTone, {kSixthTone, kFifthTone}},
    {kSeventhTone, {kSeventhTone, kSixthTone, kRootTone}},
    {kNinthTone, {kNinthTone, kSeventhTone, kSixthTone, kRootTone}},
    {kEleventhTone, {kEleventhTone, kNinthTone, kFifthTone, kThirdTone, kRootTone}},
    {kThirteenthTone, {kThirteenthTone, kNinthTone, kSixthTone, kFifthTone, kRootTone}},
};

constexpr int kPlainNinth = 2;

/// Downward first, where two are equally near.
int NearestTone(int pitchClass, int type, bool (*fits)(ChordRole)) {
    // Six steps each way cover the whole octave. Six down and six up reach the same pitch class
    // and down is tried first, so the result lies within -6..+5.
    for (int distance = 0; distance <= kOctave / 2; ++distance) {
        if (fits(RoleInChord(type, pitchClass - distance))) return -distance;
        if (fits(RoleInChord(type, pitchClass + distance))) return distance;
    }
    return 0;
}

// A note stays where it is if the target has a fitting tone there. Free tones go to the nearest
// tone that is no chord tone, avoided ones to the nearest that isn't free, and chord tones to the
// nearest chord tone, whatever its role. From "major" to "m", E moves by -1 to E flat.
int MelodicShift(int pitchClass, ChordRole role, int targetType) {
    if (role == kFreeTone) return NearestTone(pitchClass, targetType, [](ChordRole r) { return r <= kFreeTone; });
    if (role == kAvoidedTone) return NearestTone(pitchClass, targetType, [](ChordRole r) { return r != kFreeTone; });
    return NearestTone(pitchClass, targetType, [](ChordRole r) { return r > kFreeTone; });
}

// Tones outside the chord have no role to keep, so they take the melodic way. The two ways part
// for A from "7/13" to "7": here the fifth stands in and A moves by -2 to G, while melodically it
// moves by +1 to B flat.
int HarmonicShift(int pitchClass, ChordRole role, int targetType) {
    return role > kFreeTone ? MapNoteToChord(pitchClass, role, targetType) : MelodicShift(pitchClass, role, targetType);
}

// Asks `shift` for every pair of types and every pitch class, so that a later look-up needs no
// search. The shifts lie within -6..+7 and fit a signed byte.
ChordMapTable Tabulate(int (*shift)(int, ChordRole, int)) {
    ChordMapTable table;
    for (int source = 0; source < kChordTypeCount; ++source) {
        for (int target = 0; target < kChordTypeCount; ++target) {
            for (int pitchClass = 0; pitchClass < kOctave; ++pitchClass) {
                table[source][target][pitchClass] =
                    std::int8_t(shift(pitchClass, RoleInChord(source, pitchClass), target));
            }
        }
    }
    return table;
}

}  // namespace

ChordRole RoleInChord(int type, int interval) {
    return ChordRole(ChordFunctionTable[type].roles[PitchClass(interval)]);
}

int MapNoteToChord(int pitchClass, ChordRole role, int targetType) {
    const auto standIns = std::ranges::find_if(kStandIns, [&](const auto& row) { return row.role == role; });
    // The root has no row, since it lies at pitch class 0 in every type and needs no move. Free
    // and avoided tones would get 0 here as well.
    if (standIns == std::end(kStandIns)) return 0;

    const auto& roles = ChordFunctionTable[targetType].roles;
    for (const ChordRole candidate : standIns->candidates) {
        // A role that the target lacks gives `kOctave`, which the test below turns down.
        const int tone = int(std::ranges::find(roles, candidate) - roles.begin());
        // Only an altered ninth has colour enough to replace an eleventh or thirteenth.
        const bool tooPlain = role > kNinthTone && candidate == kNinthTone && tone == kPlainNinth;
        // F sharp as an eleventh goes to "7/9" by +1, to the fifth, because the ninth at 2 is
        // passed over. To "7/b9" it goes by -5, to the ninth at 1.
        if (tone < kOctave && !tooPlain) return FoldInterval(pitchClass, tone);
    }
    return 0;
}

// Filled while the module loads, so that playback never waits for them.
const ChordMapTable HarmonicMapTable = Tabulate(HarmonicShift);
// Both tables are filled at run time, so initialisers of globals in other source files can't rely
// on them.
const ChordMapTable MelodicMapTable = Tabulate(MelodicShift);
