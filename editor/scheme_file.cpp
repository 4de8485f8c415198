// Scheme files: the component text form of a holder whose P is the scheme.
#include "editor/syntax_scheme.h"

#include "foundation/component_streaming.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/object_text.h"
#include "platform/classes/path_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/safe_save.h"

namespace {

// Unknown or unreadable single properties are skipped; the rest still loads.
struct TSkipPropertyErrors : TObject {
    // Setting Handled marks each reader error as dealt with, so reading goes on past a bad
    // property.
    void Skip(TReader*, const std::string&, bool& Handled) { Handled = true; }
};

void ReadScheme(TStream* File, TSyntaxScheme* Into)
{
    TMemoryStream binary;
    // The file holds text; it is turned into binary first, which the reader then reads.
    ObjectTextToBinary(File, &binary);
    // Rewinds, because the conversion leaves the position at the end.
    binary.SetPosition(0);
    TPersHolder holder;
    holder.SetP(Into);
    TSkipPropertyErrors skip;
    TReader reader(&binary);
    reader.OnError = TReaderError::Bind<&TSkipPropertyErrors::Skip>(&skip);
    reader.ReadRootComponent(&holder);
}

} // namespace

void TSyntaxScheme::SaveToFile(const std::string& FileName)
{
    SafeSaveFile(FileName, [this](TStream* Stream) { WriteComponentAsText(Stream, this); });
}

void TSyntaxScheme::LoadFromFile(const std::string& FileName)
{
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    // Reads into a temporary scheme, so a file that fails to load leaves this scheme as it was.
    TSyntaxScheme loaded;
    try {
        ReadScheme(&file, &loaded);
    } catch (...) {
        MessageDlg("Can't read syntax scheme from file \"" + FileNameText(FileName) + "\".", mtError, {mbOK}, 0);
        // After the message the exception still reaches the caller.
        throw;
    }
    // Only reached after a successful read; this scheme is cleared, then takes the loaded
    // contents.
    Clear();
    Assign(&loaded);
}
