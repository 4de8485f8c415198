// Printers and the spooler. The printer list is configurable and may be
// empty; by default it holds one file printer that writes each page as a PNG
// file. Every page is recorded as a metafile on the printer context and, at
// EndPage, kept in the job and (for PNG printers) played onto a white page.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <string>
#include <vector>

enum class TPrinterOutput { Png, Recording };

struct TPrinterInfo {
    std::string Name;
    int Dpi = 600;
    TSize PageSize{4961, 7016}; // A4 at 600 DPI
    TPrinterOutput Output = TPrinterOutput::Png;
    // Where PNG pages go; empty: a private spool folder made on first use.
    std::string Folder;
};

// DefaultIndex -1 makes the first printer the default.
PFSYS_API void SetPrinters(const std::vector<TPrinterInfo>& Printers, int DefaultIndex = -1) noexcept;
PFSYS_API void ResetPrinters() noexcept;
PFSYS_API std::vector<TPrinterInfo> EnumPrinters() noexcept;
// -1 when there are no printers.
PFSYS_API int GetDefaultPrinterIndex() noexcept;
// 0 for an unknown name.
PFSYS_API HDC CreatePrinterDC(const std::string& Name) noexcept;

struct DOCINFO {
    std::string DocName;
};
// StartDoc answers the job id (> 0); the others answer > 0 on success.
PFSYS_API int StartDoc(HDC Dc, const DOCINFO& Info) noexcept;
PFSYS_API int StartPage(HDC Dc) noexcept;
PFSYS_API int EndPage(HDC Dc) noexcept;
PFSYS_API int EndDoc(HDC Dc) noexcept;
// Ends the job without finishing it; a page in progress is dropped.
PFSYS_API int AbortDoc(HDC Dc) noexcept;

// What the spooler did, for tests and for the stand-in host's reports.
struct TPrintJob {
    int Id = 0;
    std::string Printer;
    std::string Document;
    std::vector<std::vector<std::string>> Pages; // each page's drawing dump
    std::vector<std::string> Files;               // PNG pages written
    bool Finished = false;
    bool Aborted = false;
    std::string Error;                            // a page that could not be written
};
PFSYS_API std::vector<TPrintJob> GetPrintJobs() noexcept;
// Forgets the finished jobs; nothing while a job runs.
PFSYS_API void ClearPrintJobs() noexcept;

namespace pfsys {
// A printer context going away aborts its job.
void ForgetPrinterDc(HDC Dc);
} // namespace pfsys
