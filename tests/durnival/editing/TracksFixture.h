#pragma once

#include "Durnival/ui/editing/TrackCommands.h"
#include "Durnival/ui/editing/TrackRows.h"
#include "tests/durnival/equipment/StoredFixture.h"

/// A library member in 4/4 at 960 ticks a quarter, and what the list of its tracks shows.
class TracksFixture : public StoredFixture {
protected:
    static constexpr Tick kBar = 3840;
    enum Column { kName = 1, kChannel, kMode, kVariation, kSize = 13 };

    void Make(StyleKind kind, const std::vector<StyleTrack>& tracks) {
        const ArrangerLock lock;
        style = addStyle(std::make_unique<StyleDat>(StyleDat{.kind = kind}));
        for (const StyleTrack& track : tracks) style->AddTrack(track);
    }

    TrackSelection Marking(const std::vector<int>& indices) const {
        std::vector<TrackId> marked;
        for (const int index : indices) marked.push_back(style->tracks[index]->id);
        return {Watched{style}, marked};
    }

    Texts Shown(int column) const {
        Texts texts;
        for (const TrackRow& row : RowsOf(*style)) texts.push_back(row.cells[column]);
        return texts;
    }

    /// The cells, with a "|" behind each.
    std::string ShownRow(int index) const {
        const TrackRow row = RowsOf(*style)[index];
        std::string text;
        for (const std::string& cell : row.cells) text += cell + '|';
        return text;
    }

    /// As another page would, while the next box or dialog is open.
    void WhilePrompting(const std::function<void()>& action) {
        system.whilePrompting = [action, checkLock = system.whilePrompting, done = std::make_shared<bool>()] {
            checkLock();
            const ArrangerLock lock;
            if (!std::exchange(*done, true)) action();
        };
    }

    StyleDat* style = nullptr;
};
