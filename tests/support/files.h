// Files as the tests and benchmarks see them: a whole file's bytes, and the
// program folder the build lays out beside the stand-in host, found from the
// running executable so that nothing depends on where the sources lie.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The build's copy of data/ (the stand-in host's program folder): the
// nearest "hostapp" folder holding "System" above the running executable.
inline std::filesystem::path BuiltProgramFolder()
{
    std::error_code ignored;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
    for (std::filesystem::path folder = exe.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "hostapp" / "System", ignored))
            return folder / "hostapp";
        if (folder == folder.root_path())
            break;
    }
    throw std::runtime_error("no program folder above " + exe.string());
}
