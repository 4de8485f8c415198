/*
 * Keeps a bitmap's pixels in a system bitmap, whose size and bit depth Replace caches. Pixels are
 * never edited in place: resizing, depth changes, assignment and loading all build a new system
 * bitmap and hand it to Replace. Replace first has the canvas drop its memory context, so the old
 * bitmap is no longer selected there. GetCanvas makes the canvas, which builds its context on
 * demand and reports drawing through Changed.
 */
#include "platform/classes/bitmap.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/filer.h"
#include "platform/classes/format.h"
#include "platform/system/bitmaps.h"
#include "platform/system/draw.h"

#include <vector>

// The canvas of a bitmap: a memory context with the bitmap selected, made
// when first asked for and rebuilt when the bitmap is replaced.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& Owner) : owner(Owner) {}
    ~TBitmapCanvas() override { Release(); }

    // The handle is cleared first. The context then gets its original bitmap back before it is
    // deleted, which leaves the owner's bitmap free to be replaced. With no context, this does
    // nothing.
    void Release()
    {
        const HDC dc = HandleAllocated() ? GetHandle() : 0;
        SetHandle(0);
        if (dc) {
            SelectObject(dc, oldBitmap);
            DeleteDC(dc);
        }
    }

protected:
    void CreateHandle() override
    {
        const HDC dc = CreateCompatibleDC(0);
        if (!dc)
            throw EOutOfResources(Consts::SOutOfResources);
        // With no bitmap yet, a 0 by 0 bitmap at 32 bits is made so that something can be
        // selected. Replace's own call to Release finds no context at that point.
        if (!owner.GetHandle())
            owner.Replace(CreateBitmap(0, 0, 1, 32, nullptr));
        oldBitmap = SelectObject(dc, owner.GetHandle());
        SetHandle(dc);
    }

private:
    TBitmap& owner;
    HGDIOBJ oldBitmap = 0;
};

TBitmap::TBitmap() = default;

TBitmap::~TBitmap()
{
    // The canvas goes first, so its context lets go of the bitmap before the bitmap is freed.
    canvas.reset();
}

void TBitmap::Replace(HBITMAP Bitmap)
{
    if (canvas)
        canvas->Release();
    bitmap.Reset(Bitmap);
    BITMAP info;
    // A null or unreadable bitmap counts as 0 by 0; monochrome keeps its last value in that case.
    if (Bitmap && GetObject(Bitmap, info)) {
        width = info.bmWidth;
        height = info.bmHeight;
        monochrome = info.bmBitsPixel == 1;
    } else {
        width = height = 0;
    }
}

void TBitmap::SetSize(int Width, int Height)
{
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    // Negative sizes become 0. An unchanged size is skipped only when a bitmap already exists.
    if (Width == width && Height == height && GetHandle())
        return;
    // Rows are width pixels long. Resizing 10 by 10 to 20 by 5, for example, copies columns 0 to 9
    // of rows 0 to 4, and every other pixel starts white.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height, 0xFFFFFF);
    std::vector<std::uint32_t> old;
    if (GetHandle() && GetBitmapPixels(GetHandle(), old))
        for (int y = 0; y < std::min(Height, height); ++y)
            for (int x = 0; x < std::min(Width, width); ++x)
                pixels[static_cast<std::size_t>(y) * Width + x] = old[static_cast<std::size_t>(y) * width + x];
    Replace(CreateBitmap(Width, Height, 1, monochrome ? 1 : 32, pixels.data()));
    Changed();
}

void TBitmap::SetMonochrome(bool Value)
{
    if (Value == monochrome)
        return;
    monochrome = Value;
    std::vector<std::uint32_t> pixels;
    GetBitmapPixels(GetHandle(), pixels);
    // Keeps the same size at 1 or 32 bits. If the pixels cannot be read, the new bitmap gets no
    // initial data.
    Replace(CreateBitmap(width, height, 1, monochrome ? 1 : 32, pixels.empty() ? nullptr : pixels.data()));
    Changed();
}

TCanvas* TBitmap::GetCanvas()
{
    if (!canvas) {
        canvas = std::make_unique<TBitmapCanvas>(*this);
        canvas->OnChange = TNotifyEvent::Bind<&TBitmap::CanvasChanged>(this);
    }
    return canvas.get();
}

void TBitmap::CanvasChanged(TObject*)
{
    Changed();
}

TColor TBitmap::GetTransparentColor()
{
    if (GetEmpty())
        return clNone;
    std::vector<std::uint32_t> pixels;
    GetBitmapPixels(GetHandle(), pixels);
    // Index (height - 1) * width is the first pixel of the last row. Its value is split into red,
    // green and blue bytes by shifting 16, 8 and 0 bits.
    const std::uint32_t p = pixels[static_cast<std::size_t>(height - 1) * width];
    return static_cast<TColor>(RGB(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p)));
}

void TBitmap::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TBitmap*>(Source);
    if (!other) {
        inherited::Assign(Source);
        return;
    }
    if (other == this)
        return;
    // The pixels are copied into a new system bitmap, so the two bitmaps never share a handle. A
    // source without a bitmap leaves this one empty.
    std::vector<std::uint32_t> pixels;
    if (other->GetHandle())
        GetBitmapPixels(other->GetHandle(), pixels);
    monochrome = other->monochrome;
    Replace(other->GetHandle() ? CreateBitmap(other->width, other->height, 1, monochrome ? 1 : 32,
                                              pixels.empty() ? nullptr : pixels.data())
                               : 0);
    SetTransparent(other->GetTransparent());
    Changed();
}

void TBitmap::LoadFromStream(TStream* Stream)
{
    const Int64 count = Stream->GetSize() - Stream->GetPosition();
    Stream->CheckRemaining(count);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(count));
    if (count > 0)
        Stream->ReadBuffer(data.data(), static_cast<Integer>(count));
    std::string error;
    const HBITMAP b = ReadBmp(data, error);
    if (!b)
        throw EInvalidGraphic(Consts::SInvalidBitmap);
    monochrome = false;
    Replace(b);
    Changed();
}

void TBitmap::LoadFromResourceName(HINSTANCE, const std::string& Name)
{
    // The instance handle is not used; the name is looked up among the built-in images.
    const TPixelArt* art = FindResourceImage(Name);
    if (!art)
        throw EResNotFound(Format(Consts::SResNotFound, {Name}));
    const HBITMAP b = PixelArtToBitmap(*art);
    monochrome = false;
    Replace(b);
    Changed();
}

void TBitmap::SaveToStream(TStream* Stream)
{
    std::vector<std::uint8_t> data;
    if (GetHandle() && !WriteBmp(GetHandle(), data))
        throw EOutOfResources(Consts::SOutOfResources);
    if (!data.empty())
        Stream->WriteBuffer(data.data(), static_cast<Integer>(data.size()));
}

void TBitmap::ReadData(TStream* Stream)
{
    Integer size = 0;
    Stream->ReadBuffer(&size, sizeof size);
    // A zero length reads as an empty bitmap; any other length must be followed by a valid BMP.
    Stream->CheckRemaining(size);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    if (size > 0)
        Stream->ReadBuffer(data.data(), size);
    std::string error;
    const HBITMAP b = size > 0 ? ReadBmp(data, error) : 0;
    if (size > 0 && !b)
        throw EInvalidGraphic(Consts::SInvalidBitmap);
    monochrome = false;
    Replace(b);
    Changed();
}

void TBitmap::WriteData(TStream* Stream)
{
    std::vector<std::uint8_t> data;
    if (GetHandle())
        WriteBmp(GetHandle(), data);
    // The length is written even when it is 0, and ReadData reads that back as an empty bitmap.
    const Integer size = static_cast<Integer>(data.size());
    Stream->WriteBuffer(&size, sizeof size);
    if (size > 0)
        Stream->WriteBuffer(data.data(), size);
}

void TBitmap::DefineProperties(TFiler* Filer)
{
    Filer->DefineBinaryProperty("Data", TStreamProc::Bind<&TBitmap::ReadData>(this),
                                TStreamProc::Bind<&TBitmap::WriteData>(this), !GetEmpty());
}

void TBitmap::DrawOn(TCanvas* Canvas, const TRect& Rect)
{
    if (GetEmpty())
        return;
    const HDC source = GetCanvas()->GetHandle();
    const HDC dest = Canvas->GetHandle();
    // The whole bitmap is stretched onto Rect. With Transparent set, pixels of the bottom-left
    // colour are left out.
    if (GetTransparent())
        TransparentBlt(dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), source, 0, 0, width, height,
                       static_cast<COLORREF>(GetTransparentColor()));
    else
        StretchBlt(dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), source, 0, 0, width, height,
                   Canvas->GetCopyMode());
}
