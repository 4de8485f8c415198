// A language folder under the test's program folder, emptied for each test,
// and managers set up as the editor window sets them.
#pragma once

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "server/language_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Gives each test a freshly emptied "System/Languages/" folder under the program folder, and a
// manager set to look there for "Languages.ini", ".syn" schemes and ".tpl" templates. Tests call
// SetUp again to wipe the folder partway through, and call Configure on extra managers so that
// they read the same files. PathOf, Write and Read resolve names inside that folder.
class LanguageFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        Configure(Manager);
    }

    static void Configure(TLanguageManager& M)
    {
        M.IniFileName = "Languages.ini";
        M.SyntaxDirectory = "System/Languages/";
        M.TemplateDirectory = "System/Languages/";
        M.SyntaxFileExtension = "syn";
        M.TemplateFileExtension = "tpl";
    }

    static std::string Folder() { return GetProgramFolder() + "System/Languages/"; }
    static std::string PathOf(const std::string& Name) { return Folder() + Name; }
    static void Write(const std::string& Name, const std::string& Bytes)
    {
        // A failed ASSERT only returns from this helper, so the calling test goes on running after
        // the failure is recorded.
        ASSERT_TRUE(WriteFileAtomically(PathOf(Name), Bytes)) << Name;
    }
    static std::string Read(const std::string& Name)
    {
        std::string bytes;
        ReadFileBytes(PathOf(Name), bytes);
        return bytes;
    }

    TLanguageManager Manager;
};
