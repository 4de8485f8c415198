// Printing: a hidden clone of the control holds a copy of the text and
// paints it page by page into a metafile that is stretched onto the
// printer's page. While the job runs the control takes no input and only the
// progress form is served, so nothing can edit or free what is printed.
#include "editor/memo_print_job.h"
#include "editor/memo_print_room.h"

#include "foundation/memo_print_form.h"
#include "foundation/memo_print_progress.h"
#include "platform/classes/application.h"
#include "platform/classes/format.h"
#include "platform/classes/label.h"
#include "platform/classes/metafile.h"
#include "platform/classes/printer.h"
#include "platform/classes/progress_bar.h"
#include "platform/classes/text_utils.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/window.h"

namespace {

constexpr Integer PrintUpdate = 51;

// Input to the control is refused for the job's duration.
class TInputDisabled {
public:
    // A control without a window handle gets 0, and then nothing is disabled or re-enabled.
    // WasEnabled records whether this object did the disabling, so a window that was already
    // disabled stays disabled.
    explicit TInputDisabled(TCustomDCMemo* Memo)
        : Window(Memo->HandleAllocated() ? Memo->GetHandle() : 0), WasEnabled(Window && IsWindowEnabled(Window))
    {
        if (WasEnabled)
            EnableWindow(Window, false);
    }
    TInputDisabled(const TInputDisabled&) = delete;
    TInputDisabled& operator=(const TInputDisabled&) = delete;
    ~TInputDisabled()
    {
        // IsWindow keeps a handle that was destroyed during the job from being re-enabled.
        if (WasEnabled && IsWindow(Window))
            EnableWindow(Window, true);
    }

private:
    HWND Window;
    bool WasEnabled;
};

// The job the control runs, visible to its steps for its duration; the
// preparation inside Print's scope leaves Print's job in place.
class TJobScope {
public:
    // Saves the job already in the slot and puts Job there, and the destructor puts the saved job
    // back. This is why PrepareJob, called from within Print, leaves Print's job in place instead
    // of clearing it.
    TJobScope(TMemoPrintJob*& ASlot, TMemoPrintJob* Job) : Slot(ASlot), Outer(ASlot) { Slot = Job; }
    TJobScope(const TJobScope&) = delete;
    TJobScope& operator=(const TJobScope&) = delete;
    ~TJobScope() { Slot = Outer; }

private:
    TMemoPrintJob*& Slot;
    TMemoPrintJob* Outer;
};

std::string PrinterName()
{
    TPrinter* printer = Printer();
    const int index = printer->GetPrinterIndex();
    // An index outside the printer list gives an empty name.
    return index >= 0 && index < printer->GetPrinters()->GetCount() ? printer->GetPrinters()->Get(index) : "";
}

} // namespace

bool TMemoPrintJob::Cancelled() const
{
    // Without a progress form a job can never be cancelled.
    return Progress && Progress->GetModalResult() == mrCancel;
}

void TMemoPrintJob::Step()
{
    if (!Progress)
        return;
    Progress->GetProgressBar()->StepIt();
    Application->ProcessMessagesWithin(Progress->GetHandle());
}

void TMemoPrintJob::ShowPage(Integer Page)
{
    // Until the layout has run, PageCount is 0 and the total shows as " ... ".
    if (Progress)
        Progress->GetLblProgress()->SetCaption(
            Format("Printing page %d from %s", {Page, PageCount > 0 ? IntToStr(PageCount) : std::string(" ... ")}));
}

TCustomForm* TCustomDCMemo::CreatePrintProgress()
{
    auto* form = NewObject<TMemoPrintProgress>(Application);
    // The form goes to the OnCreateDialog handler before the caller uses it.
    OnCreateDialog(this, form);
    return form;
}

TCustomForm* TCustomDCMemo::CreatePrintDialog()
{
    auto* form = NewObject<TMemoPrintForm>(Application);
    OnCreateDialog(this, form);
    return form;
}

void TCustomDCMemo::DoBeforePrint(const std::string& S, TPrintType AType, std::string& Result)
{
    // Result starts as S, so a handler that leaves it alone prints S unchanged.
    Result = S;
    OnBeforePrint(this, Result, AType);
}

TMemoPrintRoom::TMemoPrintRoom(TCustomDCMemo& AMemo)
    : PrinterFont(std::make_unique<TMemoFont>(&AMemo)), Memo(AMemo)
{
    SetupMemoFont(PrinterFont.get(), TNotifyEvent());
}

TMemoPrintRoom::~TMemoPrintRoom() = default;

void TCustomDCMemo::Print()
{
    PrintRoom->Print();
}

Integer TMemoPrintRoom::PrepareJob(TMemoPrintJob& Job, const TStageEvent& See)
{
    TJobScope scope(PrintJob, &Job);
    Job.Metafile = std::make_unique<TMetafile>();
    Job.Clone.reset(CreatePrintClone());
    TCustomMemoSource& copy = *Job.Clone->GetTextSource();
    See(TPrintStage::BeforeCopy, copy);
    PreparePrintText();
    See(TPrintStage::AfterCopy, copy);
    CalcPrintLayout();
    See(TPrintStage::AfterLayout, copy);
    return Job.PageCount;
}

void TMemoPrintRoom::Print()
{
    // An empty text prints nothing. A job already in PrintJob means this call came from a handler
    // of the running job.
    if (Memo.GetLines()->GetCount() == 0 || PrintJob)
        return;
    TMemoPrintJob job;
    TJobScope scope(PrintJob, &job);
    // The update spans the whole job and is closed explicitly once the document ends.
    TMemoUpdate update(*Memo.GetTextSource(), PrintUpdate, true);
    TInputDisabled disabled(&Memo);
    if (PrintOptions.Contains(poShowProgress)) {
        // An override that makes another kind of form prints without one.
        std::unique_ptr<TCustomForm> form(Memo.CreatePrintProgress());
        // The form goes to the job only when it is a TMemoPrintProgress; otherwise the unique_ptr
        // frees it at the end of the block.
        if (auto* progress = dynamic_cast<TMemoPrintProgress*>(form.get())) {
            form.release();
            job.Progress.reset(progress);
        }
    }
    if (job.Progress) {
        job.Progress->Show();
        // Lets the form paint before the copy and the layout run.
        Application->ProcessMessagesWithin(job.Progress->GetHandle());
        job.Progress->GetLblPrinter()->SetCaption(Format("Printing on printer %s", {PrinterName()}));
        job.ShowPage(1);
        job.Progress->GetProgressBar()->SetPosition(0);
        Application->ProcessMessagesWithin(job.Progress->GetHandle());
    }
    // Only BeforeCopy serves the form's messages, which keeps the form responsive before the copy.
    PrepareJob(job, [&job](TPrintStage Stage, TCustomMemoSource&) {
        if (Stage == TPrintStage::BeforeCopy && job.Progress)
            Application->ProcessMessagesWithin(job.Progress->GetHandle());
    });
    if (job.Progress) {
        job.ShowPage(1);
        job.Progress->ArrangeControls();
        // PrintPage calls Step four times per page, so the bar reaches its maximum on the last
        // page; for example, 3 pages give a maximum of 12.
        job.Progress->GetProgressBar()->SetMax(4 * job.PageCount);
    }
    TPrinter* printer = Printer();
    printer->SetTitle(job.Title);
    {
        // If printing a page throws, a document that has begun is aborted rather than left open.
        const TCleanupOnThrow cancel([&] {
            if (printer->GetPrinting())
                printer->Abort();
        });
        for (Integer i = 0; i < job.PageCount; ++i) {
            // Cancel is checked before each page. A cancel before the first page means BeginDoc
            // never runs.
            if (job.Cancelled())
                break;
            if (i == 0)
                printer->BeginDoc();
            else
                printer->NewPage();
            PrintPage(i);
        }
        // Also reached after a cancel, so the pages already printed are ended as a document.
        if (printer->GetPrinting())
            printer->EndDoc();
    }
    update.Close();
}
