#include <gmock/gmock.h>

#include <thread>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Prompts.h"
#include "platform/ui/Gdi.h"
#include "platform/win32/FileStream.h"
#include "shared/MemoryStream.h"
#include "shared/Module.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

using namespace platform;

const std::string kFolder = "C:\\windows\\temp\\";

TEST(Files, AFailedSaveLeavesTheOldFile) {
    const std::string path = kFolder + "saved.bin";
    ASSERT_EQ(SaveFile(path, Bytes{9, 9, 9, 9}), SaveResult::Saved);
    ASSERT_EQ(SaveFile(path, Bytes{1, 2}), SaveResult::Saved);
    {
        const com::Ptr<IStream> inUse = OpenFileStream(path);
        EXPECT_EQ(SaveFile(path, Bytes{3}), SaveResult::CannotCreate);
    }
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(SaveFile(path, Bytes{4}), SaveResult::CannotCreate);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadWholeFile(path), (Bytes{1, 2}));

    WIN32_FIND_DATAA leftOver;
    EXPECT_EQ(FindFirstFileA((kFolder + "~*.tmp").c_str(), &leftOver), INVALID_HANDLE_VALUE);
    EXPECT_EQ(SaveFile(kFolder + "missing\\file", Bytes{}), SaveResult::CannotCreate);
    EXPECT_FALSE(FileExists(kFolder) || FileExists(kFolder + "missing"));
}

TEST(FileStream, SeeksCutsAndCopies) {
    com::Ptr<IStream> stream;
    EXPECT_EQ(CreateStreamOnFileHandle(stream.Out(), INVALID_HANDLE_VALUE), E_INVALIDARG);
    const HANDLE file = CreateFileA((kFolder + "stream.bin").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_EQ(CreateStreamOnFileHandle(stream.Out(), file), S_OK);
    com::Ptr<IUnknown> marshaler;
    EXPECT_EQ(stream->QueryInterface(IID_IMarshal, marshaler.VoidOut()), S_OK);

    EXPECT_EQ(stream->Write("abcdef", 6, nullptr), S_OK);
    EXPECT_EQ(stream->Seek({.QuadPart = 1LL << 31}, STREAM_SEEK_SET, nullptr), E_INVALIDARG);
    EXPECT_EQ(stream->Seek({.QuadPart = -5}, STREAM_SEEK_END, nullptr), S_OK);
    EXPECT_EQ(stream->SetSize({.QuadPart = 4}), S_OK);

    MemoryStream copy;
    ULARGE_INTEGER written;
    EXPECT_EQ(stream->CopyTo(&copy, {.QuadPart = 1}, nullptr, nullptr), S_OK);
    EXPECT_EQ(stream->CopyTo(&copy, {.QuadPart = 100}, nullptr, &written), S_FALSE);
    EXPECT_EQ(written.QuadPart, 2u);
    EXPECT_EQ(copy.Contents(), (Bytes{'b', 'c', 'd'}));
}

TEST(Registry, ReadsNumbersOfEachType) {
    registry::WriteNumber(SuiteKey(), "number", 12);
    registry::WriteText(SuiteKey(), "text", " 13 ms");
    RegSetKeyValueA(HKEY_CURRENT_USER, SuiteKey().path.c_str(), "bytes", REG_BINARY, "14", 2);
    RegSetKeyValueA(HKEY_CURRENT_USER, SuiteKey().path.c_str(), "other", REG_QWORD, "12345678", 8);
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"number", 12}, {"text", 13}, {"bytes", 14}, {"other", std::nullopt}, {"missing", std::nullopt}};
    for (const auto& [name, number] : cases) EXPECT_EQ(AsNumber(registry::Read(SuiteKey(), name)), number) << name;
}

TEST(FileDialogs, ReturnWholePathsAndLeaveTheCurrentFolderAlone) {
    const std::vector<std::string> files{kFolder + "one.sty", kFolder + "two words.sty"};
    for (const std::string& file : files) ASSERT_EQ(SaveFile(file, Bytes{}), SaveResult::Saved);
    char before[MAX_PATH];
    char after[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, before);
    const FileDialog dialog{".sty", "Style Files (*.sty)|*.sty||", "Rock/Pop?"};

    host::ExpectFileDialog(files);
    EXPECT_EQ(AskFilesToOpen(dialog), files);
    host::ExpectFileDialog({files[1]});
    EXPECT_EQ(AskFilesToOpen(dialog), std::vector{files[1]});
    host::ExpectFileDialog({kFolder + "new"});
    EXPECT_EQ(AskFileToSave(dialog), kFolder + "new.sty");
    host::ExpectFileDialog({});
    EXPECT_EQ(AskFileToOpen(dialog), std::nullopt);

    GetCurrentDirectoryA(MAX_PATH, after);
    EXPECT_STREQ(after, before);
}

TEST(Messages, ASendDoesNotDeadlockWithAThreadThatWaitsForTheSender) {
    const host::Frame frame{"Waiting"};
    std::thread{[&] { SendToWindow(frame.Handle(), WM_CLOSE, 0, 0); }}.join();
    host::Pump();
    EXPECT_FALSE(IsWindow(frame.Handle()));
}

TEST(BackgroundBrush, HoldsThePixelsAtTheChildsPlace) {
    const host::Frame frame{"Brush"};
    frame.ShowWithClientSize({200, 100});
    const HWND child = CreateWindowA("STATIC", "", WS_CHILD, 30, 20, 8, 8, frame.Handle(), nullptr, nullptr, nullptr);
    host::PumpFor(100);
    const ui::ClientDc dc{frame.Handle()};
    SetPixel(dc, 31, 22, RGB(1, 2, 3));

    ui::Brush brush;
    const RECT corner{0, 0, 8, 8};
    FillRect(dc, &corner, ui::MakeBackgroundBrush(frame.Handle(), child, brush));
    EXPECT_EQ(GetPixel(dc, 1, 2), RGB(1, 2, 3));
}

TEST(TestHost, ADialogThatNobodyExpectedIsAProblemAndNoHang) {
    EXPECT_FALSE(AskYesNo("Erase the disk?", "Surprise", Icon::Question));
    EXPECT_THAT(host::TakeScriptProblems(), testing::ElementsAre("Unexpected dialog 'Surprise' Erase the disk?"));
}

}  // namespace
