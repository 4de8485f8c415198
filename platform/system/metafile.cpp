/*
 * Records drawing into a metafile context and replays it into another context. CreateEnhMetaFile
 * makes a Metafile-kind context holding an empty Recording. CloseEnhMetaFile moves that recording
 * and the frame into a const Metafile stored as a handle object, then deletes the context.
 * PlayEnhMetaFile converts the target rectangle to device coordinates and hands it to Replay,
 * which maps each record from the frame onto it. The handle functions look the handle up through
 * FindMetafile, so a handle to another kind of object counts as unknown.
 */
#include "platform/system/metafile.h"

#include "platform/system/dc.h"
#include "platform/system/draw_record.h"
#include "platform/system/gdi_table.h"

namespace pfsys {

void Replay(Dc& D, const Metafile& M, const TRect& To)
{
    // Replay rewrites D.State.Clip, so the caller's clip is saved here and restored once the
    // records are done.
    const std::optional<Region> saved = D.State.Clip;
    Region base = DrawableRegion(D);
    // Every replayed record is confined to the part of the destination rectangle that the context
    // can draw.
    base.Intersect(To);
    const Mapping mapping{M.Frame, To};
    for (const DrawRecord& r : M.Drawing.Records) {
        const DrawRecord mapped = MapRecord(r, mapping);
        if (const auto* clip = std::get_if<ClipRecord>(&mapped)) {
            // A recorded clip can only narrow the base region; a record without a clip leaves just
            // the base.
            Region c = base;
            if (clip->Clip)
                c.Intersect(*clip->Clip);
            D.State.Clip = std::move(c);
            Submit(D, ClipRecord{D.State.Clip});
            continue;
        }
        D.State.Clip = base;
        Submit(D, mapped);
    }
    // The restoring clip record is sent only when records were submitted; an empty recording sends
    // nothing to the context.
    D.State.Clip = saved;
    if (!M.Drawing.Records.empty())
        Submit(D, ClipRecord{saved});
}

} // namespace pfsys

namespace {

const pfsys::Metafile* FindMetafile(HENHMETAFILE h)
{
    const auto* m = pfsys::FindValue<std::shared_ptr<const pfsys::Metafile>>(h);
    return m ? m->get() : nullptr;
}

} // namespace

HDC CreateEnhMetaFile(HDC Reference, const TRect* Frame) noexcept
{
    try {
        // With no reference, the screen context is borrowed for its resolution and bounds, and it
        // is released once they are copied.
        const HDC screen = Reference ? 0 : GetDC(0);
        const pfsys::Dc* ref = pfsys::FindDc(Reference ? Reference : screen);
        if (!ref)
            return 0;
        pfsys::Dc& d = pfsys::AddDc(pfsys::DcKind::Metafile);
        d.Dpi = ref->Dpi;
        d.Frame = Frame ? *Frame : pfsys::DeviceBounds(*ref);
        d.Record = std::make_shared<pfsys::Recording>();
        if (screen)
            ReleaseDC(0, screen);
        return d.Handle;
    } catch (...) {
        return 0;
    }
}

HENHMETAFILE CloseEnhMetaFile(HDC Dc) noexcept
{
    pfsys::Dc* d = pfsys::FindDc(Dc);
    if (!d || d->Kind != pfsys::DcKind::Metafile)
        return 0;
    try {
        auto m = std::make_shared<pfsys::Metafile>();
        m->Frame = d->Frame;
        // The recording is moved out, leaving the context's Recording empty just before the
        // context is erased.
        m->Drawing = std::move(*d->Record);
        pfsys::EraseDc(Dc);
        // It is stored as shared_ptr<const Metafile>, the exact type that FindMetafile looks up.
        return pfsys::AddObject(std::shared_ptr<const pfsys::Metafile>(std::move(m)));
    } catch (...) {
        // The context is erased on failure too, so the recording context's handle is gone
        // whichever way this returns.
        pfsys::EraseDc(Dc);
        return 0;
    }
}

bool DeleteEnhMetaFile(HENHMETAFILE Metafile) noexcept
{
    // The kind is checked first, so DeleteObject is never reached for a handle that is not a
    // metafile.
    return FindMetafile(Metafile) && DeleteObject(Metafile);
}

bool GetEnhMetaFileFrame(HENHMETAFILE Metafile, TRect& Frame) noexcept
{
    const pfsys::Metafile* m = FindMetafile(Metafile);
    if (m)
        Frame = m->Frame;
    return m != nullptr;
}

bool PlayEnhMetaFile(HDC Dc, HENHMETAFILE Metafile, const TRect& Rect) noexcept
{
    pfsys::Dc* d = pfsys::FindDc(Dc);
    const pfsys::Metafile* m = FindMetafile(Metafile);
    if (!d || !m)
        return false;
    try {
        pfsys::Replay(*d, *m, pfsys::ToDevice(*d, Rect));
        return true;
    } catch (...) {
        return false;
    }
}

std::vector<std::string> GetEnhMetaFileDump(HENHMETAFILE Metafile) noexcept
{
    std::vector<std::string> lines;
    if (const pfsys::Metafile* m = FindMetafile(Metafile))
        for (const pfsys::DrawRecord& r : m->Drawing.Records)
            lines.push_back(pfsys::Describe(r));
    return lines;
}
