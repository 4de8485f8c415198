// Collections of named items that save themselves as component streams:
// code templates, text styles and gutter images are kept this way.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/event.h"

#include <string>

class TComponent;
class TStream;

class TDCNamedItem : public TCollectionItem {
    DECLARE_CLASS(TDCNamedItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    // From any named item: the published properties both classes have.
    void Assign(TPersistent* Source) override;
    // Name, or the collection item's default when Name is empty.
    std::string GetDisplayName() const override;
    void SetDisplayName(const std::string& Value) override { Name = Value; }
    // Reports a change of this item alone; items install it as the change
    // handler of their fonts and bitmaps.
    virtual void PropChanged(TObject* Sender);

    const std::string& GetName() const { return Name; }
    void SetName(const std::string& Value) { Name = Value; }

private:
    std::string Name;
};

using TItemChangeEvent = TEvent<void(TObject* Sender, TCollectionItem* Item)>;

class TCustomDCNamedItems : public TCollection {
    DECLARE_CLASS(TCustomDCNamedItems, TCollection)
public:
    // Forgets AOwner by itself when AOwner is freed first.
    TCustomDCNamedItems(TComponent* AOwner, TClass ItemClass);
    ~TCustomDCNamedItems() override;

    // The first item whose Name equals AName, ignoring ASCII case; -1 when none.
    Integer IndexOfName(const std::string& AName) const;
    TComponent* GetOwnerComponent() const { return Owner; }

    TNotifyEvent OnChange;
    TItemChangeEvent OnItemChange;

protected:
    TPersistent* GetOwner() const override;
    void Update(TCollectionItem* Item) override;

private:
    void OwnerFreed(TObject* Instance);

    TComponent* Owner;
};

class TDCNamedItems : public TCustomDCNamedItems {
    DECLARE_CLASS(TDCNamedItems, TCustomDCNamedItems)
public:
    using TCustomDCNamedItems::TCustomDCNamedItems;

    // 0 binary, 1 text.
    virtual Byte GetDefaultFormat() const { return 0; }
    // Another format writes nothing.
    virtual void SaveToStreamFormat(TStream* Stream, Byte Format);
    virtual void SaveToFileFormat(const std::string& FileName, Byte Format);
    void SaveToFile(const std::string& FileName) { SaveToFileFormat(FileName, GetDefaultFormat()); }
    // Either form, detected. The items are replaced only when the whole
    // stream read; a failure leaves them as they were.
    void LoadFromFile(const std::string& FileName);
    void LoadFromStream(TStream* Stream);
};
