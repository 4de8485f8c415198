// The class library's own string list: strings with an object each (not
// owned), optionally kept sorted under the list comparator, with change
// notices.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/string_list_items.h"
#include "platform/classes/strings.h"

#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0, 0, >0 as the string at Index1 sorts before, with or after Index2.
using TStringListSortCompare = int (*)(TStringList* List, Integer Index1, Integer Index2);

class TStringList : public TStrings {
    DECLARE_CLASS(TStringList, TStrings)
public:
    TStringList() = default;

    std::string Get(Integer Index) const override;
    // The string as stored, without the copy Get makes: for searches and
    // measurements over every item.
    const std::string& StoredString(Integer Index) const;
    // The first index from From (0..Count) on whose string satisfies Match,
    // else -1: a walk over the stored strings without copies.
    template <class Pred>
    Integer FindStored(Integer From, Pred&& Match) const
    {
        const std::size_t at =
            Items.find_if(std::size_t(From), [&](const TStringItem& Item) { return Match(Item.FString); });
        return at < Items.size() ? static_cast<Integer>(at) : -1;
    }
    TObject* GetObject(Integer Index) const override;
    Integer GetCount() const override { return static_cast<Integer>(Items.size()); }
    // Put and Exchange raise EStringListError on a sorted list, where they
    // would break the order.
    void Put(Integer Index, const std::string& S) override;
    void PutObject(Integer Index, TObject* AObject) override;
    // EStringListError "Operation not allowed on sorted list" when sorted.
    void Insert(Integer Index, const std::string& S) override;
    void InsertObject(Integer Index, const std::string& S, TObject* AObject) override;
    void Delete(Integer Index) override;
    void Clear() override;
    void Exchange(Integer Index1, Integer Index2) override;
    // When sorted, the string goes to its place under the duplicates rule:
    // dupIgnore answers the existing index, dupError raises EStringListError
    // "String list does not allow duplicates".
    Integer Add(const std::string& S) override;
    Integer AddObject(const std::string& S, TObject* AObject) override;
    // An unsorted list takes another list's strings and objects in one
    // batch (one change notice, no AddObject per item); a sorted one adds
    // them one by one into their places.
    void Assign(TPersistent* Source) override;

    // The strings moved out in order, with one change notice; the list is
    // left empty.
    std::vector<std::string> TakeStrings();

    // Binary search of a sorted list: true when found, Index the first equal
    // string or the place S would go.
    bool Find(const std::string& S, Integer& Index) const;
    Integer IndexOf(const std::string& S) const override;
    void Sort();
    virtual void CustomSort(TStringListSortCompare Compare);

    bool GetSorted() const { return Sorted; }
    // Sorts the list when switched on.
    void SetSorted(bool Value);
    TDuplicates GetDuplicates() const { return Duplicates; }
    void SetDuplicates(TDuplicates Value) { Duplicates = Value; }

    // Outside BeginUpdate/EndUpdate each change is announced before
    // (OnChanging) and after (OnChange); inside, the first change announces
    // itself and the closing EndUpdate sends one OnChange if anything changed.
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool Updating) override;
    virtual void Changing();
    virtual void Changed();

private:
    struct TStringItem {
        std::string FString;
        TObject* FObject;
    };

    void CheckIndex(Integer Index) const;
    void CheckUnsorted() const;
    void InsertItem(Integer Index, const std::string& S, TObject* AObject);
    // Strings' strings and objects after the last item with one change
    // notice.
    void AppendUnsorted(const TStrings& Strings);

    TBlockedItems<TStringItem> Items;
    bool Sorted = false;
    TDuplicates Duplicates = dupIgnore;
    bool ChangingSent = false;
    bool ChangedInUpdate = false;
};
