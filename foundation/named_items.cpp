/*
 * Provides named collection items and the collections that own and stream them. Items copy each
 * other through their published properties and show their Name. A collection watches its owner
 * component through a free notifier, forgets the owner if it is freed first, and passes every item
 * update on to OnChange and then to OnItemChange. TDCNamedItems saves itself in binary or text
 * component form. It reads either form into a temporary collection and assigns that to itself only
 * after the reading returns.
 */
#include "foundation/named_items.h"

#include "foundation/component_streaming.h"
#include "foundation/free_notifier.h"
#include "foundation/published_copy.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/text_case.h"


void TDCNamedItem::Assign(TPersistent* Source)
{
    // Null and sources that are not named items go to the inherited Assign.
    if (!Source || !Source->Is<TDCNamedItem>())
        return inherited::Assign(Source);
    CopyPublishedProperties(Source, this);
}

std::string TDCNamedItem::GetDisplayName() const
{
    return Name.empty() ? inherited::GetDisplayName() : Name;
}

void TDCNamedItem::PropChanged(TObject* Sender)
{
    Changed(false);
}

TCustomDCNamedItems::TCustomDCNamedItems(TComponent* AOwner, TClass ItemClass)
    : TCollection(ItemClass), Owner(AOwner)
{
    AddFreeNotifier(Owner, TFreeNotifyProc::Bind<&TCustomDCNamedItems::OwnerFreed>(this));
}

TCustomDCNamedItems::~TCustomDCNamedItems()
{
    RemoveFreeNotifier(Owner, TFreeNotifyProc::Bind<&TCustomDCNamedItems::OwnerFreed>(this));
}

void TCustomDCNamedItems::OwnerFreed(TObject* Instance)
{
    RemoveFreeNotifier(Owner, TFreeNotifyProc::Bind<&TCustomDCNamedItems::OwnerFreed>(this));
    // Cleared so that GetOwner and GetOwnerComponent no longer return the freed component.
    Owner = nullptr;
}

TPersistent* TCustomDCNamedItems::GetOwner() const
{
    return Owner;
}

Integer TCustomDCNamedItems::IndexOfName(const std::string& AName) const
{
    // Names of another length cannot match, and most differ in length.
    for (Integer i = 0; i < GetCount(); ++i) {
        const std::string& name = static_cast<TDCNamedItem*>(GetItem(i))->GetName();
        // SameText runs only on names of equal length. For example, 'For' and 'for' are compared,
        // while 'for' and 'fore' are passed over at once.
        if (name.size() == AName.size() && SameText(name, AName))
            return i;
    }
    return -1;
}

void TCustomDCNamedItems::Update(TCollectionItem* Item)
{
    // The inherited update runs first, then OnChange with the collection, then OnItemChange with
    // the item.
    inherited::Update(Item);
    OnChange(this);
    OnItemChange(this, Item);
}

void TDCNamedItems::SaveToStreamFormat(TStream* Stream, Byte Format)
{
    // 0 writes a binary component stream and 1 a text one; any other value leaves Stream
    // untouched.
    if (Format == 0)
        WriteComponentToStream(Stream, this);
    else if (Format == 1)
        WriteComponentAsText(Stream, this);
}

void TDCNamedItems::SaveToFileFormat(const std::string& FileName, Byte Format)
{
    if (Format == 0)
        WriteComponentToFile(this, FileName);
    else if (Format == 1)
        WriteComponentToTextFile(this, FileName);
}

void TDCNamedItems::LoadFromFile(const std::string& FileName)
{
    // The file is opened for reading with other writers shut out, and it closes when the function
    // returns, even if reading throws.
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TDCNamedItems::LoadFromStream(TStream* Stream)
{
    TMemoryStream binary;
    // Either way, binary ends up holding the binary form. Binary input is copied from the current
    // position to the end, and text input is converted.
    if (TestStreamFormat(Stream) == sofBinary)
        binary.CopyFrom(Stream, Stream->GetSize() - Stream->GetPosition());
    else
        ObjectTextToBinary(Stream, &binary);
    // Empty input leaves the items as they are.
    if (binary.GetSize() == 0)
        return;
    binary.SetPosition(0);
    // Read into a copy, so that a stream that breaks off half-way leaves
    // the items the user had.
    TDCNamedItems loaded(nullptr, GetItemClass());
    ReadComponentFromStream(&binary, &loaded);
    Assign(&loaded);
}
