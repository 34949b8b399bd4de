/*
 * Shows one half of the settings, track or live, and writes the user's changes back to the filter.
 * One template serves both tabs; `kLayout` tells it which half, which controls and which list
 * entries to use. A change runs from `OnCommand` through `ReadControl` into a fresh copy of the
 * filter's settings, which is stored and then shown again by `UpdateControls`.
 */
#include "Kalvex/ui/SplitTab.h"

#include "Kalvex/ui/KalvexIds.h"
#include "shared/Text.h"

namespace {

// Must stay in the order of the enum's values, because `EntryOf` uses the value itself as the list
// entry.
constexpr SplitTabLayout<TrackSplitType>::Choice kTrackTypes[] = {
    {TrackSplitType::SameTimeDown, "Identical time, downwards"},
    {TrackSplitType::SameTimeUp, "Identical time, upwards"},
    {TrackSplitType::Overlap, "Overlap, free channel"},
    {TrackSplitType::SameNotesDown, "Same notes, downwards"},
    {TrackSplitType::SameNotesUp, "Same notes, upwards"},
};

constexpr SplitTabLayout<LiveSplitType>::Choice kLiveTypes[] = {
    {LiveSplitType::SameTime, "Identical time"},
    {LiveSplitType::Overlap, "Overlap, free channel"},
};

int EntryOf(TrackSplitType type) {
    return int(type);
}
int EntryOf(LiveSplitType type) {
    // `Overlap` has the value 2 but is entry 1. Any other value shows as entry 0, in line with how
    // the splitter treats it.
    return type == LiveSplitType::Overlap ? 1 : 0;
}

}  // namespace

// The last id is that of the first channel box; the other fifteen must follow it without gaps, as
// the code adds the channel to it.
template <>
const SplitTabLayout<TrackSplitType> CRecorded::kLayout{&SplitSettings::track, kTrackTypes,        IDD_TRACK_SPLIT,
                                                        IDC_TRACK_ENABLE,      IDC_TRACK_TYPE,     IDC_TRACK_NON_NOTE,
                                                        IDC_TRACK_QUANTIZE,    IDC_TRACK_CHANNEL_1};

template <>
const SplitTabLayout<LiveSplitType> CLive::kLayout{&SplitSettings::live, kLiveTypes,        IDD_LIVE_SPLIT,
                                                   IDC_LIVE_ENABLE,      IDC_LIVE_TYPE,     IDC_LIVE_NON_NOTE,
                                                   IDC_LIVE_QUANTIZE,    IDC_LIVE_CHANNEL_1};

template <class Type>
SplitTab<Type>::SplitTab(const com::Ptr<CKalvex>& filter) : Dialog(kLayout.templateId), filter_(filter) {}

template <class Type>
void SplitTab<Type>::OnInitDialog() {
    for (const auto& choice : kLayout.types) Combo(kLayout.typeCombo).Add(choice.text);

    const ui::ComboBox nonNote = Combo(kLayout.nonNoteCombo);
    // The entries follow the values of `NonNoteHandling`, so that entry and value convert by a
    // cast: "Set channel 1" is entry 3, `SetChannel1`, and "Set channel 16" is entry 18.
    nonNote.Fill(std::array{"Leave non-note data unchanged", "Duplicate non-note data", "Delete non-note data"});
    for (int channel = 1; channel <= kChannelCount; ++channel) nonNote.Add(Format("Set channel %d", channel));

    for (const NoteValue& value : NoteValueTable) Combo(kLayout.quantizeCombo).Add(value.name);
    // Comes last, since an entry can be selected only once the lists are filled.
    UpdateControls();
}

template <class Type>
void SplitTab<Type>::UpdateControls() const {
    // `.*` binds more loosely than the dot, so `kLayout.options` is looked up first and then picks
    // this tab's half. Without a filter the defaults are shown, greyed out.
    const SplitOptions<Type> options = (filter_ ? filter_->Settings() : SplitSettings{}).*kLayout.options;
    const bool enabled = filter_ && options.enabled;
    const auto show = [&](int combo, int entry, bool usable) {
        Combo(combo).Select(entry);
        Combo(combo).Enable(usable);
    };

    Item(kLayout.enableBox).SetChecked(enabled);
    // Depends on the filter alone: if it were greyed with the rest, a split that is off could not
    // be switched on again.
    Item(kLayout.enableBox).Enable(bool(filter_));
    show(kLayout.typeCombo, EntryOf(options.type), enabled);
    show(kLayout.nonNoteCombo, int(options.nonNote), enabled);
    show(kLayout.quantizeCombo, options.quantize, enabled && options.type != Type::Overlap);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const ui::Control box = Item(kLayout.firstChannelBox + channel);
        box.SetChecked(HasChannel(options.mask, channel));
        box.Enable(enabled);
    }
}

template <class Type>
void SplitTab<Type>::OnCommand(int id, int code) {
    if (!filter_) return;
    // Starts from the filter's present settings, so that storing the whole structure keeps the
    // other tab's half and the fields this control doesn't touch.
    SplitSettings settings = filter_->Settings();
    if (!ReadControl(id, code, settings.*kLayout.options)) return;
    filter_->SetSettings(settings);
    UpdateControls();
}

template <class Type>
bool SplitTab<Type>::ReadControl(int id, int code, SplitOptions<Type>& options) const {
    if (code == CBN_SELENDOK) {
        // Without a selection the combo box reports a negative index, which must not reach
        // `types`; the first entry is taken instead.
        const int entry = std::max(Combo(id).Selection(), 0);
        if (id == kLayout.typeCombo) options.type = kLayout.types[entry].type;
        if (id == kLayout.nonNoteCombo) options.nonNote = NonNoteHandling(entry);
        if (id == kLayout.quantizeCombo) options.quantize = entry;
    } else if (code == BN_CLICKED) {
        options.enabled = Item(kLayout.enableBox).IsChecked();
        // Any click rereads all the boxes, so the mask is built from zero: with just channels 0
        // and 2 checked it becomes 0101.
        options.mask = 0;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            options.mask |= Item(kLayout.firstChannelBox + channel).IsChecked() << channel;
        }
    }
    return code == CBN_SELENDOK || code == BN_CLICKED;
}

// The members are defined in this source file, so other files can link to them only for the types
// instantiated here. A further split type needs its own line, and its own `kLayout` above.
template class SplitTab<TrackSplitType>;
template class SplitTab<LiveSplitType>;
