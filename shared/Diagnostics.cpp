/*
 * Puts an event into one line of text, with fields that depend on its type, and sends such lines
 * to the debug log or to a message box. The log and the box share `DescribeEvent`, so both show an
 * event in the same words.
 */
#include "shared/Diagnostics.h"

#include "platform/Prompts.h"
#include "shared/DebugLog.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"

std::string DescribeEvent(const MfxEvent& event) {
    const auto timed = [&](const char* name) { return Format("%s - Time: %d  ", name, event.time); };
    // Builds on `timed` for the types that show a channel; system exclusive, text and lyric events
    // use `timed` alone.
    const auto head = [&](const char* name) { return timed(name) + Format("Chan: %d  ", event.channel); };

    switch (event.type) {
    case MfxEventType::Note:
        return head("Note") + Format("Key: %s  Vel: %d  OffVel: %d  Dur: %d", KeyName(event.note.key).c_str(),
                                     event.note.velocity, event.note.releaseVelocity, int(event.note.duration));
    case MfxEventType::KeyAft:
        return head("KeyAft") + Format("Key: %s  Val: %d", KeyName(event.keyAft.key).c_str(), event.keyAft.pressure);
    case MfxEventType::Control:
        return head("Control") + Format("Ctrl: %d  Val: %d", event.control.number, event.control.value);
    case MfxEventType::Patch:
        return head("Patch") + Format("Patch: %d  Bank: %d   SelType: %d", event.patch.program, event.patch.bank,
                                      int(event.patch.method));
    case MfxEventType::ChanAft:
        return head("ChanAft") + Format("Val: %d", event.pressure);
    case MfxEventType::Wheel:
        return head("Wheel");
    case MfxEventType::RPN:
    case MfxEventType::NRPN:
        // The value is shown as 16 unsigned bits, so -1 would read 65535.
        return head(event.type == MfxEventType::RPN ? "RPN" : "NRPN") +
               Format("Ctrl: %d  Val: %d", event.parameter.number, std::uint16_t(event.parameter.value));
    case MfxEventType::Sysx:
        return timed("SYSX");
    case MfxEventType::Text:
        return timed("TEXT");
    case MfxEventType::Lyric:
        return timed("LYRIC");
    }
    return "Unkown Type";
}

void LogEventList(const char* prefix, const EventList& list) {
    // Spares describing a whole list for a closed log. Should the log close during the loop,
    // `DebugLog` itself drops the remaining lines.
    if (!IsDebugLogOpen()) return;
    for (const EventRef& entry : list) {
        // Both formats must take the same two strings, as they share one argument list.
        DebugLog(entry.keep ? "%s - %s" : "%s (deleted) - %s", prefix, DescribeEvent(entry.event).c_str());
    }
}

void ShowInfoBox(const std::string& text) {
    platform::ShowMessage(text, "INFO");
}

void ShowEventInfo(const MfxEvent& event) {
    ShowInfoBox(DescribeEvent(event));
}
