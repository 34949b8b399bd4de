#include "Durnival/ui/editing/LiveInputRules.h"

#include "shared/Text.h"

void WidenChordRange(LiveOptions::Input& range, RangeEnd edited) {
    constexpr int kSpan = 11;
    if (range.keyHigh - range.keyLow >= kSpan) return;
    if (edited == RangeEnd::Low) {
        range.keyHigh = std::min(range.keyLow + kSpan, kKeyCount - 1);
    } else {
        range.keyLow = std::max(range.keyHigh - kSpan, 0);
    }
}

std::string RealtimeAdvice(std::optional<int> inputOffset) {
    if (!inputOffset) return "Enable realtime generation: not possible due to restrictions of host application";
    const char* usage = *inputOffset <= 60 ? "recommended" : *inputOffset <= 500 ? "possible" : "not recommended";
    return Format("Enable realtime generation (delay: %d ms, usage %s)", *inputOffset, usage);
}
