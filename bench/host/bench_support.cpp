/*
 * At static start-up, makes a unique temporary folder with config and program subfolders and
 * points XDG_CONFIG_HOME and HOSTAPP_PROGRAM_DIR at them.
 */
#include "bench_support.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string MakeFolders()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/host-bench-XXXXXX";
    // mkdtemp rewrites pattern in place; if it fails, the fixed /tmp/host-bench is used instead.
    const std::string root = mkdtemp(pattern) ? pattern : "/tmp/host-bench";
    fs::create_directories(root + "/config");
    fs::create_directories(root + "/program");
    // The last argument 1 replaces any value already set.
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("HOSTAPP_PROGRAM_DIR", (root + "/program").c_str(), 1);
    return root;
}

// Set while the program starts, before any benchmark asks the system.
const std::string Root = MakeFolders();

} // namespace

std::string BenchFolder()
{
    return Root;
}
