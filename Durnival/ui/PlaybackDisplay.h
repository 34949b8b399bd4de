// Keeps the page's labels in step with the song: the position while the filter generates, and otherwise its mode.
// [user-interface thread]
#pragma once

#include <optional>

#include "Durnival/ui/EditorPage.h"
#include "Durnival/ui/StatusLabels.h"

class PlaybackDisplay {
public:
    /// Of the page's window, which passes it on to `OnTimer`.
    static constexpr UINT_PTR PLAY_TIMER = 27;

    explicit PlaybackDisplay(const EditorPage& page) : page_(page) {}

    void Attach(const ui::Dialog& page) { labels_.Attach(page); }

    /// Starts over, wherever the page's filter is in the song.
    void FollowFilter();
    /// The mode and the arrangement may both be others.
    void Restart();
    void ShowMode();
    /// The arrangement has changed, or a name in it. The list is built anew when it is next needed.
    void ForgetPositions() { positions_.reset(); }

    void OnStartTimer();
    void OnLoopTimer();
    void OnStopTimer();
    void OnTimer();

private:
    FilterMode Mode() const;
    PlayTimeBlock FilterPlayTime() const;
    void BuildPositionList(const CDurnival& filter);

    const EditorPage& page_;
    StatusLabels labels_;
    PlayTimeBlock play_;
    std::optional<PositionList> positions_;
};
