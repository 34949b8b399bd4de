// The page of the real DLL, open on a connected filter.
#pragma once

#include <gmock/gmock.h>

#include "tests/durnival/equipment/Project.h"
#include "tests/host/Track.h"
#include "tests/host/windows/Drop.h"
#include "tests/host/windows/Menus.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/ScratchFolder.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

/// A test makes a second one to have two filters.
struct OpenPage {
    static constexpr int kTabsId = 1062;

    HWND Page() const { return frame->PageWindow(); }
    /// The visible control, where several tabs use the id.
    ui::Control At(int id) const { return host::Find(Page(), id); }

    void ShowTab(const std::string& title) const { host::ChooseTab(At(kTabsId), title); }
    void Menu(const host::MenuPath& path) const { host::ChooseFromMenu(Page(), path); }
    void SecondMenu(const host::MenuPath& path) const {
        host::ChooseFromMenu(Page(), path, host::kControl | host::kShift);
    }

    /// Returns when the page shows it.
    void Load(const Project& project) {
        ASSERT_EQ(track.Load(project.ToBytes()), S_OK);
        host::Pump();
    }
    /// Asks first about members that have changed, so expect those boxes.
    Project Saved() { return Project{track.Save()}; }

    /// Also from inside a dialog of the page: the host lets go of the page object as well.
    void Close() { frame.reset(); }
    void Reopen() {
        Close();
        frame.emplace(track.Filter());
    }

    host::Context context;
    host::Track track{host::CreateFilter(host::kDurnival), context};
    std::optional<host::PageFrame> frame{std::in_place, track.Filter()};
};

/// The libraries live as long as the DLL does, and the next test wants them empty.
struct UnloadsDlls {
    ~UnloadsDlls() { CoFreeUnusedLibrariesEx(0, 0); }
};

struct DurnivalPage : testing::Test, UnloadsDlls, OpenPage {
    host::ScratchFolder scratch;
};
