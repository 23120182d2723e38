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
    if (IsReadOnly(target)) throw Failure(kPathAccessError);  // Wine's MoveFileEx would replace it.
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
        if (!MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw LastFailure();
    });
    if (!failure) return;
    file.reset();
    DeleteFileW(draft.c_str());
    throw Failure(*failure);
}

}  // namespace tolvan
