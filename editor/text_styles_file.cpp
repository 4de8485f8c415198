// Colour-scheme files (".RGB"): a style table in the component text form.
#include "editor/text_styles.h"

#include "foundation/component_streaming.h"
#include "platform/classes/file_dialog.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/path_text.h"
#include "platform/system/files.h"

namespace {

constexpr const char* SchemeFilter = "Color scheme (*.rgb)|*.RGB";

} // namespace

void TTextStyles::LoadSchemeFile(const std::string& FileName)
{
    {
        // An empty file loads nothing and keeps the current styles; the probe's block ends before
        // the component reader opens the file again.
        TFileStream probe(FileName, fmOpenRead | fmShareDenyWrite);
        if (probe.GetSize() == 0)
            return;
    }
    // Read into a scratch table, so a file that breaks off leaves the styles
    // the user had.
    TTextStyles loaded(nullptr, OwnerFont);
    ReadComponentFromTextFile(&loaded, FileName);
    // Reached only after the whole read has returned, so the live table changes in one step.
    Assign(&loaded);
}

void TTextStyles::SaveSchemeFile(const std::string& FileName)
{
    // Written in the same component text form that LoadSchemeFile reads back.
    WriteComponentToTextFile(this, FileName);
}

void TTextStyles::LoadFromFileDialog()
{
    TOpenDialog dialog(nullptr);
    dialog.SetTitle("Load color styles");
    dialog.SetFilter(SchemeFilter);
    if (dialog.Execute())
        LoadSchemeFile(dialog.GetFileName());
}

void TTextStyles::SaveToFileDialog()
{
    TSaveDialog dialog(nullptr);
    dialog.SetTitle("Save color styles");
    dialog.SetFilter(SchemeFilter);
    dialog.SetOptions(TOpenOptions{ofHideReadOnly});
    if (!dialog.Execute())
        return;
    const std::string chosen = dialog.GetFileName();
    // The extension is forced, so "dark.txt" is saved as "dark.RGB".
    const std::string target = ChangeFileExt(chosen, ".RGB");
    // The question is asked only when the forced extension changed the name; if the target is the
    // chosen name, it is replaced without asking here.
    if (target != chosen && FileExists(target) &&
        MessageDlg(FileNameText(target) + " already exists.\r\nDo you want to replace it?", mtConfirmation,
                   TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    SaveSchemeFile(target);
}
