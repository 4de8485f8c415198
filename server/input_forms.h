// Small modal forms that the language, syntax-scheme and code-template
// editors use to ask for a text, a text pair or a delimiter pair with its
// kind. Each is laid out by its form resource (RegisterInputForms), created
// by its show function with the calling form as owner and freed before the
// function returns. The show functions copy the values back and answer true
// on OK only; otherwise the caller's values stay as they were.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/color.h"
#include "platform/classes/method_table.h"

#include <string>

class TAttrItem;
class TCheckBox;
class TEdit;
class TPaintBox;
class TLabel;
class TRadioButton;
class TRadioGroup;

// One text under a caption and a label the caller gives.
class TSingleLineForm : public TServerDialog {
    DECLARE_CLASS(TSingleLineForm, TServerDialog)
    DECLARE_METHODS(TSingleLineForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    void ValueToControls(const std::string& Caption, const std::string& LabelText, const std::string& Value);
    // The edit's text as typed: blanks around it are kept.
    std::string ControlsToValue() const;

private:
    void OkButtonClick(TObject* Sender);

    TLabel* DelimiterLabel = nullptr;
    TEdit* DelimiterEdit = nullptr;
};

// Two texts, each with a label the caller gives.
class TDualLineForm : public TServerDialog {
    DECLARE_CLASS(TDualLineForm, TServerDialog)
    DECLARE_METHODS(TDualLineForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    TLabel* LeftDelimiterLabel = nullptr;
    TLabel* RightDelimiterLabel = nullptr;
    TEdit* LeftDelimiterEdit = nullptr;
    TEdit* RightDelimiterEdit = nullptr;

private:
    void OkButtonClick(TObject* Sender);
};

// A comment's delimiters and kind (0 single line, 1 multi line, 2 full
// line); the right delimiter is asked for only for a multi-line comment.
class TCommentForm : public TServerDialog {
    DECLARE_CLASS(TCommentForm, TServerDialog)
    DECLARE_METHODS(TCommentForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;
    // The right edit and its label enabled for a multi-line comment only.
    void UpdateRightDelimiter();

    TEdit* LeftEdit = nullptr;
    TEdit* RightEdit = nullptr;
    TLabel* RightLabel = nullptr;
    TRadioGroup* CommentTypeRG = nullptr;

private:
    void FormShow(TObject* Sender);
    void CommentTypeRGClick(TObject* Sender);
    void OkButtonClick(TObject* Sender);
};

// A string's delimiters (both always needed) and kind (0 single line,
// 1 multi line).
class TStringForm : public TServerDialog {
    DECLARE_CLASS(TStringForm, TServerDialog)
    DECLARE_METHODS(TStringForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    TEdit* LeftEdit = nullptr;
    TEdit* RightEdit = nullptr;
    TRadioGroup* StringTypeRG = nullptr;

private:
    void OkButtonClick(TObject* Sender);
};

// A special number's prefix, suffix or both (kind 0, 1, 2).
class TNumbersForm : public TServerDialog {
    DECLARE_CLASS(TNumbersForm, TServerDialog)
    DECLARE_METHODS(TNumbersForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    // "Prefix and Suffix" stays enabled when the entry already is of that
    // kind, even when the caller does not allow it.
    void ValuesToControls(bool AllowPrefixAndSuffix, const std::string& Left, int Kind, const std::string& Right);
    void ControlsToValues(std::string& Left, int& Kind, std::string& Right) const;
    // The labels follow the ticked kind; the right edit shows for both only.
    void UpdateLabels();

protected:
    // Unlike its siblings, centred on its owner form when it shows.
    void ShowingChanged() override;

private:
    void FormShow(TObject* Sender);
    void NumberTypeRGClick(TObject* Sender);
    void OkButtonClick(TObject* Sender);

    TLabel* LeftLabel = nullptr;
    TLabel* RightLabel = nullptr;
    TEdit* LeftEdit = nullptr;
    TEdit* RightEdit = nullptr;
    TRadioButton* PrefixRadio = nullptr;
    TRadioButton* SuffixRadio = nullptr;
    TRadioButton* PrefixAndSuffixRadio = nullptr;
};

// A syntax attribute's style switches, colours and default-background
// switch. "OK" carries the modal result itself.
class TSyntaxStyleForm : public TServerDialog {
    DECLARE_CLASS(TSyntaxStyleForm, TServerDialog)
    DECLARE_METHODS(TSyntaxStyleForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    // The font colour, BackColor, UseDefBack and font style; the font's
    // name and size and UseDefFont are not the form's.
    void AttributeToControls(const TAttrItem& Attribute);
    void ControlsToAttribute(TAttrItem& Attribute) const;

    TColor GetForegroundColor() const { return ForegroundColor; }
    TColor GetBackgroundColor() const { return BackgroundColor; }

private:
    void ForegroundPaintBoxPaint(TObject* Sender);
    void BackgroundPaintBoxPaint(TObject* Sender);
    void ForegroundColorButtonClick(TObject* Sender);
    void BackgroundColorButtonClick(TObject* Sender);

    TCheckBox* StyleBoldCheck = nullptr;
    TCheckBox* StyleItalicCheck = nullptr;
    TCheckBox* StyleUnderlineCheck = nullptr;
    TCheckBox* StyleStrikeoutCheck = nullptr;
    TCheckBox* DefaultBackgroundCheck = nullptr;
    TPaintBox* ForegroundPaintBox = nullptr;
    TPaintBox* BackgroundPaintBox = nullptr;
    TColor ForegroundColor = clBlack;
    TColor BackgroundColor = clWhite;
};

bool ShowSingleLineDialog(TComponent* Owner, const std::string& Caption, const std::string& LabelText,
                          std::string& Value);
bool ShowDualLineDialog(TComponent* Owner, const std::string& Caption, const std::string& LeftLabel,
                        const std::string& RightLabel, std::string& LeftText, std::string& RightText);
bool ShowCommentDialog(TComponent* Owner, std::string& LeftDelimiter, std::string& RightDelimiter, int& Kind);
bool ShowStringDialog(TComponent* Owner, std::string& LeftDelimiter, std::string& RightDelimiter, int& Kind);
bool ShowNumbersDialog(TComponent* Owner, bool AllowPrefixAndSuffix, std::string& Left, int& Kind,
                       std::string& Right);
bool ShowSyntaxStyleDialog(TComponent* Owner, TAttrItem& Attribute);

// OK's test shared by the forms: an edit whose text is blanks only takes
// the focus and the answer is false.
bool EditFilled(TCustomForm& Form, TEdit* Edit);

// The forms' layouts: the library's start-up step and its undoing.
void RegisterInputForms();
void UnregisterInputForms();
