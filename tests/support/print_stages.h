// A print job made the way Print makes one, its two steps run apart: the
// text copied into the clone, then the pages laid out; nothing is printed.
// Tests and benchmarks look at the clone's text between the steps.
#pragma once

#include "editor/dc_memo.h"
#include "editor/memo_print_job.h"
#include "platform/classes/metafile.h"

#include <memory>

enum class TPrintStage { BeforeCopy, AfterCopy, AfterLayout };

struct TPrintStages {
    // See(Stage, the clone's text source) at each stage; answers the page count.
    template <class TSee>
    static Integer Run(TCustomDCMemo& Memo, TSee See)
    {
        TMemoPrintJob job;
        Memo.PrintJob = &job;
        struct TEndJob {
            TCustomDCMemo& Memo;
            ~TEndJob() { Memo.PrintJob = nullptr; }
        } end{Memo};
        job.Metafile = std::make_unique<TMetafile>();
        job.Clone.reset(Memo.CreatePrintClone());
        TCustomMemoSource& copy = *job.Clone->GetTextSource();
        See(TPrintStage::BeforeCopy, copy);
        Memo.PreparePrintText();
        See(TPrintStage::AfterCopy, copy);
        Memo.CalcPrintLayout();
        See(TPrintStage::AfterLayout, copy);
        return job.PageCount;
    }
};
