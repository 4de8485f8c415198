/*
 * Holds the OK test that the input forms share.
 */
#include "platform/classes/edit.h"
#include "platform/classes/text_utils.h"
#include "server/input_forms.h"

bool EditFilled(TCustomForm& Form, TEdit* Edit)
{
    // Trim makes a text of spaces alone count as empty.
    if (!Trim(Edit->GetText()).empty())
        return true;
    Form.SetActiveControl(Edit);
    return false;
}
