/*
 * Connects the controls of the arpeggio page with the preset that editor_ holds. ShowPreset
 * carries values from the preset to the controls, while OnCommand and OnMessage sort the user's
 * input into choices, numbers and switches, which go back through editor_. The flag showing_
 * separates the two directions: while it is set, notifications are ignored. Handlers refresh as
 * much as their change can affect, from nothing for a percentage to the whole page for a key.
 */
#include "Durnival/ui/tabs/ArpeggioTab.h"

#include "Durnival/ui/editing/KeyRange.h"
#include "Durnival/ui/editing/QuantizeChoices.h"
#include "Durnival/ui/tabs/ArpeggioTabIds.h"
#include "shared/DebugLog.h"
#include "shared/Text.h"

namespace {

/// What the controls show while no preset is edited.
ArpPreset Blank() {
    return {.useKeyRange = false,
            .inputChannel = 0,
            .syncMode = ArpSyncMode::Note,
            .playControlEvents = false,
            .playPatchEvents = false};
}

/// Leaves a list alone whose entries are right, since the user may be stepping through it.
void ShowList(ui::ComboBox box, const ChoiceList& list) {
    bool same = box.Count() == std::ssize(list.entries);
    for (int entry = 0; same && entry < box.Count(); ++entry) same = box.Entry(entry) == list.entries[entry];
    if (!same) box.Fill(list.entries);
    box.Select(list.selection);
}

/// These two take effect with every key; the other numbers when the user has finished.
bool IsPercentage(int id) {
    return id == IDC_ARP_NOTE_LENGTH || id == IDC_ARP_TEMPO_FACTOR;
}

}  // namespace

CArpeggioEdit::CArpeggioEdit(EditorPage& page) : EditorTab(IDD_ARPEGGIO_EDIT, page) {}

void CArpeggioEdit::OnInitDialog() {
    // Each slider needs its window and its kind of value before ShowPreset at the end sets a
    // number.
    const auto attach = [&](wcSliderButton& slider, int id, ValueKind kind) {
        slider.Attach(Item(id).Handle());
        slider.Desc().SetEditValueKind(kind);
    };
    attach(noteLength_, IDC_ARP_NOTE_LENGTH, ValueKind::RealPercentage);
    attach(tempoFactor_, IDC_ARP_TEMPO_FACTOR, ValueKind::RealPercentage);
    attach(keyLow_, IDC_ARP_KEY_LOW, ValueKind::Key);
    attach(keyHigh_, IDC_ARP_KEY_HIGH, ValueKind::Key);
    attach(outputChannel_, IDC_ARP_OUTPUT_CHANNEL, ValueKind::Channel);
    attach(inputChannel_, IDC_ARP_INPUT_CHANNEL, ValueKind::CountOrAny);
    attach(velocityMix_, IDC_ARP_VELOCITY_MIX, ValueKind::Percent100);

    // OnChoice casts the entry number to ArpNotesSource, so these texts must stand in the order of
    // that enum. The same holds for the sync modes below, and the quantize entry is stored as an
    // index into kQuantizeChoices.
    Combo(IDC_ARP_NOTES_SOURCE)
        .Fill(std::array{"From host", "From arrangement", "From phrase style (chords from host)",
                         "From phrase style (chords from arrangement)"});
    for (const NoteValue& value : kQuantizeChoices) Combo(IDC_ARP_QUANTIZE).Add(value.name);
    Combo(IDC_ARP_SYNC_MODE).Fill(std::array{"Note", "Arpeggio", "Continuous"});
    ShowPreset();
}

void CArpeggioEdit::StyleListChanged() {
    DEBUG_LOG("CArpeggioEdit::StyleListChanged %x", AddressOf(editor_.Edited()));
    ShowPreset();
}

// Only a style that the edited preset uses matters. The lists are enough, as the preset's own
// values have not changed.
void CArpeggioEdit::StyleChanged(const StyleDat* style) {
    const std::optional<ArpPreset> preset = editor_.Values();
    if (preset && (preset->pattern == style || preset->phraseStyle == style)) ShowLists();
}

void CArpeggioEdit::ShowPreset() {
    // Notifications may arrive before the dialog has a window.
    if (!Handle()) return;
    const std::optional<ArpPreset> preset = editor_.Values();
    // Setting the text of an edit field sends EN_CHANGE, which OnCommand would otherwise take for
    // typing and write back into the preset.
    showing_ = true;
    ShowLists();
    ShowValues(preset.value_or(Blank()));
    // Blank has no source to show, so -1 leaves this list without a selection.
    Combo(IDC_ARP_NOTES_SOURCE).Select(preset ? int(preset->notesSource) : -1);
    UpdateControls(preset);
    showing_ = false;
}

void CArpeggioEdit::ShowLists() {
    const PresetLists lists = editor_.List();
    ShowList(Combo(IDC_ARP_PRESETS), lists.presets);
    ShowList(Combo(IDC_ARP_PATTERN), lists.patterns);
    ShowList(Combo(IDC_ARP_VARIATION), lists.variations);
    ShowList(Combo(IDC_ARP_PHRASE_STYLE), lists.phraseStyles);
    ShowList(Combo(IDC_ARP_PHRASE_TRACK), lists.phraseTracks);
}

void CArpeggioEdit::ShowValues(const ArpPreset& preset) {
    // A stored percentage may be 0, which the slider would ignore.
    noteLength_.SetValue(std::max(preset.noteLength, 1.0));
    // The raised value is for display: showing_ is set here, so a stored 0 stays in the preset
    // until the user changes it.
    tempoFactor_.SetValue(std::max(preset.tempoFactor, 1.0));
    keyLow_.SetValue(preset.keyLow);
    keyHigh_.SetValue(preset.keyHigh);
    outputChannel_.SetValue(preset.outputChannel + 1);
    // 0 stands for any channel on the slider, so the real channels move up by one: stored 4 shows
    // as 5. OnNumber reverses this.
    inputChannel_.SetValue(preset.inputChannel == ArpPreset::kAnyChannel ? 0 : preset.inputChannel + 1);
    velocityMix_.SetValue(preset.velocityMix);
    Combo(IDC_ARP_QUANTIZE).Select(preset.quantize);
    Combo(IDC_ARP_SYNC_MODE).Select(int(preset.syncMode));
    Item(IDC_ARP_PLAY_PATCHES).SetChecked(preset.playPatchEvents);
    Item(IDC_ARP_PLAY_CONTROLS).SetChecked(preset.playControlEvents);
    Item(IDC_ARP_USE_KEY_RANGE).SetChecked(preset.useKeyRange);
}

// The list of presets is never disabled here, so that one can be chosen while none is edited. The
// remaining controls follow from whether the notes come from keys or from a phrase.
void CArpeggioEdit::UpdateControls(const std::optional<ArpPreset>& preset) const {
    const auto enable = [&](bool enabled, std::initializer_list<int> ids) {
        for (const int id : ids) Item(id).Enable(enabled);
    };
    const bool fromKeys = preset && !preset->UsesPhrase();
    enable(preset.has_value(),
           {IDC_ARP_PATTERN, IDC_ARP_VARIATION, IDC_ARP_SYNC_MODE, IDC_ARP_VELOCITY_MIX, IDC_ARP_TEMPO_FACTOR,
            IDC_ARP_NOTE_LENGTH, IDC_ARP_INPUT_CHANNEL, IDC_ARP_OUTPUT_CHANNEL, IDC_ARP_PLAY_PATCHES,
            IDC_ARP_PLAY_CONTROLS, IDC_ARP_NOTES_SOURCE});
    enable(fromKeys, {IDC_ARP_USE_KEY_RANGE});
    // fromKeys is false without a preset, which keeps the access behind it from being reached.
    enable(fromKeys && preset->useKeyRange, {IDC_ARP_KEY_LOW, IDC_ARP_KEY_HIGH});
    enable(preset && preset->UsesPhrase(), {IDC_ARP_QUANTIZE, IDC_ARP_PHRASE_STYLE, IDC_ARP_PHRASE_TRACK});
}

void CArpeggioEdit::OnCommand(int id, int code) {
    if (showing_) return;
    // OnSwitch gets the clicks that OnButton does not claim.
    if (code == BN_CLICKED && !OnButton(id)) OnSwitch(id);
    if (code == (id == IDC_ARP_QUANTIZE ? CBN_SELENDOK : CBN_SELCHANGE)) OnChoice(id);
    // Apart from the percentages, a number is read when its field loses the focus, so a half-typed
    // key does not shift the key range.
    if (code == (IsPercentage(id) ? EN_CHANGE : EN_KILLFOCUS)) OnNumber(id);
}

ui::Answer CArpeggioEdit::OnMessage(const ui::Message& message) {
    if (message.id != UWM_SLIDER_RELEASED) return {};
    // The message carries the control's id in lParam. A dragged value is stored at once, without
    // waiting for the focus to leave the field.
    OnNumber(message.lParam);
    return 0;
}

void CArpeggioEdit::OnChoice(int id) {
    const int entry = Combo(id).Selection();
    // Without a selection there is nothing to store, and -1 must not reach the casts below.
    if (entry < 0) return;
    switch (id) {
    case IDC_ARP_PRESETS:
        editor_.ChoosePreset(entry);
        break;
    case IDC_ARP_PATTERN:
        editor_.ChoosePattern(entry);
        break;
    case IDC_ARP_VARIATION:
        return editor_.ChooseVariation(entry);  // the refresh might select another track of the same variation
    case IDC_ARP_PHRASE_STYLE:
        editor_.ChoosePhraseStyle(entry);
        break;
    case IDC_ARP_PHRASE_TRACK:
        editor_.ChoosePhraseTrack(entry);
        break;
    default:
        editor_.Change([&](ArpPreset& preset) {
            if (id == IDC_ARP_NOTES_SOURCE) preset.notesSource = ArpNotesSource(entry);
            if (id == IDC_ARP_QUANTIZE) preset.quantize = entry;
            if (id == IDC_ARP_SYNC_MODE) preset.syncMode = ArpSyncMode(entry);
        });
    }
    // A choice can change the other lists and which controls are enabled, so the whole page is
    // shown again.
    ShowPreset();
}

void CArpeggioEdit::OnNumber(int id) {
    const bool isKey = id == IDC_ARP_KEY_LOW || id == IDC_ARP_KEY_HIGH;
    editor_.Change([&](ArpPreset& preset) {
        if (id == IDC_ARP_NOTE_LENGTH) preset.noteLength = noteLength_.Value();
        if (id == IDC_ARP_TEMPO_FACTOR) preset.tempoFactor = tempoFactor_.Value();
        if (id == IDC_ARP_VELOCITY_MIX) preset.velocityMix = velocityMix_.IntValue();
        if (id == IDC_ARP_OUTPUT_CHANNEL) preset.outputChannel = outputChannel_.IntValue() - 1;
        if (id == IDC_ARP_INPUT_CHANNEL) {
            const int number = inputChannel_.IntValue();
            // The way back from ShowValues: 0 becomes kAnyChannel, and 5 becomes 4.
            preset.inputChannel = number == 0 ? ArpPreset::kAnyChannel : number - 1;
        }
        if (id == IDC_ARP_KEY_LOW) preset.keyLow = keyLow_.IntValue();
        if (id == IDC_ARP_KEY_HIGH) preset.keyHigh = keyHigh_.IntValue();
        // Runs after the new key is stored and is told which end the user moved.
        if (isKey) KeepKeySpan(preset, id == IDC_ARP_KEY_LOW ? RangeEnd::Low : RangeEnd::High);
    });
    // KeepKeySpan may have altered the keys, so they are shown again. The percentages arrive with
    // every keystroke, and a refresh would rewrite the field under the user's hands.
    if (isKey) ShowPreset();
}

void CArpeggioEdit::OnSwitch(int id) {
    const bool on = Item(id).IsChecked();
    editor_.Change([&](ArpPreset& preset) {
        if (id == IDC_ARP_PLAY_PATCHES) preset.playPatchEvents = on;
        if (id == IDC_ARP_PLAY_CONTROLS) preset.playControlEvents = on;
        if (id == IDC_ARP_USE_KEY_RANGE) preset.useKeyRange = on;
    });
    // No list or number depends on a switch, but the key fields are enabled by
    // IDC_ARP_USE_KEY_RANGE.
    UpdateControls(editor_.Values());
}
