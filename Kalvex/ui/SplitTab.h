// The tab that edits one half of the settings. [user-interface thread]
#pragma once

#include <span>

#include "Kalvex/Kalvex.h"
#include "platform/ui/Dialog.h"

/// All in which the two tabs differ.
template <class Type>
struct SplitTabLayout {
    struct Choice {
        Type type;
        const char* text;
    };

    SplitOptions<Type> SplitSettings::*options;
    std::span<const Choice> types;
    int templateId;
    int enableBox;
    int typeCombo;
    int nonNoteCombo;
    int quantizeCombo;
    int firstChannelBox;
};

template <class Type>
class SplitTab final : public ui::Dialog {
public:
    /// `filter` is the page's own pointer, which may be null and may change.
    explicit SplitTab(const com::Ptr<CKalvex>& filter);

    void UpdateControls() const;

private:
    static const SplitTabLayout<Type> kLayout;

    void OnInitDialog() override;
    void OnCommand(int id, int code) override;

    /// Takes the value of the control that has notified. False when the notification means no change.
    bool ReadControl(int id, int code, SplitOptions<Type>& options) const;

    const com::Ptr<CKalvex>& filter_;
};

using CRecorded = SplitTab<TrackSplitType>;
using CLive = SplitTab<LiveSplitType>;
