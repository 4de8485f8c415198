// A picture holding one graphic of any kind (bitmap, icon, metafile).
// Asking for a kind it does not hold replaces what it holds with an empty
// graphic of that kind.
#pragma once

#include "platform/classes/bitmap.h"
#include "platform/classes/icon.h"
#include "platform/classes/metafile.h"

#include <memory>
#include <string>

class TPicture : public TPersistent {
    DECLARE_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;

    // Null when empty.
    TGraphic* GetGraphic() const { return graphic.get(); }
    // Holds a copy of Value (null empties the picture).
    void SetGraphic(TGraphic* Value);
    TBitmap* GetBitmap();
    TIcon* GetIcon();
    TMetafile* GetMetafile();
    int GetWidth() const { return graphic ? graphic->GetWidth() : 0; }
    int GetHeight() const { return graphic ? graphic->GetHeight() : 0; }

    // A picture or a graphic.
    void Assign(TPersistent* Source) override;
    // By the extension: ".bmp" reads a bitmap; EInvalidGraphic "Unknown
    // picture file extension (.x)" for others. Nothing changes on failure.
    void LoadFromFile(const std::string& FileName);

    TNotifyEvent OnChange;

private:
    template <class T>
    T* Holding();
    void Take(std::unique_ptr<TGraphic> Value);
    void GraphicChanged(TObject* Sender);

    std::unique_ptr<TGraphic> graphic;
};
