/*
 * An in-process spooler: one shared Spooler holds the printer list, the default index, every job,
 * the printer info each printer context was made from and the job each context is running. The
 * calls go CreatePrinterDC, StartDoc, then StartPage, drawing and EndPage for each page, and
 * finally EndDoc or AbortDoc. StartPage attaches a recording to the context; EndPage turns it into
 * a metafile, stores its text dump in the job and, for PNG printers, replays it onto a white
 * surface written to the printer's folder or to a spool folder made once under TMPDIR.
 */
#include "platform/system/printers.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw_record.h"
#include "platform/system/png_file.h"
#include "platform/system/system_objects.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace pfsys {

namespace {

// Jobs only grows until ClearPrintJobs, which does nothing while any job runs, so the indices in
// Running stay valid.
struct Spooler {
    std::vector<TPrinterInfo> Printers = DefaultPrinters();
    int Default = 0;
    std::vector<TPrintJob> Jobs;
    std::map<HDC, TPrinterInfo> Contexts;
    // Indices rather than pointers, since push_back on Jobs may reallocate.
    std::map<HDC, std::size_t> Running; // context -> index in Jobs
    std::string SpoolFolder;
    int NextJob = 1;

    // The default list: one PNG printer with every other TPrinterInfo setting at its default.
    static std::vector<TPrinterInfo> DefaultPrinters() { return {TPrinterInfo{"File Printer"}}; }
};

Spooler& Spool()
{
    static constinit pfsys::TSystemObject<Spooler> spool;
    return *spool;
}

std::string FolderFor(const TPrinterInfo& P, std::string& Error)
{
    // A printer's own folder is used as given and is not created here.
    if (!P.Folder.empty())
        return P.Folder;
    Spooler& s = Spool();
    if (s.SpoolFolder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/print-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            Error = "cannot create the spool folder";
            return {};
        }
        // Made once and shared by every job and every printer without a folder; after a failure it
        // stays empty, so the next page tries again.
        s.SpoolFolder = pattern;
    }
    return s.SpoolFolder;
}

// Plays the page onto a white surface of the page's size and writes it.
void WritePage(TPrintJob& Job, const TPrinterInfo& P, const Metafile& Page)
{
    std::string error;
    const std::string folder = FolderFor(P, error);
    if (folder.empty()) {
        Job.Error = error;
        return;
    }
    Dc& d = AddDc(DcKind::Memory);
    d.Target = std::make_shared<Surface>(P.PageSize.cx, P.PageSize.cy, false);
    // The page starts white, so whatever the recording does not draw stays white.
    std::fill(d.Target->Pixels.begin(), d.Target->Pixels.end(), White);
    Replay(d, Page, Page.Frame);
    // EndPage has already added this page's dump, so the first page is numbered 1: job 3's first
    // page is job3-page1.png.
    const std::string path = folder + "/job" + std::to_string(Job.Id) + "-page" + std::to_string(Job.Pages.size()) + ".png";
    // A failure sets Error; a later page that succeeds does not clear it.
    if (WritePng(*d.Target, path, error))
        Job.Files.push_back(path);
    else
        Job.Error = error;
    // The temporary memory context goes away whether the write succeeded or not.
    EraseDc(d.Handle);
}

TPrintJob* RunningJob(HDC h)
{
    auto it = Spool().Running.find(h);
    // Null when the context runs no job.
    return it == Spool().Running.end() ? nullptr : &Spool().Jobs[it->second];
}

} // namespace

void ForgetPrinterDc(HDC h)
{
    // Does nothing when the context runs no job; the context's printer entry is dropped either
    // way.
    AbortDoc(h);
    Spool().Contexts.erase(h);
}

} // namespace pfsys

void SetPrinters(const std::vector<TPrinterInfo>& Printers, int DefaultIndex) noexcept
{
    pfsys::Spooler& s = pfsys::Spool();
    s.Printers = Printers;
    // With three printers, DefaultIndex 5 or -1 gives 0; an empty list gives -1.
    s.Default = Printers.empty() ? -1 : DefaultIndex >= 0 && DefaultIndex < static_cast<int>(Printers.size()) ? DefaultIndex : 0;
}

void ResetPrinters() noexcept
{
    SetPrinters(pfsys::Spooler::DefaultPrinters(), 0);
}

std::vector<TPrinterInfo> EnumPrinters() noexcept
{
    return pfsys::Spool().Printers;
}

int GetDefaultPrinterIndex() noexcept
{
    return pfsys::Spool().Default;
}

HDC CreatePrinterDC(const std::string& Name) noexcept
{
    // Exact, case-sensitive name match; the first printer with that name wins.
    for (const TPrinterInfo& p : pfsys::Spool().Printers)
        if (p.Name == Name) {
            pfsys::Dc& d = pfsys::AddDc(pfsys::DcKind::Printer);
            d.Dpi = p.Dpi;
            d.Frame = TRect{0, 0, p.PageSize.cx, p.PageSize.cy};
            // The context keeps its own copy of the printer info, so a later SetPrinters does not
            // change its page or output.
            pfsys::Spool().Contexts[d.Handle] = p;
            return d.Handle;
        }
    return 0;
}

int StartDoc(HDC Dc, const DOCINFO& Info) noexcept
{
    pfsys::Spooler& s = pfsys::Spool();
    auto printer = s.Contexts.find(Dc);
    // An unknown context, or one already running a job, starts nothing.
    if (printer == s.Contexts.end() || s.Running.count(Dc))
        return 0;
    TPrintJob job;
    // Ids start at 1 and keep counting after ClearPrintJobs, so none is given twice.
    job.Id = s.NextJob++;
    job.Printer = printer->second.Name;
    job.Document = Info.DocName;
    s.Jobs.push_back(std::move(job));
    s.Running[Dc] = s.Jobs.size() - 1;
    return s.Jobs.back().Id;
}

int StartPage(HDC Dc) noexcept
{
    pfsys::Dc* d = pfsys::FindDc(Dc);
    // Refused while a page is already open.
    if (!d || !pfsys::RunningJob(Dc) || d->Record)
        return 0;
    d->Record = std::make_shared<pfsys::Recording>();
    return 1;
}

int EndPage(HDC Dc) noexcept
{
    pfsys::Dc* d = pfsys::FindDc(Dc);
    TPrintJob* job = pfsys::RunningJob(Dc);
    if (!d || !job || !d->Record)
        return 0;
    try {
        // The recording moves into the page and Record is reset, so the next StartPage can open a
        // new one.
        pfsys::Metafile page{d->Frame, std::move(*d->Record)};
        d->Record.reset();
        std::vector<std::string> dump;
        for (const pfsys::DrawRecord& r : page.Drawing.Records)
            dump.push_back(pfsys::Describe(r));
        job->Pages.push_back(std::move(dump));
        // The entry exists: StartDoc runs a job only for a context listed in Contexts.
        const TPrinterInfo& printer = pfsys::Spool().Contexts[Dc];
        if (printer.Output == TPrinterOutput::Png)
            pfsys::WritePage(*job, printer, page);
        // Error is kept for the whole job, so once any page has failed every later EndPage answers
        // 0.
        return job->Error.empty() ? 1 : 0;
    } catch (...) {
        job->Error = "out of memory";
        return 0;
    }
}

int EndDoc(HDC Dc) noexcept
{
    pfsys::Dc* d = pfsys::FindDc(Dc);
    TPrintJob* job = pfsys::RunningJob(Dc);
    if (!d || !job)
        return 0;
    // An open page is ended as a normal page; its failure does not stop the job from finishing.
    if (d->Record)
        EndPage(Dc);
    job->Finished = true;
    pfsys::Spool().Running.erase(Dc);
    return 1;
}

int AbortDoc(HDC Dc) noexcept
{
    TPrintJob* job = pfsys::RunningJob(Dc);
    if (!job)
        return 0;
    job->Aborted = true;
    // Only the open page is dropped; dumps and files of finished pages stay in the job.
    if (pfsys::Dc* d = pfsys::FindDc(Dc))
        d->Record.reset();
    pfsys::Spool().Running.erase(Dc);
    return 1;
}

std::vector<TPrintJob> GetPrintJobs() noexcept
{
    return pfsys::Spool().Jobs;
}

void ClearPrintJobs() noexcept
{
    pfsys::Spooler& s = pfsys::Spool();
    // Silently does nothing while any job is running.
    if (s.Running.empty())
        s.Jobs.clear();
}
