/*
 * Asks for a line number in a modal dialog owned by the source; the number is shown and read
 * one-based, while Line is zero-based.
 */
#include "host/text_conversions.h"
#include "platform/classes/edit.h"
#include "server/search_forms.h"
#include "textsource/text_source.h"

#include <cstdint>
#include <memory>

bool ShowGotoLineDialog(TCustomMemoSource* Source, Integer& Line)
{
    const std::unique_ptr<TSearchgotoLineNumber> dialog(NewObject<TSearchgotoLineNumber>(Source));
    TEdit* edit = FindDialogControl<TEdit>(*dialog, "LineNumberEdit");
    // A Line of 9 shows as "10".
    edit->SetText(std::to_string(std::int64_t(Line) + 1));
    // Lets the source adjust the dialog before it shows.
    Source->OnCreateDialog(Source, dialog.get());
    if (dialog->ShowModal() != mrOk)
        return false;
    // 64-bit, so that the lowest number is line 0 and not the last line.
    Integer number = 0;
    // Text that does not parse leaves Line unchanged, yet the answer is still true.
    if (TryTextToInt(edit->GetText(), number)) {
        const std::int64_t line = std::int64_t(number) - 1;
        Line = line < 0 ? 0 : Integer(line);
    }
    return true;
}
