/*
 * Finds where on the neck a chord can be gripped and which key each string then sounds.
 * `FindGuitarVoicing` slides three tables of grips along the neck and returns indices into them
 * with a position; `GuitarStringKey` turns these back into a key. Because a voicing holds indices,
 * reordering the shapes or their grips changes what an existing voicing means.
 */
#include "Durnival/data/GuitarVoicings.h"

#include <algorithm>

#include "Durnival/data/ChordMapping.h"
#include "shared/NoteNames.h"

namespace {

// clang-format off
constexpr GuitarGrip kEShape[]{
    {"major",   {0, 2, 2, 1, 0, 0}},
    {"m",       {0, 2, 2, 0, 0, 0}},
    {"7",       {0, 2, 0, 1, 0, 0}},
    {"m7",      {0, 2, 0, 0, 0, 0}},
    {"j7",      {0, 2, 1, 1, 0, 0}},
    {"dim",     {0, 1, 2, 0, 2, 0}},
    {"aug",     {0, 3, 2, 1, 1, 0}},
    {"sus4",    {0, 2, 2, 2, 0, 0}},
    {"sus4/7",  {0, 2, 0, 2, 0, 0}},
    {"dim7",    {0, 1, 2, 0, 2, 0}},
    {"mj7",     {0, 2, 1, 0, 0, 0}},
    {"6",       {0, 2, 2, 1, 2, 0}},
    {"m6",      {0, 2, 2, 0, 2, 0}},
    {"aug7",    {0, 3, 0, 1, 1, 0}},
    {"b5",      {0, 1, 2, 3, 5, 4}},
    {"7/b13",   {0, 2, 0, 1, 1, 0}},
};

constexpr GuitarGrip kAShape[]{
    {"major",   {0, 0, 2, 2, 2, 0}},
    {"m",       {0, 0, 2, 2, 1, 0}},
    {"7",       {0, 0, 2, 0, 2, 0}},
    {"m7",      {0, 0, 2, 0, 1, 0}},
    {"j7",      {0, 0, 2, 1, 2, 0}},
    {"dim",     {2, 3, 4, 2, 4, 2}},
    {"aug",     {1, 0, 3, 2, 2, 1}},
    {"aug7",    {1, 0, 3, 0, 2, 1}},
    {"sus4",    {0, 0, 2, 2, 3, 0}},
    {"sus4/7",  {0, 0, 2, 0, 3, 0}},
    {"dim7",    {2, 3, 4, 2, 4, 2}},
    {"mj7",     {0, 0, 2, 1, 1, 0}},
    {"6",       {0, 0, 2, 2, 2, 2}},
    {"m6",      {0, 0, 2, 2, 1, 2}},
    {"7/b13",   {0, 0, 2, 0, 2, 1}},
};

// The longest list, on which the search falls back: a type that the two other shapes lack, such as
// "add9", is found only here.
constexpr GuitarGrip kCShape[]{
    {"major",   {0, 3, 2, 0, 1, 0}},
    {"m",       {3, 3, 1, 0, 1, 3}},
    {"7",       {0, 3, 2, 3, 1, 0}},
    {"7/b5",    {0, 3, 2, 3, 1, 2}},
    {"7/b13",   {0, 3, 0, 3, 5, 4}},
    {"m7",      {3, 3, 1, 3, 1, 3}},
    {"j7",      {0, 3, 2, 0, 0, 0}},
    {"dim",     {2, 3, 4, 2, 4, 2}},
    {"aug",     {0, 3, 2, 1, 1, 0}},
    {"sus4",    {1, 3, 3, 0, 1, 1}},
    {"sus4/7",  {1, 3, 3, 3, 1, 1}},
    {"dim7",    {2, 3, 4, 2, 4, 2}},
    {"mj7",     {3, 3, 1, 3, 0, 3}},
    {"6",       {0, 3, 2, 2, 1, 3}},
    {"m6",      {3, 3, 2, 2, 2, 3}},
    {"m7/b5",   {2, 3, 1, 3, 1, 2}},
    {"7/b9",    {0, 3, 2, 3, 2, 3}},
    {"7/#9",    {0, 3, 2, 3, 4, 3}},
    {"7/#11",   {0, 3, 4, 3, 1, 0}},
    {"aug",     {0, 3, 2, 1, 1, 4}},
    {"augj7",   {0, 3, 2, 1, 0, 0}},
    {"j7/9",    {0, 3, 0, 0, 0, 0}},
    {"j7/#9",   {0, 3, 1, 0, 0, 0}},
    {"j7/#11",  {0, 3, 4, 0, 0, 0}},
    {"j7/13",   {0, 3, 2, 2, 0, 0}},
    {"j7/b13",  {0, 3, 2, 1, 0, 0}},
    {"m7/9",    {3, 3, 1, 3, 3, 3}},
    {"m6/9",    {3, 3, 1, 2, 3, 3}},
    {"m7/b9",   {3, 3, 1, 3, 2, 3}},
    {"mj7/9",   {3, 3, 1, 4, 3, 0}},
    {"mj7/b9",  {3, 3, 1, 4, 2, 0}},
    {"m7/11",   {3, 3, 1, 3, 4, 1}},
    {"mj7/11",  {3, 3, 1, 4, 4, 1}},
    {"6/9",     {0, 3, 2, 2, 3, 3}},
    {"7/9",     {0, 3, 2, 3, 3, 3}},
    {"7/13",    {0, 3, 5, 3, 5, 5}},
    {"add9",    {0, 3, 2, 0, 3, 0}},
    {"sus2",    {3, 3, 0, 0, 3, 3}},
    {"m/add9",  {3, 3, 1, 0, 3, 3}},
    {"m7/13",   {3, 3, 5, 3, 4, 3}},
    {"m7/b13",  {3, 1, 1, 1, 1, 3}},
    {"mj7/b13", {3, 3, 1, 1, 0, 3}},
    {"mj7/13",  {3, 3, 1, 2, 0, 3}},
    {"mj7/b5",  {2, 3, 1, 4, 0, 2}},
    {"b5",      {0, 3, 4, 5, 5, 2}},
};
// clang-format on

/// A hand would rather move down the neck than up.
constexpr std::array kSearchOrder{0, -1, 1, -2, -3,  2, -4, -5,  3,   4,  -6, -7, -8,
                                  5, 6,  7, -9, -10, 8, 9,  -11, -12, 10, 11, 12};

// The result is looked up among the grips, so it must be a type that has one: "j7" and "j7/9" are
// both in the C shape.
int NearestTypeWithGrip(int type) {
    if (type == NamedChordType{"j7/b5"}) return NamedChordType{"j7"};
    if (type == NamedChordType{"j7/b9"}) return NamedChordType{"j7/9"};
    return type;
}

}  // namespace

// The `extern` declaration in the header gives this external linkage, which a `constexpr` variable
// would not have by itself. The three root offsets differ, so at one position at most one shape
// fits a given root.
constexpr std::array<GuitarShape, 3> GuitarVoicingTable{{{4, kEShape}, {9, kAShape}, {0, kCShape}}};

GuitarVoicing FindGuitarVoicing(int root, int type, int startPosition) {
    // Offsets reach 12 either way, so from a start within the octave each position is tried. As
    // the C shape's position equals the root, a type listed there is found for any root from 0 to
    // 11.
    for (const int offset : kSearchOrder) {
        const int position = startPosition + offset;
        if (position < 0 || position >= kOctave) continue;
        for (std::int8_t shape = 0; shape < std::ssize(GuitarVoicingTable); ++shape) {
            const auto& [rootOffset, entries] = GuitarVoicingTable[shape];
            // Root 2 at position 5 takes the A shape, since 5 + 9 = 14 wraps to 2. A shape that
            // fits the root but lacks the type is passed over, and the search moves on.
            if (PitchClass(position + rootOffset) != root) continue;
            const auto grip =
                std::ranges::find_if(entries, [&](const GuitarGrip& entry) { return entry.type == type; });
            if (grip != entries.end()) return {shape, std::uint8_t(grip - entries.begin()), std::int8_t(position)};
        }
    }
    return {.position = std::int8_t(startPosition)};
}

std::optional<int> GuitarStringKey(const GuitarVoicing& voicing, int string) {
    if (voicing.shape < 0 || voicing.shape >= std::ssize(GuitarVoicingTable)) return std::nullopt;
    const auto entries = GuitarVoicingTable[voicing.shape].entries;
    if (voicing.entry >= entries.size() || string < 0 || string >= kGuitarStringCount) return std::nullopt;
    // The major C shape at position 0 gives 45 + 3 + 0 = 48 on string 1; moved to position 2 it
    // gives 50.
    return kOpenStringKeys[string] + entries[voicing.entry].frets[string] + voicing.position;
}

int ImprovisedStringKey(const ChordRecord& chord, int string) {
    const int related = NearestTypeWithGrip(chord.type);
    // `value` throws when there is no key, so the root must be a pitch class, the type must lead
    // to a grip, and `string` must be 0 to 5.
    const int key = GuitarStringKey(FindGuitarVoicing(chord.root, related, 0), string).value();
    // The table is indexed by the grip's type, the wanted type and the key's distance above the
    // root, and gives the shift to add.
    return key + HarmonicMapTable[related][chord.type][PitchClass(key - chord.root)];
}
