/*
 * Grades an input delay and words the label for it.
 */
#include "Durnival/ui/editing/LiveInputRules.h"

#include "shared/Text.h"

std::string RealtimeAdvice(std::optional<int> inputOffset) {
    if (!inputOffset) return "Enable realtime generation: not possible due to restrictions of host application";
    // Both limits are inclusive: 60 is still "recommended", 500 still "possible", 501 no longer.
    const char* usage = *inputOffset <= 60 ? "recommended" : *inputOffset <= 500 ? "possible" : "not recommended";
    return Format("Enable realtime generation (delay: %d ms, usage %s)", *inputOffset, usage);
}
