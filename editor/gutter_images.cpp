/*
 * A gutter image item owns its glyph bitmap and tells its collection whenever the glyph or the
 * bookmark index changes. AddGutterImage appends an item to the collection and fills it from a
 * named bitmap resource. The published table lists the item's properties for streaming.
 */
#include "editor/gutter_images.h"

TGutterImage::TGutterImage(TCollection* ACollection) : TDCNamedItem(ACollection), Glyph(std::make_unique<TBitmap>())
{
    // Bound here so that change notices from the owned bitmap reach GlyphChanged for as long as
    // the item lives.
    Glyph->OnChange = TNotifyEvent::Bind<&TGutterImage::GlyphChanged>(this);
}

TGutterImage::~TGutterImage() = default;

void TGutterImage::GlyphChanged(TObject*)
{
    Changed(false);
    Glyph->Dormant();
}

void TGutterImage::SetBookmarkIndex(Integer Value)
{
    // Changed is called even when Value equals the current index.
    BookmarkIndex = Value;
    Changed(false);
}

TGutterImage* AddGutterImage(TDCGutterImages* Images, const std::string& Name, const std::string& Resource,
                             Integer BookmarkIndex)
{
    auto* image = static_cast<TGutterImage*>(Images->Add());
    image->SetName(Name);
    image->GetGlyph()->LoadFromResourceName(0, Resource);
    image->SetBookmarkIndex(BookmarkIndex);
    return image;
}

// BookmarkIndex defaults to -1, the field's initial value, which marks no bookmark.
BEGIN_PUBLISHED(TGutterImage)
    PROPERTY(Name, GetName, SetName),
    PROPERTY(Glyph, GetGlyph, SetGlyph),
    PROPERTY(OnClick, OnClick, OnClick),
    PROPERTY(BookmarkIndex, GetBookmarkIndex, SetBookmarkIndex).Default(-1),
END_PUBLISHED
