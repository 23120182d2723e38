/*
 * Gives a test its own numbered folder under the system's temporary path, with helpers to read and
 * write whole files in it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tolvan {

// An empty folder that goes with the test.
class TempFolder {
public:
    TempFolder() {
        // The numbers start at 1 in each run, so an interrupted run can have left a folder of this
        // name with files in it.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        // A destructor must not throw, so a file that is still open only leaves the folder behind.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::wstring Path() const { return m_Path.wstring(); }
    std::wstring Path(const std::wstring& name) const { return (m_Path / name).wstring(); }
    size_t FileCount() const { return std::distance(std::filesystem::directory_iterator(m_Path), {}); }

    std::string Read(const std::wstring& name) const {
        std::ifstream file(m_Path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Returns the file's path.
    std::wstring Write(const std::wstring& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(m_Path / name, std::ios::binary) << bytes;
        return Path(name);
    }

private:
    static inline int s_Count = 0;
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("tolvan" + std::to_string(++s_Count));
};

}  // namespace tolvan
