// Help maps: the ".id" lines as keys and values, and when a map is read.
#include "host/help_files.h"
#include "host/help_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string MapFile()
{
    return (fs::temp_directory_path() / "help_map_test.id").string();
}

void WriteMap(const std::string& Text)
{
    std::ofstream(MapFile(), std::ios::binary) << Text;
}

} // namespace

TEST(HelpMap, LinesBecomeContextsOrTopicReferences)
{
    WriteMap("Dlg_A=120\r\nDlg_B=1,TextEdit:Setup\r\nno equals sign\r\nDlg_C=12x\r\n Dlg_D=4\r\n"
             "dlg_a=999\nDlg_E=x,Other:Process,More\r\nDlg_F=-3\r\n");
    THelpMap map;
    map.LoadFromFile(MapFile());
    const struct {
        const char* Key;
        bool Found;
        Integer Value;
    } rows[] = {
        {"Dlg_A", true, 120},   {"DLG_A", true, 120}, // the first of two equal keys, ignoring case
        {"Dlg_B", true, -1},    {"Dlg_C", true, 0},   // not a number: 0
        {" Dlg_D", true, 4},    {"Dlg_D", false, 0},  // keys are taken as written
        {"Dlg_E", true, -2},    {"Dlg_F", true, -3},  {"no equals sign", false, 0},
    };
    for (const auto& r : rows) {
        Integer value = 0;
        EXPECT_EQ(map.Find(r.Key, value), r.Found) << r.Key;
        if (r.Found) {
            EXPECT_EQ(value, r.Value) << r.Key;
        }
    }
    EXPECT_EQ(map.GetTopics(), (std::vector<std::string>{"TextEdit:Setup", "Other:Process,More"}));
    fs::remove(MapFile());
}

TEST(HelpMap, AMapIsReadOnceButAMissingOneIsTriedAgain)
{
    const std::string helpFile = fs::path(MapFile()).replace_extension(".hlp").string();
    fs::remove(MapFile());
    THelpMap map;
    std::string file = helpFile;
    EXPECT_EQ(LookupHelpContext("Dlg_A", "", file, map), 0);
    WriteMap("Dlg_A=120\r\nDlg_Owner_Button=7\r\n");
    EXPECT_EQ(LookupHelpContext("Dlg_A", "", file, map), 120) << "a missing map is tried again";
    fs::remove(MapFile());
    EXPECT_EQ(LookupHelpContext("Button", "Owner", file, map), 7) << "a loaded map is never read again";
    // A topic reference without a client to ask leads nowhere.
    EXPECT_EQ(ResolveTopicReference("TextEdit:Setup", file), 0);
    EXPECT_EQ(file, helpFile);
}
