// The modeless "Find and Replace" form: stays on top, works on the active
// text source (the one whose editor last had the focus), and frees itself
// when closed or when that source goes. It keeps no pointer to a source.
#pragma once

#include "platform/classes/form.h"
#include "platform/classes/method_table.h"

class TCustomMemoSource;
class TLabel;

class TFrmSearRepl : public TForm {
    DECLARE_CLASS(TFrmSearRepl, TForm)
    DECLARE_METHODS(TFrmSearRepl)
public:
    enum TPage { FindPage, ReplacePage, GoToPage };

    explicit TFrmSearRepl(TComponent* AOwner);
    ~TFrmSearRepl() override;
    void AfterConstruction() override;

    // Activates the page, focuses its first edit and sets the buttons for it.
    void SetActivePage(int Page);
    // The fields of the page in use into the global search options, always
    // from the cursor and without prompting.
    void ApplyOptions();
    // R in screen coordinates: when the form covers it, the form moves below
    // it, or above it when below would reach the bottom of R's monitor.
    void MoveOutOfRect(const TRect& R);

private:
    void FormClose(TObject* Sender, TCloseAction& Action);
    void PageControlChange(TObject* Sender);
    void FindBtnClick(TObject* Sender);
    void ReplBtnClick(TObject* Sender);
    void GoToBtnClick(TObject* Sender);
    void CloseBtnClick(TObject* Sender);
    void ExBtnClick(TObject* Sender);

    int ActivePage() const;
    void SetInfo(const std::string& Text);
    void ShowOptionsPanel(bool Show);
    void GoToNumber(TCustomMemoSource& Source, Int64 Number);
};

// The live form, or nil.
TFrmSearRepl* SearchReplaceForm();
// The active source goes: the form closes. Nothing escapes.
void CloseSearchReplaceForm() noexcept;
// The layout as a form resource.
void RegisterSearchReplaceForm();
