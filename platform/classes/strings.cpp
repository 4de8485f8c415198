#include "platform/classes/strings.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/text_case.h"

void TStrings::Put(Integer Index, const std::string& S)
{
    TObject* object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

void TStrings::InsertObject(Integer Index, const std::string& S, TObject* AObject)
{
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::Exchange(Integer Index1, Integer Index2)
{
    Updating([&] {
        const std::string s = Get(Index1);
        TObject* object = GetObject(Index1);
        Put(Index1, Get(Index2));
        PutObject(Index1, GetObject(Index2));
        Put(Index2, s);
        PutObject(Index2, object);
    });
}

Integer TStrings::Add(const std::string& S)
{
    const Integer index = GetCount();
    Insert(index, S);
    return index;
}

Integer TStrings::AddObject(const std::string& S, TObject* AObject)
{
    const Integer index = Add(S);
    PutObject(index, AObject);
    return index;
}

// The count is taken first, so that adding a list to itself doubles it once.
void TStrings::AddStrings(const TStrings* Strings)
{
    Updating([&] {
        const Integer count = Strings->GetCount();
        for (Integer i = 0; i < count; ++i)
            AddObject(Strings->Get(i), Strings->GetObject(i));
    });
}

// The copy goes in before the original comes out, so that a list which
// refuses the insertion (a sorted one) loses nothing.
void TStrings::Move(Integer CurIndex, Integer NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    const std::string s = Get(CurIndex);
    if (NewIndex < 0 || NewIndex >= GetCount())
        throw EListError(Format(Consts::SListIndexError, {NewIndex}));
    Updating([&] {
        TObject* object = GetObject(CurIndex);
        const bool down = NewIndex > CurIndex;
        InsertObject(down ? NewIndex + 1 : NewIndex, s, object);
        Delete(down ? CurIndex : CurIndex + 1);
    });
}

Integer TStrings::IndexOf(const std::string& S) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (AnsiCompareText(Get(i), S) == 0)
            return i;
    return -1;
}

bool TStrings::Equals(const TStrings* Strings) const
{
    if (GetCount() != Strings->GetCount())
        return false;
    for (Integer i = 0; i < GetCount(); ++i)
        if (Get(i) != Strings->Get(i))
            return false;
    return true;
}

// Assigning a list to itself would clear it before reading it, so it is
// left as it is.
void TStrings::Assign(TPersistent* Source)
{
    if (!Source || !Source->Is<TStrings>()) {
        inherited::Assign(Source);
        return;
    }
    auto* strings = static_cast<TStrings*>(Source);
    if (strings == this)
        return;
    Updating([&] {
        Clear();
        AddStrings(strings);
    });
}

void TStrings::BeginUpdate()
{
    if (UpdateCount++ == 0)
        SetUpdateState(true);
}

// An unmatched EndUpdate is ignored rather than letting the count go
// negative and swallow the next bracket's notices.
void TStrings::EndUpdate()
{
    if (UpdateCount > 0 && --UpdateCount == 0)
        SetUpdateState(false);
}
