// The go-to-line command.
#include "editor/dc_memo.h"

#include "platform/classes/application.h"
#include "textsource/search_dialogs.h"


void TCustomDCMemo::GotoLineDialog()
{
    const TInputIntQueryProc& query = SearchDialogMakers().InputIntQuery;
    if (!query)
        return;
    Integer value = GetTextSource()->GetCursor().Line + 1;
    try {
        if (!query("Go to line Number", "&Enter new line number:", 0, value, OnCreateDialog))
            return;
    } catch (...) {
        // A text that is no number goes to the application's handler here,
        // so that the key stroke that opened the form still completes.
        Application->HandleException(this);
        return;
    }
    // 0 and below mean the first line; the subtraction cannot overflow.
    GotoPosition(0, value <= 0 ? 0 : value - 1);
}
