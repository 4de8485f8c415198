// Test entry point: before anything else runs, every folder the system may
// write to (application data, registry, INI, temporary, program folder) is
// pointed into a fresh temporary folder, so tests never touch the user's
// configuration and may run in parallel. A modal form that no handler
// answers fails the running test with its caption and text. The
// component's start-up steps run once, as each library's start-up list runs
// them.
#include "foundation/memo_print_form.h"
#include "foundation/memo_print_progress.h"
#include "foundation/popup_list_box.h"
#include "platform/system/modal.h"
#ifdef PROJECT_TEST_EDITOR_STARTUP
#include "editor/editor_startup.h"
#endif
#include "textsource/input_line_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path MakeSandbox()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/corvel-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    std::filesystem::path root(pattern);
    for (const char* sub : {"config", "tmp", "home", "program"})
        std::filesystem::create_directories(root / sub);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("TMPDIR", (root / "tmp").c_str(), 1);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("HOSTAPP_PROGRAM_DIR", (root / "program").c_str(), 1);
    return root;
}

void FailUnansweredModal(void*, const TModalRecord& Record) noexcept
{
    ADD_FAILURE() << "unanswered modal form " << Record.ClassName << " \"" << Record.Caption << "\": " << Record.Text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path sandbox = MakeSandbox();
    testing::InitGoogleTest(&argc, argv);
    SetUnansweredModalReporter(&FailUnansweredModal, nullptr);
#ifdef PROJECT_TEST_EDITOR_STARTUP
    InitEditorUnit();
#endif
    RegisterPopupListBoxClass();
    RegisterMemoPrintProgressForm();
    RegisterMemoPrintForm();
    InstallInputLineQuery();
    const int rc = RUN_ALL_TESTS();
#ifdef PROJECT_TEST_EDITOR_STARTUP
    DoneEditorUnit();
#endif
    std::error_code ignored;
    std::filesystem::remove_all(sandbox, ignored);
    return rc;
}
