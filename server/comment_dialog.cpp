/*
 * Asks for a comment's delimiters in a modal dialog. A left delimiter is always needed, and a
 * right one only for the multi-line kind. The right edit and its label are enabled only for that
 * kind, refreshed when the form shows and on each click of the group. OkButtonClick closes with OK
 * only when EditFilled accepts the needed edits, and ShowCommentDialog writes the three values
 * back only then.
 */
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/radio_group.h"
#include "server/input_forms.h"
#include "textsource/search_controls.h"

#include <memory>

namespace {
// The index of the multi-line kind in CommentTypeRG; any other index needs no right delimiter.
constexpr int MultiLineComment = 1;
}

BEGIN_METHODS(TCommentForm)
    METHOD(TNotifyEvent, FormShow),
    METHOD(TNotifyEvent, CommentTypeRGClick),
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

void TCommentForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    LeftEdit = FindDialogControl<TEdit>(*this, "LeftEdit");
    RightEdit = FindDialogControl<TEdit>(*this, "RightEdit");
    RightLabel = FindDialogControl<TLabel>(*this, "RightLabel");
    CommentTypeRG = FindDialogControl<TRadioGroup>(*this, "CommentTypeRG");
}

void TCommentForm::UpdateRightDelimiter()
{
    const bool multiLine = CommentTypeRG->GetItemIndex() == MultiLineComment;
    RightEdit->SetEnabled(multiLine);
    RightLabel->SetEnabled(multiLine);
    RightEdit->SetColor(multiLine ? clWindow : clBtnFace);
}

void TCommentForm::FormShow(TObject* Sender)
{
    UpdateRightDelimiter();
}

void TCommentForm::CommentTypeRGClick(TObject* Sender)
{
    UpdateRightDelimiter();
}

void TCommentForm::OkButtonClick(TObject* Sender)
{
    if (!EditFilled(*this, LeftEdit))
        return;
    if (CommentTypeRG->GetItemIndex() == MultiLineComment && !EditFilled(*this, RightEdit))
        return;
    SetModalResult(mrOk);
}

bool ShowCommentDialog(TComponent* Owner, std::string& LeftDelimiter, std::string& RightDelimiter, int& Kind)
{
    const std::unique_ptr<TCommentForm> form(NewObject<TCommentForm>(Owner));
    // The controls exist from AfterConstruction, before the dialog is shown. FormShow then sets
    // the right edit's state for the given Kind.
    form->LeftEdit->SetText(LeftDelimiter);
    form->RightEdit->SetText(RightDelimiter);
    form->CommentTypeRG->SetItemIndex(Kind);
    if (form->ShowModal() != mrOk)
        return false;
    // The right text comes back whatever the kind: a single-line comment's
    // stored right delimiter is simply not used.
    LeftDelimiter = form->LeftEdit->GetText();
    RightDelimiter = form->RightEdit->GetText();
    Kind = form->CommentTypeRG->GetItemIndex();
    return true;
}
