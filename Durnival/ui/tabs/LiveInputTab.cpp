/*
 * Shows the live options kept in the filter's state and writes changes back to them.
 * `UpdateControls` fills the controls from a copy, while the handlers for typing, choosing and
 * switching change the state through `ChangeOptions`; both hold the arranger lock only while they
 * touch the state. `updating_` keeps the notifications caused by filling from being taken for
 * input. Key limits are stored as they are typed, and those of the chord range are adjusted only
 * when the input is finished.
 */
#include "Durnival/ui/tabs/LiveInputTab.h"

#include "Durnival/ui/editing/KeyRange.h"
#include "Durnival/ui/editing/LiveInputRules.h"
#include "Durnival/ui/editing/QuantizeChoices.h"
#include "Durnival/ui/tabs/LiveInputTabIds.h"

namespace {

/// Nothing when the host does not offer one.
std::optional<int> InputOffsetOf(const CDurnival* filter) {
    // One lock covers both reads, so that the offset belongs to the host state that announced it.
    const ArrangerLock lock;
    if (!filter || !filter->Host().inputPulse) return std::nullopt;
    return filter->Host().HostInputOffset;
}

}  // namespace

CLiveInput::CLiveInput(EditorPage& page) : EditorTab(IDD_LIVE_INPUT, page) {}

void CLiveInput::OnInitDialog() {
    // Both lists are filled in the order of `kQuantizeChoices`, because the position of an entry
    // is what the options store.
    for (const int id : {IDC_LIVE_CHORD_QUANTIZE, IDC_LIVE_ARP_QUANTIZE}) {
        for (const NoteValue& value : kQuantizeChoices) Combo(id).Add(value.name);
    }
    // The order must follow `LiveChordTreatment`, as entries are converted to it and back by a
    // plain cast.
    Combo(IDC_LIVE_STOP).Fill(std::array{"Keep Live Chords", "Delete Live Chords", "Ask What to Do"});

    const auto attach = [&](wcSliderButton& slider, int id, ValueKind kind) {
        slider.Attach(Item(id).Handle());
        slider.Desc().SetEditValueKind(kind);
    };
    attach(chordLow_, IDC_LIVE_CHORD_LOW, ValueKind::Key);
    attach(chordHigh_, IDC_LIVE_CHORD_HIGH, ValueKind::Key);
    attach(chordChannel_, IDC_LIVE_CHORD_CHANNEL, ValueKind::Channel);
    attach(arpeggioLow_, IDC_LIVE_ARP_LOW, ValueKind::Key);
    attach(arpeggioHigh_, IDC_LIVE_ARP_HIGH, ValueKind::Key);
    // Comes last, since it needs the lists filled and the sliders attached.
    UpdateControls();
}

// Returns a copy, so the lock is released before any control is touched. Without a filter both
// inputs are off, which leaves their fields disabled.
LiveOptions CLiveInput::Options() const {
    const com::Ptr<CDurnival> filter = Filter();
    const ArrangerLock lock;
    return filter ? filter->State().live : LiveOptions{.chord{.on = false, .keyHigh = 59}, .arpeggio{.on = false}};
}

template <class Change>
void CLiveInput::ChangeOptions(Change change) {
    // Declared before the lock, so that the lock is released first and the reference to the filter
    // last. `change` runs with the lock held, and not at all without a filter.
    const com::Ptr<CDurnival> filter = Filter();
    const ArrangerLock lock;
    if (filter) change(filter->State().live);
}

void CLiveInput::UpdateControls() {
    const LiveOptions options = Options();
    const auto showNumber = [](wcSliderButton& slider, int value, bool enabled) {
        slider.SetValue(value);
        slider.Enable(enabled);
    };
    const auto showChoice = [&](int id, int entry, bool enabled) {
        Combo(id).Select(entry);
        Combo(id).Enable(enabled);
    };
    // Setting a value makes the edit control report a change at once. Without this flag
    // `OnCommand` would write the values back while the tab is only half filled.
    updating_ = true;

    const LiveOptions::Input& chord = options.chord;
    Item(IDC_LIVE_CHORD_ON).SetChecked(chord.on);
    showNumber(chordLow_, chord.keyLow, chord.on);
    showNumber(chordHigh_, chord.keyHigh, chord.on);
    // Channels are stored from 0 and shown from 1: a stored 9 appears as 10, and `OnNumberChanged`
    // subtracts the 1 again.
    showNumber(chordChannel_, options.chordChannel + 1, chord.on);
    showChoice(IDC_LIVE_CHORD_QUANTIZE, chord.quantize, chord.on);
    showChoice(IDC_LIVE_STOP, int(options.chordTreatment), chord.on);

    const LiveOptions::Input& arpeggio = options.arpeggio;
    Item(IDC_LIVE_ARP_ON).SetChecked(arpeggio.on);
    showNumber(arpeggioLow_, arpeggio.keyLow, arpeggio.on);
    showNumber(arpeggioHigh_, arpeggio.keyHigh, arpeggio.on);
    showChoice(IDC_LIVE_ARP_QUANTIZE, arpeggio.quantize, arpeggio.on);

    ShowRealtime(options.realtime);
    updating_ = false;
}

// Without an input offset from the host the box is disabled and unchecked, although the stored
// option keeps its value.
void CLiveInput::ShowRealtime(bool on) const {
    const std::optional<int> inputOffset = InputOffsetOf(Filter().Get());
    const ui::Control box = Item(IDC_LIVE_REALTIME);
    box.SetText(RealtimeAdvice(inputOffset));
    box.Enable(inputOffset.has_value());
    box.SetChecked(on && inputOffset);
}

// The four codes have different values, so at most one of these lines acts on a notification.
void CLiveInput::OnCommand(int id, int code) {
    if (updating_) return;
    if (code == EN_CHANGE) OnNumberChanged(id);
    if (code == EN_KILLFOCUS) OnNumberFinished(id);
    if (code == CBN_SELENDOK) OnChoice(id);
    if (code == BN_CLICKED) OnSwitch(id);
}

// Letting go of a slider ends the input just as leaving the edit field does. The message carries
// the control's id in `lParam`.
ui::Answer CLiveInput::OnMessage(const ui::Message& message) {
    if (message.id != UWM_SLIDER_RELEASED) return {};
    OnNumberFinished(message.lParam);
    return 0;
}

// Stores the number as it stands, without comparing the two ends of a range. Correcting here would
// interfere with a number that is only half typed.
void CLiveInput::OnNumberChanged(int id) {
    ChangeOptions([&](LiveOptions& options) {
        if (id == IDC_LIVE_CHORD_LOW) options.chord.keyLow = chordLow_.IntValue();
        if (id == IDC_LIVE_CHORD_HIGH) options.chord.keyHigh = chordHigh_.IntValue();
        if (id == IDC_LIVE_CHORD_CHANNEL) options.chordChannel = chordChannel_.IntValue() - 1;
        if (id == IDC_LIVE_ARP_LOW) options.arpeggio.keyLow = arpeggioLow_.IntValue();
        if (id == IDC_LIVE_ARP_HIGH) options.arpeggio.keyHigh = arpeggioHigh_.IntValue();
    });
}

// Only the ends of the chord range are adjusted. `KeepKeySpan` learns which end the user edited,
// and the controls are refilled because the options may now differ from what they show.
void CLiveInput::OnNumberFinished(int id) {
    if (id != IDC_LIVE_CHORD_LOW && id != IDC_LIVE_CHORD_HIGH) return;
    const RangeEnd edited = id == IDC_LIVE_CHORD_LOW ? RangeEnd::Low : RangeEnd::High;
    ChangeOptions([&](LiveOptions& options) { KeepKeySpan(options.chord, edited); });
    UpdateControls();
}

void CLiveInput::OnChoice(int id) {
    const int entry = Combo(id).Selection();
    // A combo box reports -1 when nothing is selected, which must not get into the options.
    if (entry < 0) return;
    ChangeOptions([&](LiveOptions& options) {
        if (id == IDC_LIVE_CHORD_QUANTIZE) options.chord.quantize = entry;
        if (id == IDC_LIVE_ARP_QUANTIZE) options.arpeggio.quantize = entry;
        if (id == IDC_LIVE_STOP) options.chordTreatment = LiveChordTreatment(entry);
    });
}

void CLiveInput::OnSwitch(int id) {
    const bool on = Item(id).IsChecked();
    ChangeOptions([&](LiveOptions& options) {
        if (id == IDC_LIVE_CHORD_ON) options.chord.on = on;
        if (id == IDC_LIVE_ARP_ON) options.arpeggio.on = on;
        if (id == IDC_LIVE_REALTIME) options.realtime = on;
    });
    // The other fields of an input are enabled by its switch, so they have to follow at once.
    // Without a filter nothing was stored, and this turns the box off again.
    UpdateControls();
}
