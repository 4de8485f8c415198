// Printing of one editor control: the settings a job reads (options,
// indent, printer font), the job that runs while the control prints, and
// what a print clone paints with (the flag, the page's content size, the
// size of the metafile being painted). The control holds one; its print
// files, and the painting that asks how a clone differs, include this.
#pragma once

#include "foundation/print_options.h"
#include "platform/classes/types.h"
#include "platform/system/gdi_types.h"

#include <functional>
#include <memory>

class TCustomDCMemo;
class TCustomMemoSource;
class TMemoFont;
struct TMemoPrintJob;

// Where a job's preparation stands when its observer is told.
enum class TPrintStage { BeforeCopy, AfterCopy, AfterLayout };

class TMemoPrintRoom {
public:
    // Told the stage and the clone's text source.
    using TStageEvent = std::function<void(TPrintStage Stage, TCustomMemoSource& Copy)>;

    explicit TMemoPrintRoom(TCustomDCMemo& AMemo);
    TMemoPrintRoom(const TMemoPrintRoom&) = delete;
    TMemoPrintRoom& operator=(const TMemoPrintRoom&) = delete;
    ~TMemoPrintRoom();

    // A job started while one runs (from a handler of the running one) is
    // not started: the running one owns the printer and the clone.
    void Print();
    // Prepares Job as Print prepares its own, and prints nothing: the
    // metafile and the clone made, the text copied into the clone, the pages
    // laid out. See is told before the copy, after it and after the layout;
    // Print serves its progress form there, and a test or benchmark looks at
    // or times each step. Answers the page count.
    Integer PrepareJob(TMemoPrintJob& Job, const TStageEvent& See);

    TDCPrintOptions PrintOptions{poShowProgress};
    Integer PrintIndent = 0;
    std::unique_ptr<TMemoFont> PrinterFont;
    bool UsePrinterFont = false;

    // Set on a print clone: it prints, within PaintClipSize.
    bool Printing = false;
    TSize PaintClipSize;
    // Set while the control paints into a metafile of that size.
    bool MetafilePainting = false;
    TSize MetafilePaintSize;

private:
    // The steps of a job, on the job that runs.
    TCustomDCMemo* CreatePrintClone();
    void PreparePrintText();
    void CalcPrintLayout();
    void PrintPage(Integer Index);

    TCustomDCMemo& Memo;
    TMemoPrintJob* PrintJob = nullptr;
};
