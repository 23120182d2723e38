#include "platform/base/File.h"

#include <tuple>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"
#include "platform/base/Owned.h"

namespace tolvan {
namespace {

using OwnedFile = Owned<HANDLE, CloseHandle>;

Failure LastFailure() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND: return Failure(kFileNotFound);
        case ERROR_PATH_NOT_FOUND: return Failure(kPathNotFound);
        case ERROR_INVALID_NAME: return Failure(kBadFileName);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return Failure(kPermissionDenied);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return Failure(kDiskFull);
        default: return Failure(kPathAccessError);
    }
}

// Null when it cannot be opened.
OwnedFile Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
    HANDLE file =
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return OwnedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool IsReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// A new file in the folder of `path`, under a name that nobody uses.
std::pair<std::wstring, OwnedFile> CreateBeside(const std::wstring& path) {
    const std::wstring stem = path.substr(0, path.rfind(L'\\') + 1) + L"~tolvan";
    for (int number = 0;; ++number) {
        const std::wstring name = stem + std::to_wstring(number) + L".tmp";
        if (OwnedFile file = Open(name, GENERIC_WRITE, 0, CREATE_NEW)) return {name, std::move(file)};
        if (GetLastError() != ERROR_FILE_EXISTS) throw LastFailure();
    }
}

// The system's replace operation keeps what the old file had. Wine's keeps not even its attributes, so the
// draft takes them first.
void MoveIn(const std::wstring& draft, const std::wstring& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) throw LastFailure();
        return;
    }
    // Wine's replace operation leaves a file of its own behind when the old one is in use.
    if (!Open(target, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING))
        throw LastFailure();
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    SetFileAttributesW(draft.c_str(), attributes & kKept);
    if (ReplaceFileW(target.c_str(), draft.c_str(), nullptr, REPLACEFILE_WRITE_THROUGH, nullptr, nullptr))
        return;
    // The old file has gone already, so the draft must come in all the same.
    if (GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
        !MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        throw LastFailure();
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
    if (path.empty() || path.find_first_of(std::wstring_view(L"*\0", 2)) != path.npos)
        throw Failure(kBadFileName);
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), Narrow<DWORD>(full.size()), full.data(), nullptr));
    if (full.empty()) throw Failure(kBadFileName);
    return full;
}

bool PathExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileExists(const std::wstring& name) {
    // The prefix of long paths is no wildcard.
    const std::wstring_view path =
        std::wstring_view(name).starts_with(L"\\\\?\\") ? std::wstring_view(name).substr(4) : name;
    return path.find_first_of(L"*?") == path.npos && PathExists(name);
}

std::string ReadWholeFile(const std::wstring& path) {
    const OwnedFile file =
        Open(FullPath(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) throw LastFailure();
    std::string bytes(Narrow<int>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr)) throw LastFailure();
    bytes.resize(read);
    return bytes;
}

void WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    const std::wstring target = FullPath(path);
    if (IsReadOnly(target)) throw Failure(kPathAccessError);
    const bool existed = PathExists(target);
    const auto size = Narrow<DWORD>(bytes.size());
    std::wstring draft;
    OwnedFile file;
    std::tie(draft, file) = CreateBeside(target);
    const auto failure = Attempt([&] {
        DWORD written = 0;
        if (!WriteFile(file.get(), bytes.data(), size, &written, nullptr) || !FlushFileBuffers(file.get()))
            throw LastFailure();
        if (written != size) throw Failure(kDiskFull);
        file.reset();
        MoveIn(draft, target);
    });
    if (!failure) return;
    file.reset();
    // Unless the old file is gone, and the draft is all there is.
    if (!existed || PathExists(target)) DeleteFileW(draft.c_str());
    throw Failure(*failure);
}

}  // namespace tolvan
