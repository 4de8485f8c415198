// The go-to-line command.
#include "editor/dc_memo.h"

#include "textsource/search_dialogs.h"


void TCustomDCMemo::GotoLineDialog()
{
    const TInputIntQueryProc& query = SearchDialogMakers().InputIntQuery;
    if (!query)
        return;
    Integer value = GetTextSource()->GetCursor().Line + 1;
    if (!query("Go to line Number", "&Enter new line number:", 0, value, OnCreateDialog))
        return;
    // 0 and below mean the first line; the subtraction cannot overflow.
    GotoPosition(0, value <= 0 ? 0 : value - 1);
}
