#include <gmock/gmock.h>

#include "platform/Registry.h"
#include "tests/host/Track.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"

namespace {

using namespace host;
using registry::Root;

const std::string kFilterId = "{85F37BC7-E1C5-4C9F-AA3D-9DEF12BD6C65}";
const std::string kPageId = "{4BFB132D-7CC2-40D7-A490-D02742ACEF6E}";

DWORD Regsvr32(const std::string& options) {
    std::string command = "regsvr32 /s " + options + " \"" + DistFile(kKalvex.file) + '"';
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1;
    DWORD status = 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

std::string ClassValue(const std::string& path) {
    return registry::Read({Root::Classes, "CLSID\\" + path}, "").text;
}

bool IsListedForHosts() {
    const std::string path = "Software\\Cakewalk Music Software\\MIDI Filters\\" + kFilterId;
    HKEY key = nullptr;
    return RegOpenKeyA(HKEY_LOCAL_MACHINE, path.c_str(), &key) == ERROR_SUCCESS && RegCloseKey(key) == ERROR_SUCCESS;
}

TEST(KalvexServer, RegistersAndUnregistersWithRegsvr32) {
    ASSERT_EQ(Regsvr32(""), 0u);
    EXPECT_EQ(ClassValue(kFilterId), "Trolvane Midi Plug-Ins Kalvex");
    EXPECT_EQ(ClassValue(kPageId), "Trolvane Midi Plug-Ins Kalvex Property Page");
    EXPECT_EQ(ClassValue(kPageId + "\\InprocServer32"), DistFile(kKalvex.file));
    EXPECT_TRUE(IsListedForHosts());

    registry::CreateKey({Root::Classes, "CLSID\\" + kFilterId + "\\Added\\By\\Others"});
    EXPECT_EQ(Regsvr32("/u"), 0u);
    EXPECT_EQ(ClassValue(kFilterId) + ClassValue(kPageId), "");
    EXPECT_FALSE(IsListedForHosts());
    EXPECT_EQ(Dll{DistFile(kKalvex.file)}.Call("DllUnregisterServer"), S_OK);
}

TEST(KalvexServer, StaysLoadedForAFilterAPageOrALock) {
    const Dll dll{DistFile(kKalvex.file)};
    const auto getClassObject = dll.Export<decltype(DllGetClassObject)>("DllGetClassObject");
    com::Ptr<IClassFactory> factory;
    EXPECT_EQ(getClassObject(kDurnival.classId, IID_IClassFactory, factory.VoidOut()), CLASS_E_CLASSNOTAVAILABLE);

    for (const GUID& classId : {kKalvex.classId, kKalvex.pageClassId}) {
        ASSERT_EQ(getClassObject(classId, IID_IClassFactory, factory.VoidOut()), S_OK);
        com::Ptr<IUnknown> object;
        EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, object.VoidOut()), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IStream, object.VoidOut()), E_NOINTERFACE);
        EXPECT_EQ(dll.Call("DllCanUnloadNow"), S_OK);
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.VoidOut()), S_OK);
        EXPECT_EQ(dll.Call("DllCanUnloadNow"), S_FALSE);
    }
    factory->LockServer(TRUE);
    EXPECT_EQ(dll.Call("DllCanUnloadNow"), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(dll.Call("DllCanUnloadNow"), S_OK);
}

TEST(KalvexServer, SplitsAndUnloadsAgainAndAgain) {
    for (int round = 0; round < 5; ++round) {
        Context context;
        {
            Track track{CreateFilter(kKalvex), context};
            const PageFrame frame{track.Filter()};
            EXPECT_EQ(track.Play({MakeNoteEvent(0, 5, 60, 1, 1), MakeNoteEvent(0, 5, 64, 1, 1)}, 480, 120),
                      (Events{MakeNoteEvent(0, 0, 64, 1, 1), MakeNoteEvent(0, 1, 60, 1, 1)}));
            EXPECT_EQ(track.Input({{0, 0x95, 60, 1}, {0, 0x95, 64, 1}}),
                      (LiveData{{0, 0x90, 60, 1}, {0, 0x91, 64, 1}}));
        }
        EXPECT_EQ(context.References(), 1u);
        CoFreeUnusedLibrariesEx(0, 0);
        ASSERT_EQ(GetModuleHandleA(kKalvex.file), nullptr);
    }
}

}  // namespace
