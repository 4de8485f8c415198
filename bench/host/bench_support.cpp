#include "bench_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

std::string MakeFolders()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/host-bench-XXXXXX";
    const std::string root = mkdtemp(pattern) ? pattern : "/tmp/host-bench";
    fs::create_directories(root + "/config");
    fs::create_directories(root + "/program");
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("HOSTAPP_PROGRAM_DIR", (root + "/program").c_str(), 1);
    return root;
}

// Set while the program starts, before any benchmark asks the system.
const std::string Root = MakeFolders();

} // namespace

double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

std::string BenchFolder()
{
    return Root;
}
