// The gutter's images: image index i is drawn for line-state bit i, and an
// image with a bookmark index 0..9 marks that bookmark.
#pragma once

#include "foundation/named_items.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/typinfo.h"

#include <memory>
#include <string>

class TGutterImage : public TDCNamedItem {
    DECLARE_CLASS(TGutterImage, TDCNamedItem)
    DECLARE_PUBLISHED(TGutterImage)
public:
    explicit TGutterImage(TCollection* ACollection);
    ~TGutterImage() override;

    TBitmap* GetGlyph() const { return Glyph.get(); }
    void SetGlyph(TBitmap* Value) { Glyph->Assign(Value); }
    Integer GetBookmarkIndex() const { return BookmarkIndex; }
    void SetBookmarkIndex(Integer Value);

    TNotifyEvent OnClick;

private:
    void GlyphChanged(TObject* Sender);

    std::unique_ptr<TBitmap> Glyph;
    Integer BookmarkIndex = -1;
};

class TDCGutterImages : public TDCNamedItems {
    DECLARE_CLASS(TDCGutterImages, TDCNamedItems)
public:
    explicit TDCGutterImages(TComponent* AOwner, TClass ItemClass = TGutterImage::StaticClass())
        : TDCNamedItems(AOwner, ItemClass)
    {
    }
    TGutterImage* GetItem(Integer Index) const
    {
        return static_cast<TGutterImage*>(TCollection::GetItem(Index));
    }
};

// Appends an image named Name with the library's bitmap resource Resource.
TGutterImage* AddGutterImage(TDCGutterImages* Images, const std::string& Name, const std::string& Resource,
                             Integer BookmarkIndex);
