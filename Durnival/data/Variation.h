// A style's variation id is its kind x 256 + its number. Phrase styles and arpeggio patterns use plain numbers.
#pragma once

#include <array>

enum class VariationKind { Variation, Fill, Intro, Ending };

inline constexpr std::array kVariationKindNames{"Variation", "Fill", "Intro", "Ending"};
inline constexpr int kVariationKindCount = kVariationKindNames.size();
inline constexpr int kVariationsPerKind = 256;
inline constexpr int kVariationIdCount = kVariationKindCount * kVariationsPerKind;

constexpr int VariationId(VariationKind kind, int number) {
    return int(kind) * kVariationsPerKind + number;
}
constexpr bool IsVariationId(int id) {
    return id >= 0 && id < kVariationIdCount;
}

/// `Variation` for a number that is no variation id.
constexpr VariationKind KindOf(int id) {
    return VariationKind(IsVariationId(id) ? id / kVariationsPerKind : 0);
}
constexpr int NumberOf(int id) {
    return id & (kVariationsPerKind - 1);
}
constexpr const char* KindName(int id) {
    return kVariationKindNames[int(KindOf(id))];
}
