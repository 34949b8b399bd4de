/*
 * Abbreviates a set of chord types, trying larger groups before those they contain.
 */
#include "Durnival/data/ChordTypes.h"

GroupedChordTypes GroupChordTypes(ChordTypeMask mask) {
    GroupedChordTypes grouped;
    for (const ChordGroup& group : kChordGroups) {
        if ((mask & group.types) != group.types) continue;
        grouped.groups.push_back(group);
        // Clears the group's types, so that smaller groups and the loop below don't list them
        // again.
        mask &= ~group.types;
    }
    for (int type = 0; type < kChordTypeCount; ++type) {
        if (mask & ChordTypeBit(type)) grouped.types.push_back(type);
    }
    return grouped;
}
