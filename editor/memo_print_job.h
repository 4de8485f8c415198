// What one print job of an editor control holds while it runs: the hidden
// clone that paints the pages, the metafile each page is recorded in, the
// progress form, and the page layout.
#pragma once

#include "editor/dc_memo.h"

#include <memory>
#include <string>

class TMemoPrintProgress;

struct TMemoPrintJob {
    std::unique_ptr<TCustomDCMemo> Clone;
    std::unique_ptr<TMetafile> Metafile;
    std::unique_ptr<TMemoPrintProgress> Progress;
    std::string Title;
    // Pixels per inch of the printer and of the clone's screen.
    Integer PrinterX = 0;
    Integer PrinterY = 0;
    Integer ScreenX = 0;
    Integer ScreenY = 0;
    // In screen pixels.
    TSize Content;
    // In printer pixels.
    TRect PageRect;
    Integer HeaderHeight = 0;
    Integer PageCount = 0;
    Integer RowsPerPage = 0;

    bool Cancelled() const;
    // The progress form's bar moves on and only the form's own messages
    // are served.
    void Step();
    void ShowPage(Integer Page);
};
