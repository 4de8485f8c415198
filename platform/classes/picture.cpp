/*
 * Keeps one owned graphic and passes its change events on as the picture's OnChange. Every
 * replacement goes through Take, which binds the new graphic's OnChange and then notifies once. An
 * assigned graphic is copied into a fresh object of its concrete kind. A typed getter swaps the
 * held graphic for an empty one of the kind asked for whenever the kinds differ.
 */
#include "platform/classes/picture.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/path_text.h"
#include "platform/classes/text_case.h"

namespace {

std::unique_ptr<TGraphic> CopyOf(TGraphic* Source)
{
    std::unique_ptr<TGraphic> copy;
    // The copy is made as the concrete class, so Assign on it runs that class's own copying; any
    // other graphic class raises EConvertError.
    if (dynamic_cast<TBitmap*>(Source))
        copy = std::make_unique<TBitmap>();
    else if (dynamic_cast<TIcon*>(Source))
        copy = std::make_unique<TIcon>();
    else if (dynamic_cast<TMetafile*>(Source))
        copy = std::make_unique<TMetafile>();
    else
        throw EConvertError("Cannot assign a " + std::string(Source->ClassName()) + " to a TPicture");
    copy->Assign(Source);
    return copy;
}

} // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Take(std::unique_ptr<TGraphic> Value)
{
    graphic = std::move(Value);
    if (graphic)
        graphic->OnChange = TNotifyEvent::Bind<&TPicture::GraphicChanged>(this);
    // OnChange fires even when Value is null, so emptying the picture notifies too.
    OnChange(this);
}

void TPicture::GraphicChanged(TObject*)
{
    OnChange(this);
}

template <class T>
T* TPicture::Holding()
{
    if (auto* held = dynamic_cast<T*>(graphic.get()))
        return held;
    // Take frees the previous graphic, so a pointer returned earlier by another typed getter no
    // longer points at a live object.
    Take(std::make_unique<T>());
    return static_cast<T*>(graphic.get());
}

TBitmap* TPicture::GetBitmap()
{
    return Holding<TBitmap>();
}

TIcon* TPicture::GetIcon()
{
    return Holding<TIcon>();
}

TMetafile* TPicture::GetMetafile()
{
    return Holding<TMetafile>();
}

void TPicture::SetGraphic(TGraphic* Value)
{
    // The held graphic is never Value itself: SetGraphic(GetGraphic()) copies the graphic before
    // Take frees the old one.
    Take(Value ? CopyOf(Value) : nullptr);
}

void TPicture::Assign(TPersistent* Source)
{
    if (!Source)
        SetGraphic(nullptr);
    else if (auto* picture = dynamic_cast<TPicture*>(Source))
        SetGraphic(picture->GetGraphic());
    else if (auto* g = dynamic_cast<TGraphic*>(Source))
        SetGraphic(g);
    else
        inherited::Assign(Source);
}

void TPicture::LoadFromFile(const std::string& FileName)
{
    const std::string ext = ExtractFileExt(FileName);
    // The comparison ignores case through UpperCase; the message gets the extension without its
    // dot, e.g. "photo.png" gives "png".
    if (UpperCase(ext) != ".BMP")
        throw EInvalidGraphic(Format(Consts::SUnknownExtension, {ext.empty() ? ext : ext.substr(1)}));
    // The bitmap is loaded into a fresh object and taken only after loading succeeds, so a failing
    // load keeps the current graphic.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(FileName);
    Take(std::move(bitmap));
}
