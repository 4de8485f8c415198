/*
 * Keeps one enhanced-metafile handle per TMetafile and deletes the old one whenever it is replaced
 * or the picture is freed. A TMetafileCanvas opens a recording context framed by the metafile's
 * Width and Height. Only the canvas's destruction closes the recording and passes the finished
 * handle to the metafile through SetHandle, so the picture keeps its previous handle while
 * recording goes on.
 */
#include "platform/classes/metafile.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/system/metafile.h"

TMetafile::~TMetafile()
{
    if (handle)
        DeleteEnhMetaFile(handle);
}

void TMetafile::SetWidth(int Value)
{
    if (Value == width)
        return;
    width = Value;
    Changed();
}

void TMetafile::SetHeight(int Value)
{
    if (Value == height)
        return;
    height = Value;
    Changed();
}

void TMetafile::SetHandle(HENHMETAFILE Value)
{
    // Returning on the same handle keeps it from being deleted while it is being kept.
    if (Value == handle)
        return;
    if (handle)
        DeleteEnhMetaFile(handle);
    handle = Value;
    Changed();
}

std::vector<std::string> TMetafile::Dump() const
{
    return handle ? GetEnhMetaFileDump(handle) : std::vector<std::string>{};
}

void TMetafile::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TMetafile*>(Source);
    if (!other) {
        inherited::Assign(Source);
        return;
    }
    if (other == this)
        return;
    // A copy of the recording: replayed into a fresh metafile of the same frame.
    HENHMETAFILE copy = 0;
    if (other->handle) {
        const TRect frame{0, 0, other->width, other->height};
        const HDC dc = CreateEnhMetaFile(0, &frame);
        TRect source;
        // Playing into the source's own frame keeps the copy at the same scale.
        GetEnhMetaFileFrame(other->handle, source);
        PlayEnhMetaFile(dc, other->handle, source);
        copy = CloseEnhMetaFile(dc);
    }
    // Width and height are set before SetHandle, so the Changed it raises sees the copy's size.
    width = other->width;
    height = other->height;
    SetHandle(copy);
}

void TMetafile::LoadFromStream(TStream*)
{
    throw EInvalidGraphic(Consts::SInvalidMetafile);
}

void TMetafile::SaveToStream(TStream*)
{
    throw EInvalidGraphic(Consts::SInvalidMetafile);
}

void TMetafile::DrawOn(TCanvas* Canvas, const TRect& Rect)
{
    if (handle)
        PlayEnhMetaFile(Canvas->GetHandle(), handle, Rect);
}

TMetafileCanvas::TMetafileCanvas(TMetafile* Metafile, HDC RefDC) : metafile(Metafile)
{
    const TRect frame{0, 0, Metafile->GetWidth(), Metafile->GetHeight()};
    const HDC dc = CreateEnhMetaFile(RefDC, &frame);
    if (!dc)
        throw EOutOfResources(Consts::SOutOfResources);
    SetHandle(dc);
}

TMetafileCanvas::~TMetafileCanvas()
{
    if (!HandleAllocated())
        return;
    const HDC dc = GetHandle();
    // The canvas lets go of the context first, since closing the recording ends it.
    SetHandle(0);
    metafile->SetHandle(CloseEnhMetaFile(dc));
}
