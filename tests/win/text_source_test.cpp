// Opening real sources: disk files, missing and empty files, and a named pipe, which is no
// disk file and so goes through the temporary copy.
#include "textsource/text_source.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::string;

std::wstring TempFolder() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    return std::wstring(folder, length);
}

// Where the reader puts its copy of a source that is not a disk file.
std::wstring ReaderTempFile() {
    wchar_t name[32];
    _snwprintf(name, 32, L"Mavo-%04x.tmp", static_cast<unsigned>(GetCurrentProcessId()));
    return TempFolder() + name;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> AllLines(TextSource& source) {
    std::vector<std::wstring> lines;
    std::vector<wchar_t> buffer(kTextLineSize);
    while (source.position < source.size && ReadTextLine(&source, buffer.data()) == 0) {
        lines.emplace_back(buffer.data());
    }
    return lines;
}

void ExpectClosed(const TextSource& source) {
    EXPECT_EQ(source.data, nullptr);
    EXPECT_EQ(source.name, nullptr);
    EXPECT_EQ(source.tempName, nullptr);
    EXPECT_EQ(source.file, nullptr);
    EXPECT_EQ(source.mapping, nullptr);
    EXPECT_EQ(source.size, 0u);
    EXPECT_EQ(source.position, 0u);
}

class TextSourceOpen : public testing::Test {
  protected:
    void TearDown() override {
        for (const std::wstring& path : created_) DeleteFileW(path.c_str());
    }

    std::wstring WriteFile(const wchar_t* name, const Bytes& bytes) {
        const std::wstring path = TempFolder() + name;
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        created_.push_back(path);
        return path;
    }

    TextSource source_{};

  private:
    std::vector<std::wstring> created_;
};

TEST_F(TextSourceOpen, MapsADiskFileUnderItsTrueName) {
    // "one", CR LF, "=" and U+1F600 as a surrogate pair, in UTF-16LE behind a mark.
    const Bytes bytes("\xFF\xFEo\0n\0e\0\r\0\n\0=\0\x3D\xD8\x00\xDE", 18);
    const std::wstring path = WriteFile(L"mavo-ts-utf16.txt", bytes);
    // A roundabout name: the reader keeps the fully qualified one.
    const std::wstring roundabout = TempFolder() + L"nowhere\\..\\mavo-ts-utf16.txt";
    ASSERT_EQ(OpenTextSource(&source_, roundabout.c_str()), 0);
    EXPECT_EQ(std::wstring(source_.name), path);
    EXPECT_EQ(source_.tempName, nullptr);
    EXPECT_NE(source_.file, nullptr);
    EXPECT_NE(source_.mapping, nullptr);
    EXPECT_EQ(source_.size, bytes.size());
    EXPECT_EQ(source_.encoding, EncodingUtf16Le);
    EXPECT_EQ(source_.bomLength, 2u);
    EXPECT_EQ(source_.codePage, GetACP());
    EXPECT_EQ(source_.replacement, 0xFFFD);
    // A surrogate pair passes through as its two units.
    EXPECT_EQ(AllLines(source_), (std::vector<std::wstring>{L"one", L"=\U0001F600"}));
    EXPECT_EQ(CloseTextSource(&source_), 0);
    ExpectClosed(source_);
    // Closed means unmapped and released: the file can be deleted at once.
    EXPECT_TRUE(DeleteFileW(path.c_str()));
}

TEST_F(TextSourceOpen, ReadsAnsiThroughTheSystemCodePage) {
    const std::wstring path = WriteFile(L"mavo-ts-ansi.txt", "a\x80z\r\nb");
    ASSERT_EQ(OpenTextSource(&source_, path.c_str()), 0);
    EXPECT_EQ(source_.encoding, EncodingAnsi);
    wchar_t expected[2] = {};
    MultiByteToWideChar(CP_ACP, 0, "\x80", 1, expected, 1);
    EXPECT_EQ(AllLines(source_),
              (std::vector<std::wstring>{std::wstring(L"a") + expected + L"z", L"b"}));
    CloseTextSource(&source_);
}

TEST_F(TextSourceOpen, FailuresLeaveACleanRecordWithTheError) {
    const std::wstring empty = WriteFile(L"mavo-ts-empty.txt", "");
    const std::wstring missing = TempFolder() + L"mavo-ts-missing.txt";
    const struct {
        const wchar_t* name;
        int result;
        std::uint32_t error;
    } cases[] = {
        {missing.c_str(), ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
        {empty.c_str(), -100, kTextSourceEmpty},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenTextSource(&source_, c.name), c.result) << c.name;
        EXPECT_EQ(source_.error, c.error) << c.name;
        ExpectClosed(source_);
        EXPECT_EQ(CloseTextSource(&source_), 0);
        EXPECT_EQ(source_.error, c.error);
    }
    // The empty file was closed again: it can go.
    EXPECT_TRUE(DeleteFileW(empty.c_str()));
}

TEST_F(TextSourceOpen, MissingArgumentsAreRejected) {
    EXPECT_EQ(OpenTextSource(nullptr, L"x.ini"), -1);
    EXPECT_EQ(OpenTextSource(&source_, nullptr), -1);
    EXPECT_EQ(OpenTextSource(&source_, L""), -1);
    EXPECT_EQ(CloseTextSource(nullptr), 0);
}

// A named pipe that serves bytes to one reader on its own thread, then closes.
class PipeServer {
  public:
    explicit PipeServer(Bytes bytes) : bytes_(std::move(bytes)) {
        wchar_t name[64];
        _snwprintf(name, 64, L"\\\\.\\pipe\\mavo-ts-%lu-%d", GetCurrentProcessId(), ++count_);
        name_ = name;
        pipe_ = CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536,
                                 65536, 0, nullptr);
        thread_ = std::thread([this] { Serve(); });
    }
    ~PipeServer() {
        // Unblock a server still waiting for a client that never came.
        HANDLE client =
            CreateFileW(name_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        // Closed before the join, so a server still writing sees the pipe broken.
        if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
        thread_.join();
    }
    const wchar_t* name() const { return name_.c_str(); }
    bool ok() const { return pipe_ != INVALID_HANDLE_VALUE; }

  private:
    void Serve() {
        if (!ok()) return;
        if (ConnectNamedPipe(pipe_, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
            for (std::size_t at = 0; at < bytes_.size();) {
                DWORD written = 0;
                const DWORD chunk =
                    static_cast<DWORD>(std::min<std::size_t>(bytes_.size() - at, 5000));
                if (!WriteFile(pipe_, bytes_.data() + at, chunk, &written, nullptr)) break;
                at += written;
            }
            FlushFileBuffers(pipe_);
        }
        CloseHandle(pipe_);
    }

    static inline int count_ = 0;
    Bytes bytes_;
    std::wstring name_;
    HANDLE pipe_;
    std::thread thread_;
};

TEST_F(TextSourceOpen, CopiesAPipeIntoATemporaryFileAndDeletesItOnClose) {
    // Several copy chunks' worth, with a line across a chunk boundary.
    Bytes text;
    std::vector<std::wstring> expected;
    for (int i = 0; i < 1500; ++i) {
        const std::string line = "line " + std::to_string(i) + " of the piped source";
        text += line + "\r\n";
        expected.emplace_back(line.begin(), line.end());
    }
    PipeServer server(text);
    ASSERT_TRUE(server.ok());
    ASSERT_EQ(OpenTextSource(&source_, server.name()), 0) << source_.error;
    ASSERT_NE(source_.tempName, nullptr);
    EXPECT_EQ(std::wstring(source_.tempName), ReaderTempFile());
    EXPECT_TRUE(Exists(ReaderTempFile()));
    EXPECT_EQ(source_.size, text.size());
    EXPECT_EQ(AllLines(source_), expected);
    CloseTextSource(&source_);
    ExpectClosed(source_);
    EXPECT_FALSE(Exists(ReaderTempFile()));
}

TEST_F(TextSourceOpen, AnEmptyPipeFailsAndLeavesNoTemporaryFile) {
    PipeServer server("");
    ASSERT_TRUE(server.ok());
    EXPECT_EQ(OpenTextSource(&source_, server.name()), -100);
    EXPECT_EQ(source_.error, kTextSourceEmpty);
    ExpectClosed(source_);
    EXPECT_FALSE(Exists(ReaderTempFile()));
}

// The temporary folder comes from the environment; one that does not exist makes the copy
// fail with the platform's code.
TEST_F(TextSourceOpen, AnUncreatableTemporaryFileFailsTheOpen) {
    wchar_t saved[MAX_PATH + 1] = {};
    const DWORD savedLength = GetEnvironmentVariableW(L"TMP", saved, MAX_PATH + 1);
    SetEnvironmentVariableW(L"TMP", L"C:\\mavo-no-such-folder\\");
    PipeServer server("text");
    const int result = server.ok() ? OpenTextSource(&source_, server.name()) : 0;
    SetEnvironmentVariableW(L"TMP", savedLength > 0 ? saved : nullptr);
    EXPECT_EQ(result, ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(source_.error, static_cast<std::uint32_t>(ERROR_PATH_NOT_FOUND));
    ExpectClosed(source_);
}

} // namespace
