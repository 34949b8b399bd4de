#pragma once

#include <span>

#include "shared/NoteValues.h"

/// The note values that the arranger's tabs offer: down to the shortest, without the measures that follow.
inline constexpr auto kQuantizeChoices = std::span{NoteValueTable}.first<14>();
