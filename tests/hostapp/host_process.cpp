#include "tests/hostapp/host_process.h"

#include "platform/system/files.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <thread>

extern char** environ;

THostProcess::THostProcess(const std::vector<std::string>& Arguments, const std::string& Display,
                           std::filesystem::path Output)
    : OutputFile(std::move(Output))
{
    // The host finds its program folder beside itself, and the display the
    // test gives it, whatever the test's own environment holds.
    std::vector<std::string> words{"env", "-u", "HOSTAPP_PROGRAM_DIR", "-u", "DISPLAY"};
    // With an empty Display the variable stays unset, because env -u removed it.
    if (!Display.empty())
        words.push_back("DISPLAY=" + Display);
    words.emplace_back(HOSTAPP_EXECUTABLE);
    words.insert(words.end(), Arguments.begin(), Arguments.end());
    words.emplace_back(CORVEL_LIBRARY);
    words.emplace_back(BRISAND_LIBRARY);
    // argv points into words, which must outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is opened on the truncated output file and 2 is made its copy, so both streams
    // land in one file. Standard input reads /dev/null.
    posix_spawn_file_actions_addopen(&actions, 1, OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // posix_spawnp searches PATH for env; when it fails, Pid -1 makes Started false.
    if (posix_spawnp(&Pid, "env", &actions, nullptr, argv.data(), environ) != 0)
        Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

THostProcess::~THostProcess()
{
    if (Running()) {
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
    }
}

bool THostProcess::Running()
{
    if (Pid <= 0)
        return false;
    int status = 0;
    const pid_t ended = waitpid(Pid, &status, WNOHANG);
    // Zero means the child has not ended yet.
    if (ended == 0)
        return true;
    // Gives the exit code on a normal exit, and -1 after a signal or a waitpid error.
    Status = ended == Pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    Pid = -1;
    return false;
}

int THostProcess::Wait(std::chrono::milliseconds Limit)
{
    const auto end = std::chrono::steady_clock::now() + Limit;
    while (Running()) {
        // A timeout leaves the host running; the destructor kills it.
        if (std::chrono::steady_clock::now() > end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Status;
}

std::string THostProcess::Output() const
{
    std::string bytes;
    ReadFileBytes(OutputFile.string(), bytes);
    return bytes;
}
