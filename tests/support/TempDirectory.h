// TempDirectory is a fresh, empty directory for one test (or one test engine, one program
// run), removed with everything in it when the object goes. Tests that run in parallel each
// get their own; the path is empty when the system refused to make one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ravelstone-XXXXXX");
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TempDirectory() { remove(); }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Writes `contents` to `name` below the directory, creating folders on the way.
    std::string write(const std::string& name, const std::string& contents) const {
        const std::filesystem::path target = file(name);
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << contents;
        return target;
    }

    static std::string read(const std::string& fullPath) {
        std::ifstream in(fullPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Removes the directory and everything in it now rather than when the object goes; the
    // path stays readable.
    void remove() const {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }

private:
    std::string path_;
};

} // namespace testsupport
