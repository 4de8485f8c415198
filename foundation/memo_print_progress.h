// The small window the editor shows while it prints: the printer, the title
// of what is printed, the page being printed, a progress bar and Cancel.
// The printing code fills the labels, steps the bar and polls the form's
// modal result between pages; Cancel (or Esc) sets it to mrCancel.
#pragma once

#include "platform/classes/form.h"
#include "platform/classes/method_table.h"

class TButton;
class TLabel;
class TPanel;
class TProgressBar;

class TMemoPrintProgress : public TForm {
    DECLARE_CLASS(TMemoPrintProgress, TForm)
    DECLARE_METHODS(TMemoPrintProgress)
public:
    using TForm::TForm;

    TPanel* GetPnlInfo() const;
    TLabel* GetLblPrinter() const;
    TLabel* GetLblFileName() const;
    TLabel* GetLblProgress() const;
    TProgressBar* GetProgressBar() const;
    TButton* GetBtnCancel() const;

    // Once the labels hold their final texts: the panel ends at the bottom
    // of the progress label, the bar 2 pixels below it, Cancel 2 pixels
    // below the bar and the client area 2 pixels below Cancel.
    void ArrangeControls();

private:
    void FormCreate(TObject* Sender);
};

// Registers the form's layout; the library's start-up list runs it.
void RegisterMemoPrintProgressForm();
